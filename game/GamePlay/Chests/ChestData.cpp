/*
 * Holds a loot table as a variable asset that drops its loot at a position given by the caller.
 * Collect goes straight to the drop config and neither reads nor sets the collected flags, so
 * repeated calls drop again.
 */
#include "game/GamePlay/Chests/ChestData.h"

#include "engine/Reflection/Describe.h"
#include "engine/Reflection/ObjectCopier.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/GamePlay/Missions/MissionConfigData.h"
#include "game/GamePlay/Rewards/DropConfig.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(ChestDataRecord, Object) {
    FIELD(collected).SavedAsList();
    type.Saved("Quorvane2.ChestRecordData");
}

ENGINE_TYPE(ChestData, BaseVariable<Ref<ChestDataRecord>>) {
    FIELD(chestTemplateRef);
    FIELD(randomDrop);
    FIELD(gearDropRate);
    FIELD(consumableDropRate);
    FIELD(soulDropRate);
    FIELD(dropConfig).Required();
    FIELD(missionConfigData);
    FIELD(playPersistentData);
}

Ref<ChestDataRecord> ChestData::CreateCopyInitializeValue() const {
    // Copies the initial flags with their values, where ChestConfig keeps only their number.
    return initializeValue ? Clone(*initializeValue) : New<ChestDataRecord>();
}

void ChestData::Collect(const Vec3& position) const {
    dropConfig->Drop(position);
}

} // namespace Quorvane2::inline GamePlay
