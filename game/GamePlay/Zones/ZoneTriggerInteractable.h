#pragma once

#include <vector>

#include "framework/Events/Events.h"
#include "game/GamePlay/Interactables/BaseInteractable.h"
#include "game/GamePlay/Rooms/RoomCheck.h"
#include "game/GamePlay/Zones/SpawnWave.h"
#include "game/GamePlay/Zones/ZoneBlockerVisual.h"
#include "game/Variables/RunVariables.h"

namespace Quorvane2::inline GamePlay {

class RunData;

/// An arena: it closes behind the hero, sends its waves one after another, opens again and announces that it is won.
class ZoneTriggerInteractable : public BaseInteractable, public IRoomChecked {
public:
    ZoneTriggerInteractable() { cleanUpOnDestroy = true; }

    void Initialize() override;
    void CleanUp() override;
    void Interact() override;
    Any InteractData() override { return Ref(this); }

    SpawnWave& CurrentWave() const { return *spawnWaves.at(_currentWaveIndex); }
    bool Completed() const { return _completed; }

    /// After three seconds, removes its enemies and waits for the hero again, with every wave to be fought anew.
    Routine IEDelayDespawnAll();

    void CheckIn(RoomCheck& room) const override;
    void Validate(Validation& check) const override;

protected:
    RunData& Run() const { return *runData; }

private:
    DESCRIBED(ZoneTriggerInteractable);

    Routine IEStartCurrentWave();
    void OnWaveCleared();
    void LeaveCurrentWave();

    std::vector<Ref<SpawnWave>> spawnWaves;
    ZoneBlockers zoneBlockers;
    LayerMask spawnMask;
    Ref<RoomVariable> roomVariable;
    Ref<RunData> runData;
    Ref<IdentityEvent> triggerEvent; ///< Raised with `targetIdentity` after the last wave.
    Ref<Identity> targetIdentity;
    Ref<ActorEvent> enemySpawnEvent;
    float spawnDelay = 0; ///< Seconds before each wave.

    std::size_t _currentWaveIndex = 0;
    bool _completed = false;
};

} // namespace Quorvane2::inline GamePlay
