/*
 * Completes tasks through signals from objects in the room. The door task listens only from Begin
 * to Complete, while the interact task listens from Initialize to CleanUp, so early uses count.
 * The interact task turns on interactablesSet: Initialize fills it, OnInteract removes what has
 * been used, and Begin, IsCompleted and GetFocusPoints read what remains.
 */
#include "game/GamePlay/Missions/Tasks/ObjectTasks.h"

#include <algorithm>

#include "engine/Reflection/Describe.h"
#include "game/GamePlay/Interactables/BaseInteractable.h"
#include "game/GamePlay/Interactables/WarpGateInteractable.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(EnterDoorMissionTask, MissionTask) {
    FIELD(target).Required();
    FIELD(disableOnInit);
    METHOD(OnEnter);
}

ENGINE_TYPE(InteractMissionTask, MissionTask) {
    FIELD(interactables);
    FIELD(customFocusPoint);
    FIELD(disableOnInit);
}

void EnterDoorMissionTask::Initialize() {
    if (disableOnInit) target->SetInteractable(false);
}

void EnterDoorMissionTask::Begin() {
    MissionTask::Begin();
    target->SetInteractable(true);
    target->OnDoorEnter.Add(this, &EnterDoorMissionTask::OnEnter);
}

void EnterDoorMissionTask::Complete() {
    // Removed before the base call, which may start an outro; entering the gate during it must not
    // complete the task again.
    target->OnDoorEnter.Remove(this, &EnterDoorMissionTask::OnEnter);
    MissionTask::Complete();
}

std::vector<Vec3> EnterDoorMissionTask::GetFocusPoints() {
    // An empty list means not looked up yet. The position is read once and kept.
    if (focusPoints.empty()) focusPoints = {target->GetTransform().Position()};
    return focusPoints;
}

void EnterDoorMissionTask::CheckIn(RoomCheck& room) const {
    MissionTask::CheckIn(room);
    if (target) room.RequireOnFloor(*target, target->Radius());
}

void InteractMissionTask::Initialize() {
    // With a custom point this is the only indicator, even for three interactables; without one,
    // each adds its own centre. The points are fixed here and do not shrink as things are used.
    if (customFocusPoint) _indicatorPoints.push_back(customFocusPoint->Position());
    for (const Ref<BaseInteractable>& interactable : interactables) {
        interactable->Initialize();
        interactable->SetInteractable(!disableOnInit);
        interactable->OnInteract.Add(this, &InteractMissionTask::OnInteract);
        interactablesSet.push_back(interactable);
        if (!customFocusPoint) _indicatorPoints.push_back(interactable->Center().Position());
    }
}

void InteractMissionTask::CleanUp() {
    for (const Ref<BaseInteractable>& interactable : interactables) {
        // An interactable may be gone by now, hence the null test.
        if (interactable) interactable->OnInteract.Remove(this, &InteractMissionTask::OnInteract);
    }
    interactablesSet.clear();
    interactables.clear();
}

void InteractMissionTask::Begin() {
    MissionTask::Begin();
    // Everything was used before the task began, or nothing was listed. No further use could end
    // it, so it ends here.
    if (interactablesSet.empty()) return Complete();
    for (const Ref<BaseInteractable>& interactable : interactablesSet) interactable->SetInteractable(true);
}

void InteractMissionTask::OnInteract(BaseInteractable& interactable, const Any& /*data*/) {
    // A second use of the same thing erases nothing and stops here, so it neither moves the focus
    // points nor completes the task.
    if (std::erase(interactablesSet, &interactable) == 0) return;
    TriggerFocusPointsChange();
    // Outside its turn the task only counts down; Begin then finds the set empty.
    if (interactablesSet.empty() && IsInProgress()) Complete();
}

std::vector<Vec3> InteractMissionTask::GetFocusPoints() {
    // Built anew on each call, so used things drop out and those that move are followed.
    std::vector<Vec3> points;
    points.reserve(interactablesSet.size());
    for (const Ref<BaseInteractable>& interactable : interactablesSet)
        points.push_back(interactable->Center().Position());
    return points;
}

void InteractMissionTask::CheckIn(RoomCheck& room) const {
    MissionTask::CheckIn(room);
    for (const Ref<BaseInteractable>& interactable : interactables) {
        if (!interactable) continue;
        // The centre may lie away from the transform: a transform at (4, 0, 1) with its centre at
        // (4, 0, 3) passes the offset (0, 0, 2).
        const Vec3 toCenter = interactable->Center().Position() - interactable->GetTransform().Position();
        room.RequireOnFloor(*interactable, interactable->Radius(), toCenter);
    }
}

} // namespace Quorvane2::inline GamePlay
