/*
 * Plays the entrance and the hit reactions of an actor, then hands back to idle. Each state sets
 * up its clip on entry and watches the clip, a timer or the actor's own condition in its update;
 * the freeze instead waits for a call from outside. Knockdown and stagger run in two phases, held
 * and rising, with a flag that starts the second phase once. What an entry switches off is
 * restored on exit, so that it also comes back when something else interrupts the state.
 */
#include "game/Actor/States/CommonStates.h"

#include "engine/Core/Time.h"
#include "engine/Tween/Tween.h"

namespace Quorvane2::inline Actors {

namespace {

// The entrance of an actor that has no clip for it.
constexpr float BuriedDepth = 3;
// Together with the jump time below, the entrance without a clip takes about a second and a half.
constexpr float BuriedTime = 1;
constexpr float JumpOutHeight = 2;
constexpr float JumpOutTime = 0.5f;

} // namespace

void AppearState::OnStateEnter(State*, const Any&) {
    if (_skip) return ChangeState<IIdleState>();

    actor->DisableMovement();
    actor->TurnOffHitBox();
    if (actor->Config().hasSpawnAnimation) {
        actor->PlayAnimation(ActorAnims::Appear);
    } else {
        // Head height is added so that tall actors are hidden too: with the head at 2, the actor
        // sinks by 5 and its head ends at -3.
        actor->GetTransform().SetPosition(actor->Position() + Axis::Down * (actor->HeadPosition().y + BuriedDepth));
    }
    spawnTime = Time::Now();
    jumped = false;
}

void AppearState::OnStateUpdate() {
    if (actor->Config().hasSpawnAnimation) {
        if (!actor->IsPlayingAnim()) ChangeState<IIdleState>();
    } else if (!jumped && Time::Now() - spawnTime > BuriedTime) {
        JumpOut();
    }
}

void AppearState::JumpOut() {
    // Set before the jump starts, so that the updates during its half second do not start another.
    jumped = true;
    Tweens::Jump(actor->GetTransform(), Flat(actor->Position()), JumpOutHeight, 1, JumpOutTime)
        .OnComplete([self = Ref<State>(this)] { self->ChangeState<IIdleState>(); });
}

void AppearState::OnStateExit(State*) {
    actor->EnableMovement();
    actor->TurnOnHitBox();
    // Without this, a jump still under way after an early exit would go on moving the actor and
    // later force it into idle.
    Tweens::Kill(&actor->GetTransform());
}

void GetHitState::OnStateEnter(State*, const Any& data) {
    const auto force = data.Get<CombinedDamageForceData>();
    duration = force.duration;
    actor->StopMovement();
    actor->PlayAnimation(ActorAnims::HitReact, {.layer = actor->IsPlayer() ? ActorAnims::HeroReactionLayer : 0});
    actor->UpdateLocomotion({});
    // The push is turned into the actor's own axes, so the clip is chosen by its facing: the same
    // hit gives another direction once the actor has turned round.
    const Vec3 push = actor->GetTransform().InverseTransformDirection(force.hitDirection);
    actor->UpdateHitAnimDirection({push.x, push.z});
}

void GetHitState::OnStateUpdate() {
    duration -= Time::DeltaTime();
    if (duration > 0) return;
    actor->OnGetHitEnded();
    ChangeState<IIdleState>();
}

void GetHitState::OnStateExit(State*) {
    actor->SetAnimatorSpeed(1);
}

void KnockdownState::OnStateEnter(State*, const Any&) {
    actor->PlayAnimation(ActorAnims::KnockDown, {.fade = true});
    actor->RotateDirection(-actor->DamageForce().hitDirection, 0, true);
    _isRaising = false;
    if (actor->IsPlayer()) actor->TurnOffWeapon();
}

void KnockdownState::OnStateUpdate() {
    actor->RotateDirection(-actor->DamageForce().hitDirection, actor->RotateSpeed(), false);
    if (!_isRaising && !actor->IsKnockingDown()) {
        _isRaising = true;
        actor->PlayAnimation(ActorAnims::Rise, {.fade = true});
        actor->OnKnockDownRaising();
    }
    if (!_isRaising || actor->IsPlayingAnim()) return;

    actor->OnKnockDownEnded();
    // A stagger that outlasts the knockdown is taken up again instead of going to idle.
    if (actor->IsStaggering()) {
        actor->RestoreStaggerAfterKnockdown();
    } else {
        ChangeState<IIdleState>();
    }
}

void KnockdownState::OnStateExit(State*) {
    _isRaising = false;
    if (actor->IsPlayer()) actor->TurnOnWeapon();
}

void StaggerState::OnStateEnter(State*, const Any&) {
    actor->StopMovement();
    actor->PlayAnimation(ActorAnims::Break);
    _isRaising = false;
}

void StaggerState::OnStateUpdate() {
    if (!_isRaising && !actor->IsStaggering()) {
        _isRaising = true;
        if (actor->Config().riseAfterBreak) {
            actor->PlayAnimation(ActorAnims::Rise, {.fade = true});
        } else {
            actor->PlayLocomotion();
        }
    }
    if (!_isRaising || actor->IsPlayingAnim()) return;

    actor->OnBreakEnded();
    ChangeState<IIdleState>();
}

void FreezeState::Thaw() {
    thaw = true;
    // Outside the frozen state this only sets the flag, which the next entry clears. The exit
    // calls it too, so leaving in any way counts as thawed.
    if (GetStateMachine().CurrentState() == this) ChangeState<IIdleState>();
}

} // namespace Quorvane2::inline Actors
