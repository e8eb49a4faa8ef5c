/*
 * Gives the program one shared DataStorage, kept in a MainStore service and opened on data.dat.
 * Set, Remove and Clear pass changes to that store, while Write, Override and OnQuit ask it to
 * bring its contents to disk.
 */
#include "framework/DataStorage/GameData.h"

#include <limits>

#include "engine/Core/Service.h"
#include "framework/Core/ServiceLocator.h"
#include "framework/DataStorage/DataStorage.h"
#include "framework/Times/TimeUtils.h"

namespace Velmora::inline DataStorageSystem {

namespace {

const std::string SaveFileName = "data.dat";

/// A counter at its limit stays there: wrapping round would make every other copy look newer.
std::int64_t CountedOnce(std::int64_t writes) {
    return writes == std::numeric_limits<std::int64_t>::max() ? writes : writes + 1;
}

struct MainStore {
    DataStorage storage{SaveFileName};
};

} // namespace

DataStorage& GameData::Storage() {
    return Service<MainStore>().storage;
}

PersistentData& GameData::Contents() {
    return Storage().GetData();
}

void GameData::Set(const std::string& key, Any value) {
    Storage().Set(key, std::move(value));
}

void GameData::Remove(const std::string& key) {
    Storage().Remove(key);
}

void GameData::Clear() {
    Storage().Clear();
}

void GameData::Write() {
    // Until the player-data service is there, the save stays with the account it has.
    const Ref<IPlayerIdSource>& player = ServiceLocator::GetPlayFabPlayerData();
    const std::string playerId = player ? player->PlayerId() : GetPlayerId();
    // Without an account the key is still set, but to an empty Any.
    Set("player_id", playerId.empty() ? Any() : Any(playerId));
    // A save without this key reads as 0, so its first stamp is 1. All three stamps are set before
    // the store is asked to write, so that the requested write includes them.
    Set("save_time", CountedOnce(GetSaveTime()));
    Set("modify_time", TimeUtils::CurrentTicks());
    Storage().Write();
}

void GameData::Override(const Ref<PersistentData>& content) {
    Storage().Override(content);
    Storage().Write();
}

bool GameData::HasSaveFile() {
    return Disk().Exists(DataStorage::GetBackupPath(SaveFileName)) ||
           Disk().Exists(DataStorage::GetDataPath(SaveFileName));
}

std::string GameData::GetPlayerId() {
    return Get<std::string>("player_id");
}

std::int64_t GameData::GetSaveTime() {
    return Get<std::int64_t>("save_time");
}

void GameData::OnQuit() {
    Storage().ForceWrite();
}

std::optional<SaveNotice> GameData::TakeNotice() {
    // Looks the store up without creating it, so that asking for a notice does not load the save.
    MainStore* store = ExistingService<MainStore>();
    return store ? store->storage.TakeNotice() : std::nullopt;
}

} // namespace Velmora::inline DataStorageSystem
