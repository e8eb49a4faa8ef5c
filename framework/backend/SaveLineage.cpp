#include "framework/backend/SaveLineage.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "framework/DataStorage/Format/SaveFormat.h"

namespace Velmora::inline Backend {

namespace {

bool IsStampOrLineage(const std::string& key) {
    return key == "player_id" || key == "save_time" || key == "modify_time" || key == SaveLineage::Key;
}

/// The fingerprints a save lists; none when the key is missing or holds anything but a list of texts.
std::vector<std::string> LineageOf(const PersistentData& save) {
    Any held;
    if (!save.TryGetValue(std::string(SaveLineage::Key), held)) return {};
    const auto* list = held.TryGet<std::vector<std::string>>();
    return list ? *list : std::vector<std::string>();
}

/// 64-bit FNV-1a: two different saves of one player meet the same value by chance about once in 10^19.
std::uint64_t HashOf(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

/// The name of progress as bytes, with its length against the rare hash that two of them share.
std::string FingerprintOfProgress(std::string_view progress) {
    return fmt::format("{:016x}{:08x}", HashOf(progress), static_cast<std::uint32_t>(progress.size()));
}

/// The save without the stamps of its writes and without its lineage, its keys in order, as bytes.
std::string ProgressIn(const PersistentData& save) {
    std::map<std::string, const Any*> kept;
    for (const auto& [key, value] : save) {
        if (!IsStampOrLineage(key)) kept.emplace(key, &value);
    }
    const Ref<PersistentData> sorted = New<PersistentData>();
    for (const auto& [key, value] : kept) sorted->Set(key, *value);
    return SaveFormat::Serialize(*sorted);
}

} // namespace

void SaveLineage::RecordUpload(PersistentData& save) {
    std::string own;
    try {
        own = FingerprintOfProgress(ProgressIn(save));
    } catch (const std::exception&) {
        return; // a save that cannot be written is not uploaded either, and that upload says why
    }
    std::vector<std::string> lineage = LineageOf(save);
    if (!lineage.empty() && lineage.back() == own) return;
    lineage.push_back(std::move(own));
    if (lineage.size() > Kept) lineage.erase(lineage.begin(), lineage.end() - Kept);
    save.Set(std::string(Key), lineage);
}

bool SaveLineage::HoldsProgressOf(const PersistentData& later, const PersistentData& earlier) {
    const std::string progress = ProgressIn(earlier);
    if (progress == ProgressIn(later)) return true;
    const std::vector<std::string> lineage = LineageOf(later);
    return std::ranges::find(lineage, FingerprintOfProgress(progress)) != lineage.end();
}

} // namespace Velmora::inline Backend
