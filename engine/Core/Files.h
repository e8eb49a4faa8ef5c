#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The file operations that stored data depends on. Each throws `std::system_error` when it fails, and may be called
/// from any thread. A test derives from this to make one of them fail.
class FileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~FileSystem() = default;

    virtual bool Exists(const Path& path);
    virtual std::string Read(const Path& path);

    /// In bytes, without reading it.
    virtual std::uintmax_t Size(const Path& path);

    /// Creates or truncates the file, readable by its owner only, and returns once the bytes are on the disk.
    virtual void Write(const Path& path, std::string_view bytes);

    /// Replaces `to` in one step.
    virtual void Move(const Path& from, const Path& to);

    /// A second name for the file, which must not exist yet. Some file systems have no such names, and refuse.
    virtual void Link(const Path& existing, const Path& name);

    /// A missing file is no error.
    virtual void Delete(const Path& path);

    /// Returns once the moves and deletions made in the folder are on the disk.
    virtual void SyncFolder(const Path& folder);

    /// Writes through a temporary file, so that a reader finds the old bytes or the new, never a part. The temporary
    /// file is gone when it fails.
    void Replace(const Path& path, std::string_view bytes);
};

/// The real disk.
FileSystem& Disk();

/// Keeps other processes out of a folder for as long as it lives.
class FolderLock {
public:
    /// Throws `std::runtime_error`, with a sentence for the player, when another process has the folder.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor;
};

} // namespace Engine
