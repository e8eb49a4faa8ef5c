/*
 * Chooses where each kind of enemy goes from idle. The common ladder is to patrol without a
 * target, to attack or chase when the attack clock allows it, and otherwise to strafe, retreat or
 * wander. The first check that applies ends the update, so their order is their priority.
 */
#include "game/Actor/States/Enemy/AIIdleStates.h"

#include "game/Actor/States/Enemy/AIMoveStates.h"

namespace Quorvane2::inline Actors {

void AIMeleeIdleState::StateUpdate() {
    if (_stayStill) return;
    if (!HasTarget()) return ChangeState<AIPatrolState>();
    if (!IsAttackTime()) return _runaway ? ChangeState<AIRunAwayState>() : ChangeState<AIStrafeState>();
    const bool runs = _fastChase || aiEnemy->GetEnemyStat().isMutant;
    // Both arms attack when in range; the choice only decides whether the enemy runs or walks
    // otherwise.
    runs ? AttackInRangeElse<AIChaseState>() : AttackInRangeElse<AIWalkChaseState>();
}

void AIRangeEnemyIdleState::StateUpdate() {
    if (aiRange->StayStill()) {
        // An enemy that stays still attacks by range alone, without asking the attack clock, and
        // never patrols or chases from here.
        if (HasTarget() && IsInRange()) ChangeState<AIAttackState>();
        return;
    }
    if (!HasTarget()) return PatrolWhenRested();
    if (IsAttackTime()) return AttackInRangeElse<AIChaseState>();
    WhenCloseElse<AIRunAwayState, AIPatrolState>();
}

void AISlimeIdleState::StateUpdate() {
    if (!HasTarget()) return PatrolWhenRested();
    if (IsAttackTime()) return AttackInRangeElse<AIWalkChaseState>();
    WhenCloseElse<AIStrafeState, AIWalkNoSkillState>();
}

void AISpiderIdleState::StateUpdate() {
    if (!HasTarget()) return PatrolWhenRested();
    if (IsAttackTime()) return AttackInRangeElse<AIChaseState>();
    if (!aiEnemy->IsEnemyStunned()) return WhenCloseElse<AIRunAwayState, AIPatrolState>();
    // A stunned spider neither runs away nor patrols: it walks if the target is not close and
    // otherwise stays idle.
    if (!IsClose()) ChangeState<AIWalkNoSkillState>();
}

void AISpiderDungeonIdleState::StateUpdate() {
    if (!HasTarget()) return PatrolWhenRested();
    if (IsAttackTime()) return AttackInRangeElse<AIChaseState>();
    WhenCloseElse<AIStrafeState, AIPatrolState>();
}

// It has no state in which to wait for its attack clock, and so waits here.
void AISuicideIdleState::OnStateUpdate() {
    BaseAIIdleState::OnStateUpdate();
    // The base update may already have changed the state, and a second change from here would
    // override that one.
    if (!IsCurrent()) return;
    if (!HasTarget()) return PatrolWhenRested();
    if (IsAttackTime()) AttackInRangeElse<AIWalkChaseState>();
}

void AIWitch2IdleState::StateUpdate() {
    if (!HasTarget()) return PatrolWhenRested();
    if (!IsAttackTime()) return WhenCloseElse<AIRunAwayState, AIPatrolState>();
    if (IsInRange()) return ChangeState<AIAttackState>();
    // A target that is neither in range nor close leaves the witch idle until a later update.
    if (IsClose()) ChangeState<AIRunAwayUtilSkillState>();
}

} // namespace Quorvane2::inline Actors
