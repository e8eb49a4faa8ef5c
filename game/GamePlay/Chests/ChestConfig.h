#pragma once

#include <vector>

#include "engine/Math/Vectors.h"
#include "framework/Variables/BaseVariable.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline GamePlay {

class BaseChestInteractable;
class BaseInteractable;
class ChestManager;
class RunData;

enum class ChestSpawnType {
    Natural, ///< The room places it when it starts.
    Manual   ///< A task or a callback asks for it.
};

struct ChestRecordData : Object {
    std::vector<bool> collected; ///< By true difficulty index.
};

/// Places one chest of a level, and remembers at which threats and difficulties it has been opened.
class ChestConfig : public BaseVariable<Ref<ChestRecordData>> {
public:
    Ref<ChestRecordData> CreateCopyInitializeValue() const override;

    ChestSpawnType SpawnType() const { return chestSpawnType; }
    bool IsManual() const { return chestSpawnType == ChestSpawnType::Manual; }
    const Vec3& SpawnPoint() const { return spawnPosition; }

    /// Places the chest, unless it is remembered as opened at the run's threat and difficulty.
    void TrySpawn();
    void OnChestCollected(BaseInteractable& sender, const Any& args);
    void LogInfo() const;

    void Validate(Validation& check) const override;

private:
    DESCRIBED(ChestConfig);

    int Slot() const;

    Ref<BaseChestInteractable> chestTemplate;
    Vec3 spawnPosition;
    Vec3 spawnEulerAngles;
    bool isSave = true;
    Ref<RunData> runData;
    ChestSpawnType chestSpawnType = ChestSpawnType::Natural;
    Ref<ChestManager> chestManager;
};

} // namespace Quorvane2::inline GamePlay
