/*
 * Runs an arena from the hero's interaction to its last wave. Interact closes the blockers and
 * starts the first wave; each clearing moves the index on and starts the next, until none is left
 * and the blockers dissolve. The arena is subscribed to the current wave only, so every path that
 * leaves a wave unsubscribes while the index still points at it. IEDelayDespawnAll takes the whole
 * arena back to its beginning.
 */
#include "game/GamePlay/Zones/ZoneTriggerInteractable.h"

#include <fmt/format.h>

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
        // The room is read once, here, so the variable must already hold the one in which the
        // waves are to spawn.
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
    // Keeps a second interaction from starting the same wave again while the fight is on.
    SetInteractable(false);
    if (spawnWaves.empty()) return;
    SetBlockersActive(zoneBlockers, true);
    StartRoutine(IEStartCurrentWave());
}

Routine ZoneTriggerInteractable::IEStartCurrentWave() {
    co_await WaitSeconds(spawnDelay);
    // Subscribed before spawning, because a wave with no zone for the threat is cleared within the
    // Spawn call itself.
    CurrentWave().OnWaveCleared.Add(this, &ZoneTriggerInteractable::OnWaveCleared);
    CurrentWave().Spawn(spawnMask);
}

void ZoneTriggerInteractable::OnWaveCleared() {
    LeaveCurrentWave();
    // With two waves the index goes from 0 to 1 and starts the second; then it reaches 2 and the
    // arena is won.
    if (++_currentWaveIndex < spawnWaves.size()) {
        StartRoutine(IEStartCurrentWave());
        return;
    }
    if (triggerEvent) triggerEvent->Raise(targetIdentity);
    _completed = true;
    // Blockers that are already off stay off, since Activate, unlike AnimateDisabling, does not
    // switch them on to dissolve them.
    for (ZoneBlockerVisual* visual : VisualsOf(zoneBlockers)) visual->Activate(false);
}

void ZoneTriggerInteractable::LeaveCurrentWave() {
    // After the last wave the index equals the size, and CurrentWave would throw from `at`.
    if (_currentWaveIndex < spawnWaves.size())
        CurrentWave().OnWaveCleared.Remove(this, &ZoneTriggerInteractable::OnWaveCleared);
}

Routine ZoneTriggerInteractable::IEDelayDespawnAll() {
    co_await WaitSeconds(ArenaResetSeconds);
    // Must precede the despawning, which counts as kills: reaching the total would clear the wave
    // and send the next one in the middle of the reset.
    LeaveCurrentWave();
    for (const Ref<SpawnWave>& wave : spawnWaves) {
        wave->ForceDespawnAll();
        wave->Reset();
    }
    // Switched off at once, without the dissolve that a victory shows.
    SetBlockersActive(zoneBlockers, false);
    SetInteractable(true);
    _currentWaveIndex = 0;
}

void ZoneTriggerInteractable::Validate(Validation& check) const {
    BaseInteractable::Validate(check);
    // Without a wave, or with a wave of nowhere to spawn, an arena is never won and holds the hero for good. A key
    // that springs no ambush announces nothing, and needs none.
    check.Require(!triggerEvent || !spawnWaves.empty(), "spawnWaves",
                  "must hold at least one wave, or the arena is never won");
    for (std::size_t index = 0; index < spawnWaves.size(); ++index) {
        check.Require(!spawnWaves[index] || !spawnWaves[index]->ZoneConfigList().empty(),
                      fmt::format("spawnWaves/{}/zoneConfigList", index),
                      "must name at least one zone, or the wave is never cleared");
    }
}

void ZoneTriggerInteractable::CheckIn(RoomCheck& room) const {
    room.RequireOnFloor(*this, radius);
    // A wave of no zones is named already, and would only be named again for lacking one.
    for (const Ref<SpawnWave>& wave : spawnWaves) {
        if (wave && !wave->ZoneConfigList().empty()) room.RequireOwnZones(*this, wave->ZoneConfigList());
    }
}

} // namespace Quorvane2::inline GamePlay
