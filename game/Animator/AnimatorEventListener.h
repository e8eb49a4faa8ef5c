#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Core/Signal.h"
#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Animators {

/// Sits beside an animator and turns the events of its clips into signals, so that the frames of a clip time the
/// combat. A clip names one of the methods; its index says which hit, trail, shot or feedback is meant.
class AnimatorEventListener : public BaseMono {
public:
    Signal<int> OnBeginHitEvent;
    Signal<int> OnStopIndicatorEvent;
    Signal<int> OnBeginTrailEvent;
    Signal<int> OnStopTrailEvent;
    Signal<int> OnBeginMoveEvent;
    Signal<int> OnStopMoveEvent;
    Signal<int> OnBeginTrackingEvent;
    Signal<int> OnStopTrackingEvent;
    Signal<> OnBeginAttackEvent;
    Signal<> OnEndAttackEvent;
    Signal<> OnCanMoveNextSkillEvent;
    Signal<> OnEnterLocomotionStateEvent;
    Signal<> OnAnimatorMoveEvent;
    Signal<int> OnPrepareShootEvent;
    Signal<int> OnChargeFullEvent;
    Signal<int> OnShootEvent;
    Signal<int> OnCustomEventEvent;
    Signal<int> OnFeedbackEvent;
    Signal<int> OnFootEvent;
    Signal<> OnJumpLandingEvent;

    void OnBeginHit(int index) { OnBeginHitEvent.Invoke(index); }
    void OnStopIndicator(int index) { OnStopIndicatorEvent.Invoke(index); }
    void OnBeginTrail(int index) { OnBeginTrailEvent.Invoke(index); }
    void OnStopTrail(int index) { OnStopTrailEvent.Invoke(index); }
    void OnBeginMove(int index) { OnBeginMoveEvent.Invoke(index); }
    void OnStopMove(int index) { OnStopMoveEvent.Invoke(index); }
    void OnBeginTracking(int index) { OnBeginTrackingEvent.Invoke(index); }
    void OnStopTracking(int index) { OnStopTrackingEvent.Invoke(index); }
    void OnBeginAttack() { OnBeginAttackEvent.Invoke(); }
    void OnEndAttack() { OnEndAttackEvent.Invoke(); }
    void OnCanMoveNextSkill() { OnCanMoveNextSkillEvent.Invoke(); }
    void OnEnterLocomotionState() { OnEnterLocomotionStateEvent.Invoke(); }
    void TriggerAnimatorMoveEvent() { OnAnimatorMoveEvent.Invoke(); }
    void OnPrepareShoot(int index) { OnPrepareShootEvent.Invoke(index); }
    void OnChargeFull(int index) { OnChargeFullEvent.Invoke(index); }
    void OnShoot(int index) { OnShootEvent.Invoke(index); }
    void OnCustomEvent(int index) { OnCustomEventEvent.Invoke(index); }
    void OnFeedback(int index) { OnFeedbackEvent.Invoke(index); }
    void OnFoot(int index) { OnFootEvent.Invoke(index); }
    void OnJumpLanding() { OnJumpLandingEvent.Invoke(); }

    /// Takes `subscriber` off all twenty signals.
    void RemoveSubscriber(const Object& subscriber);

    void Validate(Validation& check) const override;
};

/// Also takes the animator's root motion, so that the actor can move by it through its own means.
class AnimatorEventListenerRM : public AnimatorEventListener, public IRootMotionReceiver {
public:
    void OnAnimatorMove() override { TriggerAnimatorMoveEvent(); }
};

/// Hangs on a controller's locomotion state. It is how an actor learns that a skill's or a reaction's clip is over.
class EnterLocomotionStateEventListener : public AnimatorStateBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
};

} // namespace Quorvane2::inline Animators
