/*
 * Finishes tasks in answer to events: the deaths of a task's own enemies, or a certain identity
 * being raised. For the kill task, Spawn passes tmpList to the zone, OnEventRaised strikes the
 * dead from it, and the task completes once it is empty with nobody still on the way. Its blockers
 * are down from Initialize, go up after the intro and dissolve in Complete.
 */
#include "game/GamePlay/Missions/Tasks/EventBasedTasks.h"

#include "engine/Navigation/NavMeshObstacle.h"
#include "engine/Reflection/Describe.h"
#include "game/Actor/Enemy/AIEnemy.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/GamePlay/Rooms/Room.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(KillEnemiesMissionTask, EventBasedMissionTask<ActorData>) {
    FIELD(roomVariable).Default("run/state/room");
    FIELD(enemyZones);
    FIELD(runData).Default("profile/run");
    FIELD(spawnMask);
    FIELD(spawnOnInit);
    FIELD(showMarkerOnEnemies);
    FIELD(listZoneBlockers);
}

ENGINE_TYPE(IdentityListenMissionTask, EventBasedMissionTask<Ref<Identity>>) {
    FIELD(targetIdentity).Required();
}

void KillEnemiesMissionTask::Initialize() {
    SetBlockersActive(listZoneBlockers, false);
    EventBasedMissionTask::Initialize();
    // Spawning comes after the base has added the listeners, so that no death goes unheard.
    if (spawnOnInit) Spawn();
}

void KillEnemiesMissionTask::Begin() {
    MissionTask::Begin();
    if (!spawnOnInit) {
        Spawn();
    } else if (NoTargetLeft()) {
        // Deaths heard while the task was not in progress only shortened the list, so if all the
        // targets fell early no later event would finish it.
        Complete();
    }
}

void KillEnemiesMissionTask::Spawn() {
    ZoneConfig* zone = ZoneConfig::ForThreat(enemyZones, runData->selectedThreat);
    const Ref<Room> room = roomVariable->Value().As<Room>();
    if (zone) zone->SpawnEnemies(*room, ZoneConfig::AnyThreat, spawnMask, tmpList);
}

void KillEnemiesMissionTask::IntroCutsceneCallback() {
    MissionTask::IntroCutsceneCallback();

    // Its targets may all have died before its intro ended, and then nothing would lower these again.
    if (IsInProgress()) SetBlockersActive(listZoneBlockers, true);
}

void KillEnemiesMissionTask::OnEventRaised(const ActorData& data) {
    if (data.state != PellarinCurrentState::Die) return;
    // The erase count tells a target from any other actor, and a repeated death of the same enemy
    // finds nothing to erase. If the last of 3 listed enemies dies while 2 are on their way, the
    // task goes on.
    const bool wasTarget = std::erase(tmpList->enemies, data.actor.As<AIEnemy>()) > 0;
    if (wasTarget && IsInProgress() && NoTargetLeft()) Complete();
}

void KillEnemiesMissionTask::Complete() {
    // The blockers dissolve before the base call, so they do not wait for an outro.
    DissolveBlockers(listZoneBlockers);
    MissionTask::Complete();
}

std::vector<Vec3> KillEnemiesMissionTask::GetFocusPoints() {
    // Rebuilt when the counts differ, say 3 points against 2 enemies left. In between, the points
    // stay where the enemies stood at the last rebuild.
    if (showMarkerOnEnemies && cachedFocusPoints.size() != tmpList->enemies.size()) {
        cachedFocusPoints.clear();
        for (const Ref<AIEnemy>& enemy : tmpList->enemies) {
            if (enemy) cachedFocusPoints.push_back(enemy->Position());
        }
    }
    return cachedFocusPoints;
}

void KillEnemiesMissionTask::CheckIn(RoomCheck& room) const {
    MissionTask::CheckIn(room);
    room.RequireOwnZones(*this, enemyZones);
}

void IdentityListenMissionTask::OnEventRaised(const Ref<Identity>& raised) {
    if (!IsInProgress() || raised != targetIdentity) return;
    // Set before Complete, so that listeners of OnComplete already see IsCompleted as true.
    _completed = true;
    Complete();
}

std::vector<Vec3> IdentityListenMissionTask::GetFocusPoints() {
    // Looked up again on each call until the target exists; after that the first position found is
    // kept.
    if (const Ref<Component> target = targetIdentity->Value().As<Component>(); target && focusPoints.empty())
        focusPoints = {target->GetTransform().Position()};
    return focusPoints;
}

} // namespace Quorvane2::inline GamePlay
