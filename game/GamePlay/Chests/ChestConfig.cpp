/*
 * Places a level's chest from the pools and keeps one opened flag for each combined threat and
 * difficulty. TrySpawn checks the flag, hooks OnChestCollected to the chest and hands it to the
 * chest manager; opening the chest then sets the flag and saves. With isSave off, the flags are
 * neither read nor written.
 */
#include "game/GamePlay/Chests/ChestConfig.h"

#include "engine/Reflection/Describe.h"
#include "framework/ObjectPooling/Pools.h"
#include "game/GamePlay/Chests/ChestInteractables.h"
#include "game/GamePlay/Chests/ChestManager.h"
#include "game/GamePlay/Missions/MissionConfigManager.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/Utils/Tables.h"

namespace Quorvane2::inline GamePlay {

ENGINE_ENUM(ChestSpawnType, Natural, Manual);

ENGINE_TYPE(ChestRecordData, Object) {
    FIELD(collected);
    type.Saved("Quorvane2.LootSystem.ChestRecordData");
}

ENGINE_TYPE(ChestConfig, BaseVariable<Ref<ChestRecordData>>) {
    FIELD(chestTemplate).Required();
    FIELD(spawnPosition);
    FIELD(spawnEulerAngles);
    FIELD(isSave);
    FIELD(runData).Default("profile/run");
    FIELD(chestSpawnType);
    FIELD(chestManager).Default("loot/chests/manager");
    METHOD(TrySpawn);
    METHOD(LogInfo);
}

// Takes only the length from the initial value: three flags there give three false ones here,
// whatever they held.
Ref<ChestRecordData> ChestConfig::CreateCopyInitializeValue() const {
    const auto record = New<ChestRecordData>();
    if (initializeValue) record->collected.resize(initializeValue->collected.size());
    return record;
}

void ChestConfig::TrySpawn() {
    if (isSave && FlagAt(Value()->collected, Slot())) return;

    BaseChestInteractable& chest = pools->Spawn(chestTemplate);
    chest.GetTransform().SetPositionAndRotation(spawnPosition, Euler(spawnEulerAngles));
    chest.OnInteract.Add(this, &ChestConfig::OnChestCollected);
    chestManager->AddChest(chest);
}

void ChestConfig::OnChestCollected(BaseInteractable& sender, const Any& /*args*/) {
    // Unhooks first, even when nothing is saved, so one placement is collected once.
    sender.OnInteract.Remove(this, &ChestConfig::OnChestCollected);
    if (!isSave) return;
    // The slot is worked out again from the run data, so the run's threat and difficulty must not
    // change between placing and opening.
    SetFlag(Value()->collected, Slot());
    Save(true);
}

void ChestConfig::LogInfo() const {
    std::string flags;
    for (const bool collected : Value()->collected) {
        // Puts commas only between entries: true, false gives "True,False", and no flags give an
        // empty line.
        if (!flags.empty()) flags += ',';
        flags += collected ? "True" : "False";
    }
    Log::Info("{}", flags);
}

void ChestConfig::Validate(Validation& check) const {
    BaseVariable::Validate(check);
    check.Require(!isSave || isSavable, "isSave", "needs isSavable and an id, or the chest is back after a restart");
}

int ChestConfig::Slot() const {
    return MissionConfigManager::GetTrueDifficultyIndex(runData->selectedThreat, runData->selectedDifficulty);
}

} // namespace Quorvane2::inline GamePlay
