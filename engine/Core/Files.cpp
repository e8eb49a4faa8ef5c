/*
 * Reads, writes and renames files through system calls, turning failures into exceptions, and
 * locks a folder against other processes. Replace builds on the virtual Write, Move and Delete, so
 * an override of one of them also takes effect there. Descriptors are closed by destructors, which
 * keeps them from leaking when a step throws.
 */
#include "engine/Core/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include <fmt/format.h>

namespace Engine {

namespace {

[[noreturn]] void ThrowFileError(std::string_view action, const std::filesystem::path& path) {
    // Taken first, because building the message may allocate and change errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", action, path.string()));
}

int OpenOrThrow(const std::filesystem::path& path, int flags) {
    // O_CLOEXEC keeps the descriptor out of spawned programs. For a FolderLock this matters twice:
    // an inherited copy would hold the lock after the game has closed its own.
    const int descriptor = open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) ThrowFileError("open", path);
    return descriptor;
}

struct OpenFile {
    OpenFile(const std::filesystem::path& path, int flags) : descriptor(OpenOrThrow(path, flags)) {}
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    int descriptor;
};

} // namespace

bool FileSystem::Exists(const Path& path) {
    return std::filesystem::exists(path);
}

std::string FileSystem::Read(const Path& path) {
    const OpenFile file(path, O_RDONLY);
    std::string bytes;
    std::array<char, 16384> buffer;
    // A count of 0 is the end of the file and stops the loop; a read interrupted by a signal is
    // tried again.
    while (const ssize_t count = read(file.descriptor, buffer.data(), buffer.size())) {
        if (count > 0) bytes.append(buffer.data(), count);
        if (count < 0 && errno != EINTR) ThrowFileError("read", path);
    }
    return bytes;
}

std::uintmax_t FileSystem::Size(const Path& path) {
    return std::filesystem::file_size(path);
}

void FileSystem::Write(const Path& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) {
        const ssize_t count = write(file.descriptor, bytes.data(), bytes.size());
        // The system may take fewer bytes than offered: after 4 of 10, the next round offers the
        // remaining 6.
        if (count > 0) bytes.remove_prefix(count);
        if (count < 0 && errno != EINTR) ThrowFileError("write", path);
    }
    if (fsync(file.descriptor) != 0) ThrowFileError("sync", path);
}

void FileSystem::Move(const Path& from, const Path& to) {
    std::filesystem::rename(from, to);
}

void FileSystem::Link(const Path& existing, const Path& name) {
    std::filesystem::create_hard_link(existing, name);
}

void FileSystem::Delete(const Path& path) {
    std::filesystem::remove(path);
}

void FileSystem::SyncFolder(const Path& folder) {
    // Renames and deletions change the folder's own entries, which syncing a file need not cover.
    const OpenFile file(folder, O_RDONLY | O_DIRECTORY);
    if (fsync(file.descriptor) != 0) ThrowFileError("sync", folder);
}

void FileSystem::Replace(const Path& path, std::string_view bytes) {
    // The temporary file sits beside the target, since a rename can't cross file systems.
    const Path temporary = path.string() + "-tmp";
    try {
        // Write syncs before it returns, so the final name is never given to bytes still on their
        // way to the disk.
        Write(temporary, bytes);
        Move(temporary, path);
    } catch (const std::exception&) {
        // A part of the new bytes is of no use to a reader, and would only take up room.
        try {
            // A failure to delete is swallowed so that the caller sees the first error, rethrown
            // below.
            Delete(temporary);
        } catch (const std::exception&) {
        }
        throw;
    }
}

FileSystem& Disk() {
    static FileSystem disk;
    return disk;
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    descriptor = OpenOrThrow(folder, O_RDONLY | O_DIRECTORY);
    // A file system that has no locks is no reason to refuse to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor doesn't run when a constructor throws, so the descriptor is closed by
        // hand.
        close(descriptor);
        throw std::runtime_error(fmt::format("Another copy of the game is already using {}.", folder.string()));
    }
}

FolderLock::~FolderLock() {
    // Closing the descriptor also releases the lock.
    close(descriptor);
}

} // namespace Engine
