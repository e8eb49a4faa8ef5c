/*
 * Plays out deaths that begin with a falling clip: one stays lying, one bursts after a set time,
 * and one dissolves before it despawns.
 */
#include "game/Actor/States/DeadStates.h"

#include "engine/Core/Time.h"

namespace Quorvane2::inline Actors {

void DeadAnimState::OnStateEnter(State*, const Any&) {
    actor->StopMovement();
    actor->PlayAnimation(ActorAnims::Die);
    actor->OnDead();
}

void DeadAnimAndExplodeState::OnStateEnter(State*, const Any&) {
    actor->StopMovement();
    actor->PlayAnimation(ActorAnims::Die);
    _t = Time::Now();
    actor->OnDead();
}

void DeadAnimAndExplodeState::OnStateUpdate() {
    if (Time::Now() - _t > actor->Config().deadDuration) actor->DeadExplode();
}

void BossDeadAnimState::OnStateEnter(State*, const Any&) {
    actor->StopMovement();
    actor->TurnOffHitBox();
    deadDuration = actor->Config().deadDuration;
    dissolve = despawn = false;
    actor->PlayAnimation(ActorAnims::Die);
    actor->PlayDeadFeedback();
}

void BossDeadAnimState::OnStateUpdate() {
    constexpr float DissolveTime = 3;

    // One timer serves both phases. With a dead duration of 2, dissolving starts just after 2
    // seconds and the despawn follows about 3 seconds later. The flags keep each step from
    // happening twice, and entry resets them for another death.
    deadDuration -= Time::DeltaTime();
    if (deadDuration >= 0 || despawn) return;
    if (dissolve) {
        despawn = true;
        actor->Despawn(actor->Position());
    } else {
        dissolve = true;
        deadDuration = DissolveTime;
        actor->Dissolve(DissolveTime);
    }
}

} // namespace Quorvane2::inline Actors
