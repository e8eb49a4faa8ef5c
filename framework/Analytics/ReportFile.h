#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/Network/Json.h"
#include "framework/Namespaces.h"

namespace Velmora::inline AnalyticsSystem {

/// A file of JSON lines in the data folder that never grows past about twice `maxBytes`: once full, it becomes
/// "<name>.old", replacing the one before, and a new one is begun. Readable by its owner only.
class ReportFile {
public:
    ReportFile(std::string fileName, std::int64_t maxBytes);

    /// A failure is logged once, and loses only the line.
    void Append(const Engine::Json& line);

    std::filesystem::path Path() const;

    /// A name of a file directly in the data folder.
    static bool IsPlainFileName(const std::string& name);

private:
    std::string fileName;
    std::int64_t maxBytes;
    bool failed = false;
};

} // namespace Velmora::inline AnalyticsSystem
