/*
 * Converts between game data and the text exchanged with the backend: cloud saves, display names
 * and typed values. A save is serialized, compressed and encoded, and reading it runs those steps
 * backwards. Typed values pass through ConvertValue or a direct JSON parse into FromText and
 * FromJson, which throw on a mismatch; the public methods catch that, log it and return an empty
 * result. Name lengths are counted in UTF-16 units although the strings are UTF-8. The functions
 * share no state.
 */
#include "framework/backend/PlayFabHelper.h"

#include <charconv>
#include <stdexcept>

#include "engine/Network/Encodings.h"
#include "engine/Network/Json.h"
#include "framework/DataStorage/Format/SaveFormat.h"
#include "framework/DebugUtils/Nestrel.h"

namespace Velmora::inline Backend {

namespace {

/// The length in UTF-16 units of the character that starts with this byte.
int Utf16Units(unsigned char lead) {
    return lead >= 0xF0 ? 2 : 1;
}

// A stray continuation byte counts as one byte long, so the loops that step by this value always
// move forward.
int Utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Looks at lead bytes only. A letter such as "é" takes two bytes but counts as one unit, and an
// emoji of four bytes counts as two.
std::size_t CountUnits(const std::string& text) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size(); at += Utf8Length(static_cast<unsigned char>(text[at]))) {
        units += Utf16Units(static_cast<unsigned char>(text[at]));
    }
    return units;
}

/// The longest head of whole characters that fits in `limit` units.
std::string CutToUnits(const std::string& text, std::size_t limit) {
    std::size_t units = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // Tested before anything is added, so a surrogate pair is never split. With a limit of 16,
        // fifteen letters and an emoji would make 17 units, and the cut falls after the letters.
        if (units + Utf16Units(lead) > limit) break;
        units += Utf16Units(lead);
        // The clamp matters when the text ends inside a character, where the lead byte promises
        // more bytes than are left.
        at = std::min(text.size(), at + Utf8Length(lead));
    }
    return text.substr(0, at);
}

// Picks the conversion at compile time and throws when the JSON kind does not fit. The bool case
// has to stand before the integral one, because bool is an integral type too. In lists and maps,
// one entry that is not a string fails the whole value.
template <class T>
T FromJson(const Json& json) {
    if constexpr (std::is_same_v<T, Json>) {
        return json;
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, double>) {
        if (const T* value = json.TryGet<T>()) return *value;
        if constexpr (std::is_same_v<T, double>) {
            // A number written without a fraction, such as 5, can be held as an integer, so a
            // double accepts that kind as well.
            if (const auto* whole = json.TryGet<std::int64_t>()) return static_cast<double>(*whole);
        }
        throw std::runtime_error("the JSON value is of another kind");
    } else if constexpr (std::is_integral_v<T>) {
        if (const auto* value = json.TryGet<std::int64_t>()) return static_cast<T>(*value);
        throw std::runtime_error("the JSON value is not a whole number");
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        const auto* items = json.TryGet<Json::Items>();
        if (!items) throw std::runtime_error("the JSON value is not a list");
        T list;
        for (const Json& item : *items) list.push_back(FromJson<std::string>(item));
        return list;
    } else {
        const auto* members = json.TryGet<Json::Members>();
        if (!members) throw std::runtime_error("the JSON value is not an object");
        T map;
        for (const auto& [key, value] : *members) map[key] = FromJson<std::string>(value);
        return map;
    }
}

// Reads bare text, not JSON, for strings, truth values and numbers; other types are parsed as
// JSON. A string therefore comes back unchanged, including any quotes in it.
template <class T>
T FromText(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (text == "True" || text == "true") return true;
        if (text == "False" || text == "false") return false;
        throw std::runtime_error("\"" + text + "\" is not a truth value");
    } else if constexpr (std::is_arithmetic_v<T>) {
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be used up: "12" is accepted, while "12x", "+12" and empty text
        // throw, as does a number too large for T.
        if (error != std::errc() || end != text.data() + text.size()) {
            throw std::runtime_error("\"" + text + "\" is not a number");
        }
        return value;
    } else {
        return FromJson<T>(Json::Parse(text));
    }
}

