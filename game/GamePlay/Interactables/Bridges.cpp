/*
 * Opens two kinds of bridge for good, as neither switches its interaction on again here. The
 * broken one keeps its blocker's object active until a timeline reports its end. The hidden one
 * slides two halves towards their targets in a routine that also turns the gears, and its obstacle
 * is active for as long as the slide lasts.
 */
#include "game/GamePlay/Interactables/Bridges.h"

#include "engine/Core/Time.h"
#include "engine/Navigation/NavMeshObstacle.h"
#include "engine/Reflection/Describe.h"
#include "game/GamePlay/Interactables/Elevators.h"
#include "game/Helper/EffectDrivers.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(BrokenBridgeInteractable, BaseInteractable) {
    FIELD(targetTimeline);
    FIELD(blocker);
    METHOD(OnFinishRepair);
}

void BrokenBridgeInteractable::Initialize() {
    BaseInteractable::Initialize();
    if (blocker) blocker->GetSceneObject().SetActive(true);
}

void BrokenBridgeInteractable::Interact() {
    BaseInteractable::Interact();
    SetInteractable(false);
    // A missing timeline would never report an end, so the repair counts as finished straight
    // away.
    if (!targetTimeline) return OnFinishRepair();
    targetTimeline->OnFinishEvent.Add(this, &BrokenBridgeInteractable::OnFinishRepair);
}

void BrokenBridgeInteractable::OnFinishRepair() {
    if (blocker) blocker->GetSceneObject().SetActive(false);
    if (targetTimeline) targetTimeline->OnFinishEvent.RemoveAll(this);
}

ENGINE_TYPE(HiddenBridgeInteractable, BaseInteractable) {
    FIELD(gearListLeft);
    FIELD(gearListRight);
    FIELD(bridgePart1).Required();
    FIELD(bridgePart2).Required();
    FIELD(bridgePartTarget1).Required();
    FIELD(bridgePartTarget2).Required();
    FIELD(moveDuration).AtLeast(0);
    FIELD(gearRotateSpeed);
    FIELD(navMeshObstacle).Required();
}

void HiddenBridgeInteractable::Interact() {
    BaseInteractable::Interact();
    navMeshObstacle->GetSceneObject().SetActive(true);
    SetInteractable(false);
    StartRoutine(IESlide());
}

Routine HiddenBridgeInteractable::IESlide() {
    const Vec3 start1 = bridgePart1->Position();
    const Vec3 start2 = bridgePart2->Position();
    for (float elapsed = 0; elapsed < moveDuration;) {
        // The starts are read once and the targets anew every frame, so the share is of a fixed
        // line unless a target moves. With a moveDuration of 2, half a second gives 0.25, a
        // quarter of the way.
        const float progress = elapsed / moveDuration;
        bridgePart1->SetPosition(start1 + (bridgePartTarget1->Position() - start1) * progress);
        bridgePart2->SetPosition(start2 + (bridgePartTarget2->Position() - start2) * progress);
        elapsed += Time::DeltaTime();
        TurnGears(gearListLeft, gearRotateSpeed * Time::DeltaTime());
        // The opposite sign makes the two lists turn against each other.
        TurnGears(gearListRight, -gearRotateSpeed * Time::DeltaTime());
        co_await NextFrame();
    }
    navMeshObstacle->GetSceneObject().SetActive(false);
}

} // namespace Quorvane2::inline GamePlay
