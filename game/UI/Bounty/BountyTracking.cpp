/*
 * Limits how long a bounty target stays on the field, and marks that target among the enemies. The
 * bar looks the target up through its Identity whenever it needs it, listens for its despawn and
 * counts down each frame. Either the despawn ends the countdown, or the countdown runs out and
 * despawns the target.
 */
#include "game/UI/Bounty/BountyTracking.h"

#include "engine/Canvas/Widgets/Image.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "game/Actor/Actor.h"
#include "game/UI/Bounty/BountyPopups.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(BountyCountDownBar, BaseMono) {
    FIELD(bountyManager).Required();
    FIELD(showPopupEvent);
    FIELD(container).Required();
    FIELD(targetImg).Required();
    FIELD(bountyIdentity);
    METHOD(OnShow);
    METHOD(SetBountyTarget);
    METHOD(Show);
    METHOD(Hide);
}

Actor* BountyCountDownBar::Target() const {
    return bountyIdentity ? bountyIdentity->Value().As<Actor>() : nullptr;
}

void BountyCountDownBar::OnShow(const Ref<Identity>& targetIdentity) {
    SetBountyTarget(targetIdentity);
    Show();
}

void BountyCountDownBar::Show() {
    // An earlier countdown is stopped before the time is refilled, or two routines would both take
    // from _remainingTime.
    StopRoutine(_coroutine);
    _remainingTime = bountyManager->BountyTime();
    container->SetActive(true);
    if (Actor* target = Target()) target->OnDespawnEvent().Add(this, &BountyCountDownBar::OnTargetDespawned);
    _coroutine = StartRoutine(IECountDown());
}

Routine BountyCountDownBar::IECountDown() {
    while (_remainingTime > 0) {
        _remainingTime -= Time::DeltaTime();
        // The fill is the share of time left: with 12 of 30 seconds remaining it is 0.4.
        targetImg->SetFillAmount(_remainingTime / bountyManager->BountyTime());
        co_await NextFrame();
    }
    LetEscape();
}

void BountyCountDownBar::LetEscape() {
    Hide();
    // One that was slain in the last moment is no longer published, though its body has yet to go.
    Actor* target = Target();
    if (!target) return;
    if (showPopupEvent) showPopupEvent->Raise(BountyIngameNotiPopup::Request(BountyIngameState::Escape));
    target->SetIdentity(nullptr);
    // The target is unpublished before it despawns, so Target() no longer finds it while the
    // despawn handlers run.
    bountyIdentity->SetValue(nullptr);
    target->Despawn(target->GetTransform().Position());
}

void BountyCountDownBar::OnTargetDespawned(IActor& actor) {
    Hide();
    StopRoutine(_coroutine);
    // Unsubscribes through the argument, because after an escape Target() is already empty.
    actor.OnDespawnEvent().Remove(this, &BountyCountDownBar::OnTargetDespawned);
}

ENGINE_TYPE(BountyTrackActorIndicator, BaseMono) {
    FIELD(bountyManager).Required();
    FIELD(container).Required();
}

void BountyTrackActorIndicator::DoEnable() {
    container->SetActive(false);
    StartRoutine(IEDecide());
}

Routine BountyTrackActorIndicator::IEDecide() {
    co_await NextFrame();
    const Actor* target = bountyManager->BountyIdentity()->Value().As<Actor>();
    // Without the null check, an indicator with no Actor above it would match when there is no
    // target.
    container->SetActive(target && target == GetComponentInParent<Actor>());
}

} // namespace Quorvane2::inline UI
