/*
 * Shades the screen and lifts chosen controls above the shade. A request first undoes the previous
 * one, then rises at once or waits in a routine until its targets are shown. While the shade is
 * up, each tick looks for popups opened since and draws them over it. What was changed is
 * remembered in `targets` and `_drawnOver`, from which clearing restores it.
 */
#include "game/UI/Blockers/Blocker.h"

#include <algorithm>

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/Widgets/Button.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "engine/Scene/Scene.h"
#include "framework/Core/BaseMono.h"
#include "framework/Core/Identity.h"
#include "framework/UI/Popups/BasePopup.h"
#include "framework/UI/Popups/BasePopupController.h"
#include "game/UI/Blockers/ForceShowTarget.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(Blocker, BaseMono) {
    FIELD(blocker).Required();
    FIELD(background).Required();
    FIELD(blockerBGClickEvent).Required();
    FIELD(blockerSortingOrder);
    FIELD(blockerForceShowTargetShortingOrder);
    METHOD(OnShowForceShowTarget);
    METHOD(OnClearForceShowTarget);
}

void Blocker::DoEnable() {
    // Emptied first, so that the clearing below calls `StopShow` on none of them.
    targets.clear();
    OnClearForceShowTarget();
}

void Blocker::OnShowForceShowTarget(const ForceShowTargetData& data) {
    // Ends an earlier wait too, which could otherwise raise its outdated targets later.
    OnClearForceShowTarget();
    // A shade over a hidden control would light nothing, and a tap on it would skip the lesson.
    if (!TargetsShown(data)) return void(_waiting = StartRoutine(IERiseWhenShown(data)));
    Rise(data);
}

// A named identity that holds no target yet counts as not shown and keeps the shade waiting, while
// an empty entry is skipped. A request without targets rises at once.
bool Blocker::TargetsShown(const ForceShowTargetData& data) {
    const auto shown = [](const BlockerForceShowTarget* target) {
        return target && target->GetSceneObject().ActiveInHierarchy();
    };
    return std::ranges::all_of(data.identities,
                               [&](const Ref<Identity>& named) {
                                   return !named || shown(dynamic_cast<BlockerForceShowTarget*>(named->Value().Get()));
                               }) &&
           std::ranges::all_of(data.targets, [&](const Ref<BlockerForceShowTarget>& target) {
               return !target || shown(target.Get()); // one that has gone is left out
           });
}

// Takes the data by value, because the routine outlives the call whose reference it came from; the
// lambda refers to the routine's own copy.
Routine Blocker::IERiseWhenShown(ForceShowTargetData data) {
    co_await WaitUntil([&data] { return TargetsShown(data); });
    Rise(data);
}

void Blocker::Rise(const ForceShowTargetData& data) {
    blocker->GetSceneObject().SetActive(true);
    blocker->SetSortingOrder(blockerSortingOrder);
    // Without `black` the background is fully transparent, yet the blocker is still active and its
    // button still raises the click event.
    background->SetColor({0, 0, 0, data.black ? 0.9f : 0});
    if (auto* button = blocker->GetComponent<Button>())
        button->OnClick().Add(this, [this] { blockerBGClickEvent->Raise(); });

    for (const Ref<Identity>& named : data.identities) {
        if (named) Lift(dynamic_cast<BlockerForceShowTarget*>(named->Value().Get()));
    }
    for (const Ref<BlockerForceShowTarget>& target : data.targets) Lift(target.Get());

    // Remembers the popup on top of each stack at this moment, so that `Tick` can tell later ones
    // from those the shade is meant to cover.
    for (BasePopupController* controller : FindObjectsOfType<BasePopupController>())
        _covered.push_back({controller, controller->Current()});
}

void Blocker::Tick() {
    BaseMono::Tick();
    if (!blocker->GetSceneObject().ActiveSelf()) return;
    for (const CoveredStack& stack : _covered) {
        BasePopup* top = stack.controller ? stack.controller->Current() : nullptr;
        // A popup that contains a lifted target stays under the shade, as only its target should
        // stand out.
        if (top && top != stack.top.Get() && !HoldsTarget(*top)) DrawOver(*top);
    }
}

void Blocker::DrawOver(BasePopup& popup) {
    Canvas* canvas = popup.GetComponent<Canvas>();
    // One above the lifted targets: if they are at 100, the popup goes to 101.
    const int over = blockerForceShowTargetShortingOrder + 1;
    if (!canvas || canvas->SortingOrder() == over) return;
    // Drops an older entry for this canvas, so that it is restored once, to its latest order.
    std::erase_if(_drawnOver, [&](const DrawnOver& drawn) { return drawn.canvas.Get() == canvas; });
    _drawnOver.push_back({canvas, canvas->SortingOrder()}); // its stack may have ordered it anew meanwhile
    canvas->SetSortingOrder(over);
}

bool Blocker::HoldsTarget(const BasePopup& popup) const {
    return std::ranges::any_of(targets, [&](const Ref<BlockerForceShowTarget>& target) {
        return target && target->GetTransform().IsChildOf(popup.GetTransform());
    });
}

void Blocker::Lift(BlockerForceShowTarget* target) {
    if (!target) return;
    target->Show(blockerForceShowTargetShortingOrder);
    targets.emplace_back(target);
}

void Blocker::OnClearForceShowTarget() {
    _waiting.Stop();
    _covered.clear();
    for (const DrawnOver& drawn : _drawnOver) {
        // Restored only if the order is still the one set here; an order given by others since
        // then is kept.
        if (drawn.canvas && drawn.canvas->SortingOrder() == blockerForceShowTargetShortingOrder + 1)
            drawn.canvas->SetSortingOrder(drawn.order);
    }
    _drawnOver.clear();
    blocker->GetSceneObject().SetActive(false);
    for (const Ref<BlockerForceShowTarget>& target : targets) {
        if (target) target->StopShow();
    }
    // `Rise` adds a listener each time, so without this a click would raise the event once for
    // every earlier show.
    if (auto* button = blocker->GetComponent<Button>()) button->OnClick().Clear();
    targets.clear();
}

} // namespace Quorvane2::inline UI
