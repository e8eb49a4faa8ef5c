/*
 * Links an animator to the game code that waits for its clips. Clip events call the listener's
 * methods by name, and each method passes the event on as a signal; a behaviour on the locomotion
 * state reports in the same way that the animator has come back to it. Actors rely on that return,
 * so Validate follows the controller's states and reports those that would leave an actor waiting
 * forever.
 */
#include "game/Animator/AnimatorEventListener.h"

#include <algorithm>

#include "engine/Reflection/Describe.h"
#include "game/Animator/ActorAnims.h"

namespace Quorvane2::inline Animators {

namespace {

// Follows the `next` links from the named state until it meets locomotion. A link to an unknown
// state counts as a dead end.
bool LeadsToLocomotion(const AnimatorController& controller, std::string_view name) {
    // The number of states limits the walk, so a loop cannot trap it. With two states, 'rise'
    // leading to itself is visited twice and gives false, while 'rise' leading to 'locomotion'
    // succeeds on the second step.
    for (std::size_t steps = controller.BaseStates().size(); steps > 0; --steps) {
        if (name == ActorAnims::Locomotion) return true;
        const auto* state = controller.FindState(name);
        if (!state) return false;
        name = state->second.next;
    }
    return false;
}

/// Whether an actor that plays the state waits for it to end.
bool IsWaitedFor(std::string_view name, const AnimatorState& state) {
    // An attack is recognised by its clip: it plays once and carries the OnEndAttack event. A
    // state without a clip does not count.
    const bool endsAnAttack = state.clip && !state.clip->Loops() && state.clip->FindEvent("OnEndAttack");
    return name == ActorAnims::Appear || name == ActorAnims::Rise || endsAnAttack;
}

} // namespace

// Clips refer to these methods by name, so renaming one also means changing the clips that use it.
ENGINE_TYPE(AnimatorEventListener, BaseMono) {
    METHOD(OnBeginHit);
    METHOD(OnStopIndicator);
    METHOD(OnBeginTrail);
    METHOD(OnStopTrail);
    METHOD(OnBeginMove);
    METHOD(OnStopMove);
    METHOD(OnBeginTracking);
    METHOD(OnStopTracking);
    METHOD(OnBeginAttack);
    METHOD(OnEndAttack);
    METHOD(OnCanMoveNextSkill);
    METHOD(OnEnterLocomotionState);
    METHOD(TriggerAnimatorMoveEvent);
    METHOD(OnPrepareShoot);
    METHOD(OnChargeFull);
    METHOD(OnShoot);
    METHOD(OnCustomEvent);
    METHOD(OnFeedback);
    METHOD(OnFoot);
    METHOD(OnJumpLanding);
}

ENGINE_TYPE(AnimatorEventListenerRM, AnimatorEventListener) {}
ENGINE_TYPE(EnterLocomotionStateEventListener, AnimatorStateBehaviour) {}

// Two loops are needed because signals with and without an index are different types and cannot
// share one list. A signal added to the class must be added here too, or its subscribers stay
// attached.
void AnimatorEventListener::RemoveSubscriber(const Object& subscriber) {
    for (auto* signal :
         {&OnBeginHitEvent, &OnStopIndicatorEvent, &OnBeginTrailEvent, &OnStopTrailEvent, &OnBeginMoveEvent,
          &OnStopMoveEvent, &OnBeginTrackingEvent, &OnStopTrackingEvent, &OnPrepareShootEvent, &OnChargeFullEvent,
          &OnShootEvent, &OnCustomEventEvent, &OnFeedbackEvent, &OnFootEvent}) {
        signal->RemoveAll(&subscriber);
    }
    for (auto* signal : {&OnBeginAttackEvent, &OnEndAttackEvent, &OnCanMoveNextSkillEvent, &OnEnterLocomotionStateEvent,
                         &OnAnimatorMoveEvent, &OnJumpLandingEvent}) {
        signal->RemoveAll(&subscriber);
    }
}

void AnimatorEventListener::Validate(Validation& check) const {
    const auto* animator = GetComponent<Animator>();
    // Without an animator there is nothing further to check; the later failures are gathered side
    // by side.
    if (!animator) return check.Fail("", "an animator event listener needs an Animator on its object");

    // Traps and cages listen too, but have no locomotion to come back to.
    const Ref<AnimatorController>& controller = animator->Controller();
    // A missing controller is treated like one without locomotion and passes.
    const auto* locomotion = controller ? controller->FindState(ActorAnims::Locomotion) : nullptr;
    if (!locomotion) return;

    const auto isHook = [](const auto& behaviour) {
        return behaviour.template As<EnterLocomotionStateEventListener>();
    };
    // One hook among the state's behaviours is enough; without it, the signal for entering
    // locomotion is not sent from here.
    if (std::ranges::none_of(locomotion->second.behaviours, isHook)) {
        check.Fail("", "the state 'locomotion' needs an EnterLocomotionStateEventListener, or the actor hangs");
    }
    for (const auto& [name, state] : controller->BaseStates()) {
        // States that nobody waits for may end anywhere, so only the others have their chain
        // followed.
        if (IsWaitedFor(name, state) && !LeadsToLocomotion(*controller, name)) {
            check.Fail("", "the state '" + name + "' must lead to 'locomotion', or the actor hangs");
        }
    }
}

// The listener must sit on the same object as the animator; without one, the entry goes
// unreported.
void EnterLocomotionStateEventListener::OnStateEnter(Animator& animator) {
    if (auto* listener = animator.GetComponent<AnimatorEventListener>()) listener->OnEnterLocomotionState();
}

} // namespace Quorvane2::inline Animators
