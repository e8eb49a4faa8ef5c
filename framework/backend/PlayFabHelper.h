#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/Core/Ref.h"
#include "framework/DataStorage/PersistentData.h"
#include "framework/backend/CountryCode.h"
#include "framework/backend/PlayerStatus.h"

namespace Velmora::inline Backend {

/// The keys of the player's data on the backend.
namespace GlobalKeys {
inline constexpr std::string_view CloudSave = "cloud_save";
inline constexpr std::string_view CloudSaveBackup = "cloud_save_2";
inline constexpr std::string_view DeleteContext = "delete_context";
inline constexpr std::string_view MigratedToOffline = "migrated_to_offline";
} // namespace GlobalKeys

namespace PlayFabHelper {

/// The save's own bytes, gzipped, in Base64 on one line; nothing when the save cannot be written, or is larger than
/// any save may be. A cloud copy that would unpack to more than that counts as damaged.
std::optional<std::string> SerializeCloudSave(const PersistentData& data);

/// The save of such a text; null when the text is anything else, or holds no save.
Ref<PersistentData> DeserializeCloudSave(std::string_view base64);

/// A copy that shares nothing with the save, made through the save's own bytes.
Ref<PersistentData> CopyOfSave(const PersistentData& save);

/// The length of a text in UTF-16 units, which is how the backend counts the characters of a name.
std::size_t Utf16Length(const std::string& text);

/// A name of 3 characters or more, cut to 16; the fallback otherwise. Characters are counted as UTF-16 units, and a
/// cut never splits one.
std::string CorrectDisplayName(const std::string& name, const std::string& fallback);
bool VerifyDisplayName(const std::string& name);

/// What a stored display name holds.
struct NameParts {
    std::string displayName;
    ECountryCode countryCode = ECountryCode::UKN;
    PlayerStatus status = PlayerStatus::Normal;
};

/// Reads "name|country|status" from its end. False when the status or the country is missing.
bool ExtractDataFromName(const std::string& rawName, const std::string& displayNameFallback, NameParts& parts);

/// The value of a key as a `T`: a text, a truth, a number, or JSON text of those, of lists and of text maps. A missing
/// key or a value that does not convert gives `T()`, with a log line.
template <class T>
T ExtractData(const std::map<std::string, std::string>& resultData, const std::string& key);

/// `T` read from JSON text; `T()`, with a log line, when it does not read.
template <class T>
T ExtractJsonData(const std::string& json);

template <class T>
T ExtractJsonData(const std::map<std::string, std::string>& resultData, const std::string& key);

} // namespace PlayFabHelper
} // namespace Velmora::inline Backend
