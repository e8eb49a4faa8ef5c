/*
 * Stores each record as a file at root, kind and name, with both names escaped into plain path
 * parts. Write makes the folders as needed and replaces the file, while Read and Delete touch just
 * the record's path. None of the three takes the lock, so a caller that reads, changes and writes
 * back must hold a Transaction around the whole sequence.
 */
#include "engine/Platform/SharedFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include <fmt/format.h>

namespace Engine {

namespace {

bool StandsAsItIs(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '-' || character == '_';
}

} // namespace

SharedFolder::SharedFolder(std::filesystem::path root, FileSystem& files) : root(std::move(root)), files(files) {}

std::string SharedFolder::EscapeName(std::string_view name) {
    // An empty part would make the path point at the folder itself. No other name yields a lone
    // "%", since elsewhere two hexadecimal digits follow it.
    if (name.empty()) return "%";
    std::string escaped;
    for (const char character : name) {
        if (StandsAsItIs(character)) {
            escaped += character;
        } else {
            // "a.b/c" becomes "a%2Eb%2Fc". A "%" is escaped too, as "%25", so two different names
            // can't share a file.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return escaped;
}

std::filesystem::path SharedFolder::PathOf(std::string_view kind, std::string_view name) const {
    return root / EscapeName(kind) / EscapeName(name);
}

void SharedFolder::MakeFolder(const std::filesystem::path& folder) const {
    std::filesystem::create_directories(folder);
    // Replaces the mode even of a folder that already existed, whatever the process's umask left
    // on it.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
}

std::optional<std::string> SharedFolder::Read(std::string_view kind, std::string_view name) const {
    const std::filesystem::path path = PathOf(kind, name);
    if (!files.Exists(path)) return std::nullopt;
    return files.Read(path);
}

void SharedFolder::Write(std::string_view kind, std::string_view name, std::string_view bytes) const {
    const std::filesystem::path path = PathOf(kind, name);
    // The root is made on its own first. Making just the inner folder would create the root on the
    // way without setting its permissions.
    MakeFolder(root);
    MakeFolder(path.parent_path());
    files.Replace(path, bytes);
    files.SyncFolder(path.parent_path());
}

void SharedFolder::Delete(std::string_view kind, std::string_view name) const {
    files.Delete(PathOf(kind, name));
}

// Waits until the lock is free. A second transaction opens the file anew, so even within one
// process it would wait for the first, and forever on the same thread.
SharedFolder::Transaction::Transaction(const SharedFolder& folder) {
    folder.MakeFolder(folder.root);
    // Escaped names contain no dot, so no kind can have this path.
    const std::filesystem::path path = folder.root / ".lock";
    // Close-on-exec keeps a program started meanwhile from inheriting the descriptor and holding
    // the lock after this object is gone.
    descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
    while (flock(descriptor, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        // A file system without locks still serves one process well.
        if (errno == ENOLCK || errno == EOPNOTSUPP) break;
        // Saved first, since close may change errno. The descriptor is closed by hand because a
        // constructor that throws doesn't run its destructor.
        const int error = errno;
        close(descriptor);
        throw std::system_error(error, std::generic_category(), "cannot lock " + path.string());
    }
}

SharedFolder::Transaction::~Transaction() {
    // Closing the descriptor also gives up the lock. The file stays for the next transaction.
    close(descriptor);
}

} // namespace Engine
