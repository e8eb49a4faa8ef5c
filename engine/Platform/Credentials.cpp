/*
 * Keeps secrets in a map that is loaded from a file when the store is first built and written back
 * after a change. Get, Set and Delete share that one store through the service. The random
 * functions stand apart from it and draw on the kernel's getrandom.
 */
#include "engine/Platform/Credentials.h"

#include <sys/random.h>

#include <cerrno>
#include <iomanip>
#include <map>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/Core/Files.h"
#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Service.h"

namespace Engine {

namespace {

/// A quoted key and a quoted secret on each line.
class CredentialFile {
public:
    CredentialFile() {
        // Without a data folder the path stays empty, which makes Save do nothing and leaves the
        // map in memory only.
        if (const auto& folder = Runtime::Settings().dataFolder; !folder.empty()) path = folder / "credentials";
        if (path.empty() || !Disk().Exists(path)) return;
        Guarded(nullptr, [&] {
            std::istringstream text(Disk().Read(path));
            // Reading stops at the first incomplete pair, so a key without a value is not stored.
            // A repeated key takes its last value.
            for (std::string key, value; text >> std::quoted(key) >> std::quoted(value);) secrets[key] = value;
        });
    }

    void Save() const {
        if (path.empty()) return;
        std::ostringstream text;
        // Quoting escapes quotes and backslashes, so keys and secrets with spaces or quotes read
        // back unchanged. The whole map is rewritten each time.
        for (const auto& [key, value] : secrets) text << std::quoted(key) << ' ' << std::quoted(value) << '\n';
        Guarded(nullptr, [&] { Disk().Replace(path, text.str()); });
    }

    std::map<std::string, std::string> secrets;

private:
    std::filesystem::path path;
};

CredentialFile& Store() {
    return Service<CredentialFile>();
}

} // namespace

std::string Credentials::Get(const std::string& key) {
    const auto found = Store().secrets.find(key);
    // A secret stored as empty text can't be told from a missing one.
    return found == Store().secrets.end() ? std::string() : found->second;
}

void Credentials::Set(const std::string& key, const std::string& secret) {
    Store().secrets[key] = secret;
    Store().Save();
}

void Credentials::Delete(const std::string& key) {
    if (Store().secrets.erase(key) > 0) Store().Save();
}

std::string SecureRandom::Bytes(std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t filled = 0;
    // One call may deliver fewer bytes than asked for, or be interrupted by a signal. The loop
    // goes on from what is filled, and other errors throw, so a partly filled string is never
    // returned.
    while (filled < count) {
        const ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
        if (got > 0) filled += static_cast<std::size_t>(got);
        if (got < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "no random bytes");
    }
    return bytes;
}

std::string SecureRandom::HexToken(std::size_t count) {
    std::string text;
    // A plain char may be signed, and a byte such as 0xAB would then print as a negative number.
    // The cast gives "ab". 16 bytes become 32 characters.
    for (const char byte : Bytes(count)) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return text;
}

} // namespace Engine