/// The value of the key made into a `T`, or `T()` with a log line.
template <class T, class Convert>
T ConvertValue(const std::map<std::string, std::string>& resultData, const std::string& key, Convert convert) {
    const auto found = resultData.find(key);
    if (found == resultData.end()) {
        Nestrel::LogError("[ExtractData] Failed to extract, key " + key + " is not exist");
        return T();
    }
    try {
        return convert(found->second);
    } catch (const std::exception& error) {
        Nestrel::LogErrorFormat("[ExtractData] Failed to extract, key: {0}, error: {1}", key,
                                std::string(error.what()));
        // The caller cannot tell this from a stored default: a failed int and a stored 0 both come
        // back as 0. Only the log shows the difference.
        return T();
    }
}

} // namespace

// The limit applies to the bytes before compression, the same measure DeserializeCloudSave uses
// when unpacking. A failure gives nullopt, so a caller can avoid uploading anything.
std::optional<std::string> PlayFabHelper::SerializeCloudSave(const PersistentData& data) {
    try {
        const std::string bytes = SaveFormat::Serialize(data);
        // No device would take up a larger copy, and it would take the place of one that they can read.
        if (bytes.size() > SaveFormat::LargestSave) throw std::length_error("the save is larger than any may be");
        return Base64::Encode(Gzip::Compress(bytes));
    } catch (const std::exception& error) {
        Nestrel::LogError("[UpdateCloudSave] Failed to serialize, error: " + std::string(error.what()));
        return std::nullopt;
    }
}

Ref<PersistentData> PlayFabHelper::DeserializeCloudSave(std::string_view base64) {
    try {
        const std::optional<std::string> packed = Base64::Decode(base64);
        if (!packed) throw std::runtime_error("the text is not Base64");
        // Passing the limit here bounds the unpacked size, which the length of the packed text
        // does not reveal.
        const std::optional<std::string> bytes = Gzip::Decompress(*packed, SaveFormat::LargestSave);
        if (!bytes) throw std::runtime_error("the data is not gzip, is cut short, or unpacks too large");
        const Any root = SaveFormat::Deserialize(*bytes);
        // An empty root counts as having no save and returns null without a log line. The other
        // null results come with an error in the log.
        if (!root.HasValue()) return nullptr;
        Ref<PersistentData> save = root.As<PersistentData>();
        if (!save) throw std::runtime_error("the graph does not hold a save");
        return save;
    } catch (const std::exception& error) {
        Nestrel::LogErrorFormat("[GetCloudSave] Failed to serialize, error: {0}", std::string(error.what()));
        return nullptr;
    }
}

// Makes a deep copy by a round trip through the save format, so only what the format writes is
// carried over. Unlike the two methods above it catches nothing, and an exception reaches the
// caller.
Ref<PersistentData> PlayFabHelper::CopyOfSave(const PersistentData& save) {
    return SaveFormat::Deserialize(SaveFormat::Serialize(save)).As<PersistentData>();
}

std::size_t PlayFabHelper::Utf16Length(const std::string& text) {
    return CountUnits(text);
}

// A name of fewer than 3 units gives way to the fallback, and whichever is chosen is cut to at
// most 16. "Al" yields the fallback, and twenty letters yield the first sixteen. The fallback's
// minimum length is not checked.
std::string PlayFabHelper::CorrectDisplayName(const std::string& name, const std::string& fallback) {
    const std::string& chosen = !name.empty() && CountUnits(name) > 2 ? name : fallback;
    return CountUnits(chosen) > 16 ? CutToUnits(chosen, 16) : chosen;
}

bool PlayFabHelper::VerifyDisplayName(const std::string& name) {
    const std::size_t units = CountUnits(name);
    return units >= 3 && units <= 16;
}

