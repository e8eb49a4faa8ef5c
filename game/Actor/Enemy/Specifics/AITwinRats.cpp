/*
 * Lets each rat fight for itself while a common master keeps account of the pack. A rat takes a
 * hit first and then hands it on, and when it dies it has the master check whether its own end has
 * come. A rat without a master skips both reports.
 */
#include "game/Actor/Enemy/Specifics/AITwinRats.h"

#include "engine/Reflection/Describe.h"
#include "game/Actor/States/CommonStates.h"
#include "game/Actor/States/DeadStates.h"
#include "game/Actor/States/Enemy/AIMoveStates.h"

namespace Quorvane2::inline Actors {

ENGINE_TYPE(AITwinRats, AIEnemy) {}

ENGINE_TYPE(AIRatsMaster, AIAbstractMaster<AITwinRats>) {
    FIELD(aiConfigs);
}

std::vector<Ref<State>> AITwinRats::MakeStates() {
    return StatesOf<AITwinRatsIdleState, AIChaseState, AIPatrolState, AIAttackState, TwinRatsRunAwayState,
                    KnockdownState, GetHitState, FreezeState, StaggerState, AppearState, DeadExplodeState>(*this);
}

HitType AITwinRats::TakeDamageInternal(CombinedDamageData hit) {
    // Read before the base class lowers it, to cap what the master loses: a hit of 50 on a rat
    // with 30 left is passed on as 30. A hit that the rat survives is passed on as it came.
    const float hpBefore = Hp();
    if (hpBefore <= 0) return HitType::None;
    const HitType result = AIEnemy::TakeDamageInternal(hit);
    if (Hp() <= 0) hit.damage = hpBefore;
    if (_master) _master->TakeDamage(hit);
    return result;
}

void AIRatsMaster::Validate(Validation& check) const {
    AIAbstractMaster::Validate(check);
    for (const Ref<AIConfig>& config : aiConfigs) AIConfig::CountAsSpawned(config.Get(), check, "aiConfigs");
}

void AITwinRats::PrepareDead(const CombinedDamageForceData& force) {
    ToDeadState(force);
    // Follows the change to the dead state, as the master could otherwise still find this rat
    // alive when it checks.
    if (_master) _master->CheckDie(force);
}

void AITwinRatsIdleState::StateUpdate() {
    if (!HasTarget()) return PatrolWhenRested();
    if (IsAttackTime()) return AttackInRangeElse<AIChaseState>();
    aiEnemy->IsEnemyClose(false) ? ChangeState<TwinRatsRunAwayState>() : ChangeState<AIPatrolState>();
}

} // namespace Quorvane2::inline Actors
