#pragma once

#include <string>

#include "framework/DataStorage/PersistentData.h"

namespace Velmora::inline Backend::SaveLineage {

/// The key under which a save lists the fingerprints of the progress it descends from. It is no progress itself.
inline constexpr std::string_view Key = "progress_lineage";

/// How many fingerprints a save keeps, the newest last: enough for many changes of device between two starts.
inline constexpr std::size_t Kept = 48;

/// Notes in the save that its progress goes up to the cloud, so that a save that descends from it knows it.
void RecordUpload(PersistentData& save);

/// Whether `later` holds all the progress of `earlier`: the two hold the same, or `later` descends from it. Throws
/// when either holds a value that no file can hold.
bool HoldsProgressOf(const PersistentData& later, const PersistentData& earlier);

} // namespace Velmora::inline Backend::SaveLineage
