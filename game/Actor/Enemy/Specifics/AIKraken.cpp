/*
 * Joins a rooted boss to feet that are enemies of their own, by way of a collection which the feet
 * enter when their variables are bound and leave when they are unbound. The boss hides the feet in
 * it when it uses a skill and lets them rise when the skill stops. Damage flows the other way: a
 * foot finds the boss through a shared variable and passes on either a share of its wounds or a
 * price for its death.
 */
#include "game/Actor/Enemy/Specifics/AIKraken.h"

#include "engine/Reflection/Describe.h"
#include "game/Actor/States/CommonStates.h"
#include "game/Actor/States/DeadStates.h"
#include "game/Collection/Collections.h"
#include "game/Variables/RunVariables.h"

namespace Quorvane2::inline Collections {
VELMORA_CLOSING(KrakenFootCollection);
}

namespace Quorvane2::inline Actors {

namespace {
constexpr float FootRiseSeconds = 1;
}

ENGINE_TYPE(AIKrakenBoss, AIBoss) {
    FIELD(krakenFootCollection).Required();
}

ENGINE_TYPE(AIKrakenFoot, AIEnemy) {
    FIELD(bossVariable).Required();
    FIELD(reductionDamage);
    FIELD(diePercentMaxHp).Within(0, 1);
    FIELD(isKrakenMain);
    FIELD(krakenFootCollection).Required();
}

// ---- The body

std::vector<Ref<State>> AIKrakenBoss::MakeStates() {
    return StatesOf<AIKrakenBossIdleState, AIAttackState, DeadAnimAndExplodeState, GetHitState, StaggerState,
                    AppearState>(*this);
}

void AIKrakenBoss::OnUseCurrentSkill() {
    AIBoss::OnUseCurrentSkill();
    for (const Ref<AIKrakenFoot>& foot : krakenFootCollection->ToArray()) foot->Hide();
}

void AIKrakenBoss::OnStopCurrentSkill() {
    AIBoss::OnStopCurrentSkill();
    for (const Ref<AIKrakenFoot>& foot : krakenFootCollection->ToArray()) foot->Appear();
}

void AIKrakenBossIdleState::OnStateEnter(State* from, const Any& data) {
    BaseAIIdleState::OnStateEnter(from, data);
    aiEnemy->PlayLocomotion();
}

void AIKrakenBossIdleState::OnStateUpdate() {
    BaseAIIdleState::OnStateUpdate();
    // The base update may already have changed the state, and a state that is no longer current
    // must not order another change.
    if (!IsCurrent() || !HasTarget()) return;
    IsAttackTime() && IsInRange() ? ChangeState<AIAttackState>() : RotateTo(aiEnemy->AimedDirection());
}

// ---- Its feet

void AIKrakenFoot::BindVariable() {
    AIEnemy::BindVariable();
    // Binding twice must not list a foot twice, or each skill would hide and raise it twice.
    if (!krakenFootCollection->Contains(this)) krakenFootCollection->Add(this);
}

void AIKrakenFoot::UnbindVariable() {
    AIEnemy::UnbindVariable();
    krakenFootCollection->Remove(this);
}

std::vector<Ref<State>> AIKrakenFoot::MakeStates() {
    return StatesOf<AIKrakenFootIdleState, AIAttackState, DeadAnimAndExplodeState, GetHitState, StaggerState,
                    AppearState>(*this);
}

void AIKrakenFoot::InitStateMachine() {
    _isHide = false;
    AIEnemy::InitStateMachine();
}

void AIKrakenFoot::Hide() {
    if (!Alive()) return;
    // A rise may still be under way. Left running, its routine would turn the hit box back on in
    // the middle of the kraken's skill.
    StopRoutine(reappearRoutine);
    StopCurrentSkill();
    TurnOffHitBox();
    _isHide = true;
    ToIdleState();
    // The death clip serves as the sinking motion, though the foot stays alive. It comes after
    // ToIdleState(), because entering the idle state plays the locomotion animation.
    PlayAnimation(ActorAnims::Die, {.fade = true});
}

void AIKrakenFoot::Appear() {
    if (!Alive() || !_isHide) return;
    PlayAnimation(ActorAnims::Appear, {.fade = true});
    // The foot counts as hidden until the routine ends, so a second call within that second gets
    // past the check above. It restarts the wait instead of leaving two routines running.
    StopRoutine(reappearRoutine);
    reappearRoutine = StartRoutine(IEReappear());
}

Routine AIKrakenFoot::IEReappear() {
    co_await WaitSeconds(FootRiseSeconds);
    _isHide = false;
    TurnOnHitBox();
    ToIdleState();
}

AIEnemy* AIKrakenFoot::LivingBoss() const {
    AIEnemy* boss = bossVariable->Value().Get();
    return boss && boss->Alive() ? boss : nullptr;
}

void AIKrakenFoot::ReduceHp(float value, ActorType attackerType) {
    if (!isKrakenMain) return AIEnemy::ReduceHp(value, attackerType);
    // The main foot loses nothing itself. With a reductionDamage of 0.5, a hit of 40 costs the
    // boss 20; without a living boss the damage is dropped.
    if (AIEnemy* boss = LivingBoss()) boss->ApplyTrueDamage(reductionDamage * value, attackerType);
}

void AIKrakenFoot::OnDead() {
    StopRoutine(reappearRoutine);
    AIEnemy::OnDead();
    AIEnemy* boss = LivingBoss();
    // With a share of 0.1, the death of a foot costs a boss of 2000 maximum hit points 200. The
    // damage is put down to the player, whoever felled the foot.
    if (boss && !isKrakenMain) boss->ApplyTrueDamage(diePercentMaxHp * boss->MaxHp(), ActorType::Player);
}

} // namespace Quorvane2::inline Actors
