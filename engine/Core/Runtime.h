#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Core/Files.h"

namespace Engine {

class ContentSource;

struct RuntimeSettings {
    std::vector<std::shared_ptr<const ContentSource>> content; ///< Where two have the same name, the later holds.
    std::filesystem::path dataFolder;                          ///< Empty for a run that stores nothing.
    std::filesystem::path backendFolder; ///< The local online services' accounts; empty: "backend" in the data folder.
    bool offline = true;
    bool headless = true;              ///< No player is there: nothing is opened, and no sound device is used.
    std::optional<std::uint64_t> seed; ///< Of both random sources.
};

/// One run of the engine. There is one at a time, and everything that the engine holds ends with it.
class Runtime {
public:
    /// Throws `std::runtime_error` when the data folder cannot be used, or another process is using it.
    explicit Runtime(RuntimeSettings settings);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The orderly quit: quit callbacks, then every scene object is destroyed, then everything is freed.
    ~Runtime();

    static const RuntimeSettings& Settings();

private:
    RuntimeSettings settings;
    std::optional<FolderLock> lock;
};

} // namespace Engine