// Reads "name|country|status" from the back, so the name itself may contain bars. With US as a
// known country, "A|B|US|3" gives status 3, country US, name "A|B" and true. All of the parts are
// filled in even when the result is false.
bool PlayFabHelper::ExtractDataFromName(const std::string& rawName, const std::string& displayNameFallback,
                                        NameParts& parts) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t bar = rawName.find('|', start);
        pieces.push_back(rawName.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }

    bool complete = true;
    int status = 0;
    // There is at least one piece, since even empty text yields one empty piece.
    const std::string& last = pieces.back();
    const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), status);
    if (!last.empty() && error == std::errc() && end == last.data() + last.size()) {
        pieces.pop_back();
    } else {
        // The piece stays in the list so that it can still be read as the country. "Mira|US" thus
        // gives status 0, country US and name "Mira", but returns false.
        status = 0;
        complete = false;
        Nestrel::LogError("[ExtractDataFromName] failed to extract status from name: " + rawName + " \"" + last +
                          "\" is not a whole number");
    }
    parts.status = static_cast<PlayerStatus>(status);

    // Happens when the text was nothing but a number, such as "7", which was taken as the status.
    if (pieces.empty()) {
        parts.countryCode = ECountryCode::UKN;
        complete = false;
        Nestrel::LogError("[ExtractDataFromName] failed to extract country code from name: " + rawName +
                          " there is no country");
    } else if (const std::optional<ECountryCode> country = ParseCountryCode(pieces.back())) {
        parts.countryCode = *country;
        pieces.pop_back();
    } else {
        parts.countryCode = ECountryCode::AD;
    }

    std::string name;
    // Puts back the bars that belonged to the name itself.
    for (std::size_t index = 0; index < pieces.size(); ++index) name += (index > 0 ? "|" : "") + pieces[index];
    parts.displayName = name.empty() ? displayNameFallback : name;
    return complete;
}

template <class T>
T PlayFabHelper::ExtractData(const std::map<std::string, std::string>& resultData, const std::string& key) {
    return ConvertValue<T>(resultData, key, [](const std::string& text) { return FromText<T>(text); });
}

template <class T>
T PlayFabHelper::ExtractJsonData(const std::string& json) {
    try {
        return FromJson<T>(Json::Parse(json));
    } catch (const std::exception& error) {
        Nestrel::LogErrorFormat("[ExtractData] Failed to extract, error: {0}", std::string(error.what()));
        return T();
    }
}

// Unlike ExtractData, this reads every type as JSON, so a string value has to be in quotes, which
// are removed.
template <class T>
T PlayFabHelper::ExtractJsonData(const std::map<std::string, std::string>& resultData, const std::string& key) {
    return ConvertValue<T>(resultData, key, [](const std::string& text) { return FromJson<T>(Json::Parse(text)); });
}

// The templates are defined in this source file, so other files can link only against the types
// instantiated here. Supporting another type needs a further line below.
#define QUORVANE_EXTRACTABLE(T)                                                                              \
    template T PlayFabHelper::ExtractData<T>(const std::map<std::string, std::string>&, const std::string&); \
    template T PlayFabHelper::ExtractJsonData<T>(const std::string&);                                        \
    template T PlayFabHelper::ExtractJsonData<T>(const std::map<std::string, std::string>&, const std::string&);

QUORVANE_EXTRACTABLE(std::string)
QUORVANE_EXTRACTABLE(bool)
QUORVANE_EXTRACTABLE(int)
QUORVANE_EXTRACTABLE(std::int64_t)
QUORVANE_EXTRACTABLE(double)
QUORVANE_EXTRACTABLE(std::vector<std::string>)
using TextMap = std::map<std::string, std::string>;
// The alias is needed because the comma in the map's template arguments would split it into two
// macro arguments.
QUORVANE_EXTRACTABLE(TextMap)

} // namespace Velmora::inline Backend
