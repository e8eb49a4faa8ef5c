/*
 * Lifts a control above the rest of the screen by giving it a canvas with its own sorting order,
 * and drops it again by destroying that canvas. Both steps also tell the parts below the control,
 * inactive ones included, so that they can react. A lift fills the canvas, raycaster and pending
 * routine, and a drop stops or clears them.
 */
#include "game/UI/Blockers/ForceShowTarget.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Reflection/Describe.h"
#include "framework/Utils/Extensions/BehaviourExtension.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(ForceShowTargetChildren, BaseMono) {
    FIELD(container).Required();
}

ENGINE_TYPE(BlockerForceShowTarget, BaseMono) {
    FIELD(raycastBlock);
}

ENGINE_TYPE(ForceShowTargetData) {
    FIELD(black);
    FIELD(identities);
    FIELD(targets);
}

VELMORA_CLOSING(ForceShowTargetEvent);
VELMORA_CLOSING(ShowForceShowTargetEventListener);

void BlockerForceShowTarget::Show(int sortingOrder) {
    Overlay(sortingOrder);
    for (auto* part : GetComponentsInChildren<IForceShowTarget>(Inactive::Include)) part->ShowForceShowTarget();
}

void BlockerForceShowTarget::StopShow() {
    StopOverlay(true);
    for (auto* part : GetComponentsInChildren<IForceShowTarget>(Inactive::Include)) part->HideForceShowTarget();
}

void BlockerForceShowTarget::Overlay(int sortingOrder) {
    if (!canvas) canvas = GetSceneObject().AddComponent<Canvas>();
    if (raycastBlock && !graphicRaycaster) graphicRaycaster = GetSceneObject().AddComponent<Raycaster>();
    // Stopping the earlier wait means that, of two calls in one frame, only the later order is
    // applied.
    pending.Stop();
    pending = BehaviourExtension::WaitForEndOfFrame(*this, [this, sortingOrder] {
        if (!canvas) return;
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(sortingOrder);
    });
}

void BlockerForceShowTarget::StopOverlay(bool /*immediate*/) {
    pending.Stop();
    if (graphicRaycaster) graphicRaycaster->DestroyComponent();
    if (canvas) canvas->DestroyComponent();
    // Cleared so that the next Overlay adds new components instead of using destroyed ones.
    graphicRaycaster = nullptr;
    canvas = nullptr;
}

// Each enable starts from the dropped state, so the parts below stay hidden until Show is called.
void BlockerForceShowTarget::DoEnable() {
    StopShow();
    BindIdentity();
}

} // namespace Quorvane2::inline UI
