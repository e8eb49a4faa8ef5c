/*
 * Tests a condition on each tick and completes the task the first time it holds. Begin sets the
 * flag that lets Tick call CheckConditions, which each derived task answers in its own way: one
 * looks at a zone's enemy list, the other at the hero's distance.
 */
#include "game/GamePlay/Missions/Tasks/LoopBasedTasks.h"

#include "engine/Navigation/NavMeshObstacle.h"
#include "engine/Reflection/Describe.h"
#include "framework/Core/Ticker.h"
#include "game/GamePlay/Rooms/Room.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(LoopBasedMissionTask, MissionTask) {}

ENGINE_TYPE(ClearZoneTask, LoopBasedMissionTask) {
    FIELD(roomVariable).Default("run/state/room");
    FIELD(targetZoneIndex);
    FIELD(listZoneBlockers);
}

ENGINE_TYPE(ReachDestinationTask, LoopBasedMissionTask) {
    FIELD(destination).Required();
    FIELD(radius);
}

void LoopBasedMissionTask::Begin() {
    MissionTask::Begin();
    start = true;
}

void LoopBasedMissionTask::Tick() {
    // Ticking stops on the tick after completion, not during it.
    if (completed) return ticker->UnsubTick(*this);
    if (!start || !CheckConditions()) return;
    // Set before Complete, so a tick that comes while its listeners or the outro run cannot
    // complete the task twice.
    completed = true;
    Complete();
}

void ClearZoneTask::Begin() {
    // Raised before the base call, so the blockers already stand during an intro.
    SetBlockersActive(listZoneBlockers, true);
    LoopBasedMissionTask::Begin();
}

void ClearZoneTask::Complete() {
    DissolveBlockers(listZoneBlockers);
    MissionTask::Complete();
}

bool ClearZoneTask::CheckConditions() {
    const Ref<Room> room = roomVariable->Value().As<Room>();
    const auto* enemies = room ? room->GetEnemiesOfZone(targetZoneIndex) : nullptr;
    // A missing list is not an empty one: null means not done yet, and only a list that exists and
    // is empty ends the task.
    return enemies && enemies->empty();
}

void ClearZoneTask::CheckIn(RoomCheck& room) const {
    MissionTask::CheckIn(room);
    room.RequireNaturalZone(*this, targetZoneIndex);
}

bool ReachDestinationTask::CheckConditions() {
    // IsCompleted asks this too, so a hero who already stands at the place does not make the task
    // count as done before its turn.
    if (!IsInProgress()) return false;
    if (!_player) _player = playerVariable->Value();
    // Compared in squares, height included: with a radius of 3 the limit is 9, so an offset of (2,
    // 0, 2) gives 8 and counts, while (3, 0, 1) gives 10 and does not.
    return _player && SqrLength(_player->Position() - destination->Position()) <= _sqrRadius;
}

void ReachDestinationTask::Validate(Validation& check) const {
    MissionTask::Validate(check);
    check.Require(radius > 0, "radius", "must be above 0");
}

void ReachDestinationTask::CheckIn(RoomCheck& room) const {
    MissionTask::CheckIn(room);
    if (destination) room.RequireOnFloor(*destination, radius);
}

} // namespace Quorvane2::inline GamePlay
