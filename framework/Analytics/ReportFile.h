#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Network/Json.h"
#include "framework/DataStorage/SaveRoom.h"
#include "framework/Namespaces.h"

namespace Velmora::inline AnalyticsSystem {

/// A file of JSON lines in the data folder that never grows past about twice `maxBytes`: once full, it becomes
/// "<name>.old", replacing the one before, and a new one is begun. Readable by its owner only. It gives way to the
/// save: it stops growing while the save lacks room, and gives back its oldest lines when the save runs out.
class ReportFile {
public:
    ReportFile(std::string fileName, std::int64_t maxBytes);

    /// A failure is logged once, and loses only the line, which is never kept in part.
    void Append(const Engine::Json& line);

    std::filesystem::path Path() const;

    /// A name of a file directly in the data folder.
    static bool IsPlainFileName(const std::string& name);

private:
    /// What the save's writer shares, from its own thread, when it asks for room.
    struct Shared {
        std::filesystem::path path;
        std::mutex lock;
    };

    std::shared_ptr<Shared> shared;
    std::shared_ptr<SaveRoom::GiveBack> giver;
    std::int64_t maxBytes;
    bool failed = false;
};

} // namespace Velmora::inline AnalyticsSystem
