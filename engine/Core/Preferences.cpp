/*
 * Keeps string pairs in a map while the engine runs. The service behind the free functions reads
 * them from a text file when first used and writes them back on `Save` or when it is destroyed.
 * Integers are stored as decimal text through the string functions.
 */
#include "engine/Core/Preferences.h"

#include <charconv>
#include <iomanip>
#include <map>
#include <sstream>

#include "engine/Core/Files.h"
#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Service.h"

namespace Engine::Preferences {

namespace {

/// On disk: a quoted key and a quoted value on each line.
class PreferenceFile {
public:
    PreferenceFile() {
        // Without a data folder the path stays empty, which makes `Load` and `Save` do nothing.
        if (const auto& folder = Runtime::Settings().dataFolder; !folder.empty()) path = folder / "preferences.txt";
        Guarded(nullptr, [&] { Load(); });
        saved = values;
    }
    ~PreferenceFile() { Save(); }

    void Save() {
        if (path.empty() || values == saved) return;
        std::ostringstream text;
        for (const auto& [key, value] : values) text << std::quoted(key) << ' ' << std::quoted(value) << '\n';
        Guarded(nullptr, [&] {
            Disk().Replace(path, text.str());
            // Reached only if the write did not throw, so after a failure the maps still differ
            // and the next `Save` tries again.
            saved = values;
        });
    }

    std::map<std::string, std::string> values;

private:
    void Load() {
        if (path.empty() || !Disk().Exists(path)) return;
        std::istringstream text(Disk().Read(path));
        for (std::string key, value; text >> std::quoted(key) >> std::quoted(value);) values[key] = value;
    }

    std::filesystem::path path;
    std::map<std::string, std::string> saved;
};

std::map<std::string, std::string>& Values() {
    return Service<PreferenceFile>().values;
}

} // namespace

bool HasKey(const std::string& key) {
    return Values().contains(key);
}

int GetInt(const std::string& key, int fallback) {
    const std::string text = GetString(key);
    int value = fallback;
    // Leaves `value` at the fallback when the text is empty, not a number or out of range; "12px"
    // gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    // Indexing alone would add an empty entry for an unknown key, and `Save` would store it.
    return HasKey(key) ? Values()[key] : fallback;
}

void SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void SetString(const std::string& key, const std::string& value) {
    Values()[key] = value;
}

void DeleteKey(const std::string& key) {
    Values().erase(key);
}

void DeleteAll() {
    Values().clear();
}

void Save() {
    Service<PreferenceFile>().Save();
}

} // namespace Engine::Preferences
