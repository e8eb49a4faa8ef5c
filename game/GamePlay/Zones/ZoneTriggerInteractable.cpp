#include "game/GamePlay/Zones/ZoneTriggerInteractable.h"

#include "engine/Navigation/NavMeshObstacle.h"
#include "engine/Reflection/Describe.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/GamePlay/Rooms/Room.h"

namespace Quorvane2::inline GamePlay {

namespace {
constexpr float ArenaResetSeconds = 3;
}

ENGINE_TYPE(ZoneTriggerInteractable, BaseInteractable) {
    FIELD(spawnWaves);
    FIELD(zoneBlockers);
    FIELD(spawnMask);
    FIELD(roomVariable).Default("run/state/room");
    FIELD(runData).Default("profile/run");
    FIELD(triggerEvent);
    FIELD(targetIdentity);
    FIELD(enemySpawnEvent).Required();
    FIELD(spawnDelay).AtLeast(0);
}

void ZoneTriggerInteractable::Initialize() {
    BaseInteractable::Initialize();
    for (const Ref<SpawnWave>& wave : spawnWaves) {
        wave->SetThreatLevel(runData->selectedThreat);
        wave->SetRoom(roomVariable->Value().As<Room>());
        wave->SetEnemyEvent(enemySpawnEvent);
    }
}

void ZoneTriggerInteractable::CleanUp() {
    BaseInteractable::CleanUp();
    LeaveCurrentWave();
    for (const Ref<SpawnWave>& wave : spawnWaves) wave->StopListening();
}

void ZoneTriggerInteractable::Interact() {
    BaseInteractable::Interact();
    SetInteractable(false);
    if (spawnWaves.empty()) return;
    SetBlockersActive(zoneBlockers, true);
    StartRoutine(IEStartCurrentWave());
}

Routine ZoneTriggerInteractable::IEStartCurrentWave() {
    co_await WaitSeconds(spawnDelay);
    CurrentWave().OnWaveCleared.Add(this, &ZoneTriggerInteractable::OnWaveCleared);
    CurrentWave().Spawn(spawnMask);
}

void ZoneTriggerInteractable::OnWaveCleared() {
    LeaveCurrentWave();
    if (++_currentWaveIndex < spawnWaves.size()) {
        StartRoutine(IEStartCurrentWave());
        return;
    }
    if (triggerEvent) triggerEvent->Raise(targetIdentity);
    _completed = true;
    for (ZoneBlockerVisual* visual : VisualsOf(zoneBlockers)) visual->Activate(false);
}

void ZoneTriggerInteractable::LeaveCurrentWave() {
    if (_currentWaveIndex < spawnWaves.size())
        CurrentWave().OnWaveCleared.Remove(this, &ZoneTriggerInteractable::OnWaveCleared);
}

Routine ZoneTriggerInteractable::IEDelayDespawnAll() {
    co_await WaitSeconds(ArenaResetSeconds);
    LeaveCurrentWave();
    for (const Ref<SpawnWave>& wave : spawnWaves) {
        wave->ForceDespawnAll();
        wave->Reset();
    }
    SetBlockersActive(zoneBlockers, false);
    SetInteractable(true);
    _currentWaveIndex = 0;
}

void ZoneTriggerInteractable::CheckIn(RoomCheck& room) const {
    room.RequireOnFloor(*this, radius);
    for (const Ref<SpawnWave>& wave : spawnWaves) room.RequireOwnZones(*this, wave->ZoneConfigList());
}

} // namespace Quorvane2::inline GamePlay
