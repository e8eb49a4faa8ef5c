#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/DataStorage/PersistentData.h"

/// The bytes of a save, on disk and in the cloud: one MS-NRBF graph, written and read through the type descriptions.
namespace Velmora::inline DataStorageSystem::SaveFormat {

/// The game's save holds some tens of kilobytes. None larger than this is written, and a file or a cloud copy that is
/// larger is taken for a damaged one rather than read into the game's memory.
inline constexpr std::size_t LargestSave = 16u << 20;

/// Throws for a value that a save cannot hold, and so never writes what it could not read.
std::string Serialize(const PersistentData& data);

/// The root of the graph, whatever that is. Only types marked as saved are ever made. Throws for anything unsound.
Any Deserialize(std::string_view bytes);

} // namespace Velmora::inline DataStorageSystem::SaveFormat
