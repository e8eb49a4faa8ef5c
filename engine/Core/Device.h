#pragma once

#include <filesystem>
#include <string>

/// What the engine knows of the machine it runs on.
namespace Engine::Device {

/// Where saves and preferences live. It is created when first asked for.
const std::filesystem::path& DataFolder();

/// False when the game was started with `--offline`, and in tests.
bool IsNetworkReachable();

/// Made at random on first use, and the same for this install from then on.
std::string UniqueId();

/// Seconds that local time is ahead of UTC at the given moment; 0 when headless.
int UtcOffset(double utcSeconds);

/// Desktops are not told apart.
inline std::string ModelName() {
    return "Desktop";
}

int ProcessorCount();
int MemoryMegabytes();

/// What this process holds in memory now.
double ResidentMegabytes();

/// Gives the system back the memory that has been freed but is still held for what the program asks for next. Worth
/// it after much has been freed at once, such as a scene.
void ReturnFreedMemory();

/// Opens a web or store address in the system's browser, never through a shell. Headless, it is only remembered.
void OpenUrl(const std::string& address);
const std::string& LastOpenedUrl();

/// The user's data folder for this game, by the desktop's conventions.
std::filesystem::path DefaultDataFolder();

/// The `content` folder beside or above the running program; empty when there is none.
std::filesystem::path FindContentFolder();

} // namespace Engine::Device
