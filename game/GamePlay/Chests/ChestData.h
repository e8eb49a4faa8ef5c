#pragma once

#include <vector>

#include "engine/Content/AssetRef.h"
#include "engine/Math/Vectors.h"
#include "engine/Scene/SceneObject.h"
#include "framework/Variables/BaseVariable.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Data {
class PlayPersistentDataSO;
}

namespace Quorvane2::inline GamePlay {

class DropConfig;
class MissionConfigData;

struct ChestDataRecord : Object {
    std::vector<bool> collected;
};

/// A chest's loot as an asset of its own, for a caller that has no chest in the level.
class ChestData : public BaseVariable<Ref<ChestDataRecord>> {
public:
    Ref<ChestDataRecord> CreateCopyInitializeValue() const override;

    DropConfig* GetDropConfig() const { return dropConfig.Get(); }
    void Collect(const Vec3& position) const;

private:
    DESCRIBED(ChestData);

    AssetRef<SceneObject> chestTemplateRef;
    bool randomDrop = false;
    float gearDropRate = 0;
    float consumableDropRate = 0;
    float soulDropRate = 0;
    Ref<DropConfig> dropConfig;
    Ref<MissionConfigData> missionConfigData;
    Ref<PlayPersistentDataSO> playPersistentData;
};

} // namespace Quorvane2::inline GamePlay
