#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/DataStorage/PersistentData.h"

namespace Velmora::inline DataStorageSystem {

class DataStorage;
struct SaveNotice;

/// The one door to the player's save. Changes stay in memory until `Write`. Main thread only.
namespace GameData {

/// The store of "data.dat", which is loaded when it is first asked for.
DataStorage& Storage();

/// What that store holds now.
PersistentData& Contents();

/// The default is only for a missing key: a value that cannot be converted throws. A record is read as a `Ref`.
template <class T>
T Get(const std::string& key, const T& defaultValue = T()) {
    return Contents().Get<T>(key, defaultValue);
}

/// Every entry that is a `T`, in the store's order.
template <class T>
std::vector<std::pair<std::string, T>> GetAll() {
    std::vector<std::pair<std::string, T>> entries;
    for (const auto& [key, value] : Contents()) {
        if constexpr (IsHandle<T>) {
            if (auto* object = value.template As<typename T::Target>()) entries.emplace_back(key, object);
        } else {
            if (const T* held = value.template TryGet<T>()) entries.emplace_back(key, *held);
        }
    }
    return entries;
}

void Set(const std::string& key, Any value);
void Remove(const std::string& key);
void Clear();

/// Stamps the save with the player, a counter and the time, and requests the file's write.
void Write();

/// Replaces the whole save, by an empty one when none is given, and requests the write without stamping.
void Override(const Ref<PersistentData>& content);

bool HasSaveFile();

/// Empty when the save belongs to no account.
std::string GetPlayerId();

/// How often the save has been stamped.
std::int64_t GetSaveTime();

/// The final write, without stamping.
void OnQuit();

/// What the player is still to be told about the save; nothing before the store is first asked for.
std::optional<SaveNotice> TakeNotice();

} // namespace GameData

} // namespace Velmora::inline DataStorageSystem
