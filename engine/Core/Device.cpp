/*
 * Answers questions about the machine and the install from the runtime settings, the preferences,
 * sysconf, /proc and the environment, and hands web addresses to the desktop. Headless runs take
 * the same calls but get fixed or recorded results, as with the UTC offset and the last opened
 * address.
 */
#include "engine/Core/Device.h"

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>

#include "engine/Core/Log.h"
#include "engine/Core/Preferences.h"
#include "engine/Core/Random.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Service.h"

namespace Engine::Device {

namespace {

constexpr double Megabyte = 1024 * 1024;

struct Browser {
    std::string lastAddress;
};

// With 4096-byte pages, 262144 pages give 1024 megabytes.
double PagesToMegabytes(long pages) {
    return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / Megabyte;
}

} // namespace

const std::filesystem::path& DataFolder() {
    const std::filesystem::path& folder = Runtime::Settings().dataFolder;
    if (folder.empty()) throw std::runtime_error("this run has no data folder");
    std::filesystem::create_directories(folder);
    return folder;
}

bool IsNetworkReachable() {
    return !Runtime::Settings().offline;
}

std::string UniqueId() {
    const std::string key = "device_id";
    if (!Preferences::HasKey(key)) {
        RandomSource random;
        std::string id;
        // Padding keeps leading zeros, so a word of 0x2a adds 0000002a and the id doesn't shrink
        // with small numbers.
        for (int word = 0; word < 4; ++word) id += fmt::format("{:08x}", random.Bits());
        Preferences::SetString(key, id);
        Preferences::Save();
    }
    return Preferences::GetString(key);
}

int UtcOffset(double utcSeconds) {
    const auto moment = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // The offset is in seconds, 3600 for one hour ahead, and includes daylight saving at that
    // moment. A failed conversion gives 0.
    return !Runtime::Settings().headless && localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

int ProcessorCount() {
    return static_cast<int>(std::thread::hardware_concurrency());
}

int MemoryMegabytes() {
    return static_cast<int>(PagesToMegabytes(sysconf(_SC_PHYS_PAGES)));
}

double ResidentMegabytes() {
    long total = 0;
    long resident = 0;
    // The file counts in pages, total size first, so total is read only to reach the resident
    // count. If reading fails, the result is 0.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return PagesToMegabytes(resident);
}

void ReturnFreedMemory() {
#ifdef M_TRIM_THRESHOLD
    malloc_trim(0);
#endif
}

void OpenUrl(const std::string& address) {
    Service<Browser>().lastAddress = address;
    if (Runtime::Settings().headless) return;

    std::string program = "xdg-open";
    // The argument array needs writable char pointers, hence the local copies. The address travels
    // as one argument, so no shell interprets characters such as & in it.
    std::string argument = address;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // An address with a leading dash would be taken as an option by the program, so it is refused
    // before anything is spawned.
    if (address.starts_with('-') || posix_spawnp(&child, program.c_str(), {}, {}, arguments.data(), environ) != 0) {
        return Log::Warning("Cannot open {}", address);
    }
    // The child has to be waited for or it stays as a zombie; a detached thread does so without
    // stalling the frame.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

const std::string& LastOpenedUrl() {
    return Service<Browser>().lastAddress;
}

std::filesystem::path DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path in this variable is ignored, as is an empty one.
    if (data && *data == '/') return std::filesystem::path(data) / "quorvane";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/quorvane";
}

std::filesystem::path FindContentFolder() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error);
    // For /opt/game/bin/run this tries content in /opt/game/bin, /opt/game, /opt and then the
    // root, where no relative part is left and the loop ends. A failed symlink read leaves the
    // path empty, so the loop is skipped.
    while (folder.has_relative_path()) {
        folder = folder.parent_path();
        if (std::filesystem::is_directory(folder / "content", error)) return folder / "content";
    }
    return {};
}

} // namespace Engine::Device
