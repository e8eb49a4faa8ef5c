/*
 * Appends JSON lines to a file in the data folder, limits its size by renaming it when full, and
 * frees room when the save asks for it. The path and its mutex sit in a shared block, because the
 * callback given to SaveRoom can run on another thread than Append. Both hold the lock for their
 * whole file work, so neither sees a half-done rename, write or cut of the other. The file helpers
 * throw on failure, and their callers turn that into a log entry.
 */
#include "framework/Analytics/ReportFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "engine/Core/Device.h"
#include "engine/Core/Files.h"
#include "engine/Core/Service.h"
#include "framework/DebugUtils/Nestrel.h"

namespace Velmora::inline AnalyticsSystem {
namespace {

[[noreturn]] void ThrowFileError(int error, const std::filesystem::path& path) {
    throw std::system_error(error, std::generic_category(), path.string());
}

/// The whole line or, cut back to where it began, nothing of it.
void AppendBytes(const std::filesystem::path& path, const std::string& bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0) ThrowFileError(errno, path);
    struct stat facts{};
    if (::fstat(file, &facts) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(file);
        ThrowFileError(error, path);
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        // A write may take fewer bytes than asked: if 60 of 100 go out, the next round starts at
        // 60 with 40 left. An interrupted call wrote nothing and is repeated.
        const ssize_t step = ::write(file, bytes.data() + written, bytes.size() - written);
        if (step < 0 && errno == EINTR) continue;
        if (step < 0) {
            const int error = errno;
            // The size was read before the first write, so this cuts off only this line's bytes.
            // That holds as long as nothing else appends meanwhile, which the lock in Append
            // ensures within this object.
            if (::ftruncate(file, facts.st_size) != 0)
                Nestrel::LogErrorFormat("A part of a line stays in {0}", path.string());
            ::close(file);
            ThrowFileError(error, path);
        }
        written += static_cast<std::size_t>(step);
    }
    ::close(file);
}

/// Drops the older half of the lines where they lie, since a copy would need the very room that is lacking.
void DropOlderHalf(const std::filesystem::path& path) {
    const std::string bytes = Disk().Read(path);
    // Searching from the middle for a line end keeps whole lines only. For three lines of three
    // letters, 12 bytes, the search starts at 6, finds the end at 7 and keeps the last line. With
    // no line end there, nothing is kept.
    const std::size_t cut = bytes.find('\n', bytes.size() / 2);
    const std::string_view kept =
        cut == std::string::npos ? std::string_view() : std::string_view(bytes).substr(cut + 1);
    const int file = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (file < 0) ThrowFileError(errno, path);
    const bool moved = ::pwrite(file, kept.data(), kept.size(), 0) == static_cast<ssize_t>(kept.size()) &&
                       ::ftruncate(file, static_cast<off_t>(kept.size())) == 0;
    const int error = errno;
    ::close(file);
    if (!moved) ThrowFileError(error, path);
}

/// The file of older lines goes first, then the older half of the newer ones.
void GiveBackOldestLines(const std::filesystem::path& path) {
    const std::filesystem::path older = path.string() + ".old";
    try {
        // True only if there was an older file to delete; one call therefore frees that file or
        // half of the current one, not both.
        if (std::filesystem::remove(older)) return;
        if (std::filesystem::exists(path)) DropOlderHalf(path);
    } catch (const std::exception& error) {
        Nestrel::LogErrorFormat("Reports in {0} could not make room: {1}", path.string(), error.what());
    }
}

} // namespace

ReportFile::ReportFile(std::string fileName, std::int64_t maxBytes)
    : shared(std::make_shared<Shared>(Engine::Device::DataFolder() / fileName)), maxBytes(maxBytes) {
    // Captures the shared block and not `this`, so the path and lock stay valid for the callback
    // even if the ReportFile is gone.
    giver = std::make_shared<SaveRoom::GiveBack>([shared = shared] {
        const std::scoped_lock guard(shared->lock);
        GiveBackOldestLines(shared->path);
    });
    Service<SaveRoom>().AddGiver(giver);
}

bool ReportFile::IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

std::filesystem::path ReportFile::Path() const {
    return shared->path;
}

void ReportFile::Append(const Engine::Json& line) {
    if (Service<SaveRoom>().SaveLacksRoom()) return;
    const std::string bytes = line.ToString() + "\n";
    const std::filesystem::path& path = shared->path;
    const std::scoped_lock guard(shared->lock);
    try {
        std::error_code missing;
        const auto size = std::filesystem::file_size(path, missing);
        // With a limit of 1000 and 950 bytes in the file, a line of 50 still fits and one of 60
        // starts a new file. An empty file is not renamed, so a line longer than the limit is
        // still written.
        if (!missing && size > 0 && static_cast<std::int64_t>(size + bytes.size()) > maxBytes) {
            std::filesystem::rename(path, path.string() + ".old");
        }
        AppendBytes(path, bytes);
    } catch (const std::exception& error) {
        if (!std::exchange(failed, true))
            Nestrel::LogErrorFormat("Reports cannot be kept in {0}: {1}", path.string(), error.what());
    }
}

} // namespace Velmora::inline AnalyticsSystem
