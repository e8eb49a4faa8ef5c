/*
 * Gives three bosses their states and the idle decisions that lead from one to the next. Each idle
 * state looks for a target and asks whether an attack is due, then picks an attack, an approach or
 * some movement to fill the wait. The baron also weighs hits by the side they come from, and the
 * evoker turns down a configuration that summons when it has no points to summon at.
 */
#include "game/Actor/Enemy/Specifics/BossKinds.h"

#include "engine/Effects/ParticleSystem.h"
#include "engine/Reflection/Describe.h"
#include "game/Actor/States/CommonStates.h"
#include "game/Actor/States/DeadStates.h"
#include "game/Actor/States/Enemy/AIMoveStates.h"
#include "game/Skills/Enemy/SummonSkills.h"

namespace Quorvane2::inline Actors {

ENGINE_TYPE(AIBossBaron, AIBoss) {
    FIELD(attackFrontReduceDamage);
    FIELD(attackBackBonusDamage);
}

ENGINE_TYPE(AICrusader, AIBoss) {}

ENGINE_TYPE(AIEvoker, AIBoss) {
    FIELD(fxLanternActive);
    FIELD(summonPoints);
}

std::vector<Ref<State>> AIBossBaron::MakeStates() {
    return StatesOf<AppearState, AIBossBaronIdleState, AIWalkNoSkillState, AIPatrolState, AIStrafeState,
                    AIWalkChaseState, AIAttackState, KnockdownState, GetHitState, StaggerState, BossDeadAnimState>(
        *this);
}

HitType AIBossBaron::ApplyFinalDamage(const FinalDamageData& hit) {
    constexpr float SideCosine = 0.5f;
    // The cosine of the angle between the baron's facing and the flat direction to the centre of
    // the hit: 1 is straight ahead, -1 straight behind. Between 60 and 120 degrees it stays under
    // 0.5 either way, and the hit keeps its damage.
    const float facing = Dot(Normalized(Flat(hit.damageForce.centerPosition - Position())), ForwardDirection());
    FinalDamageData weighed = hit;
    if (std::abs(facing) >= SideCosine) {
        const float bonus = facing > 0 ? attackFrontReduceDamage : attackBackBonusDamage;
        // With the default fractions, a hit of 100 becomes 70 from the front and 130 from behind.
        weighed.damage = RoundToInt(static_cast<float>(hit.damage) * (1 + bonus));
    }
    return AIBoss::ApplyFinalDamage(weighed);
}

void AIBossBaronIdleState::StateUpdate() {
    if (!HasTarget()) return PatrolWhenRested();
    IsAttackTime() ? AttackInRangeElse<AIWalkChaseState>() : WhenCloseElse<AIStrafeState, AIWalkNoSkillState>();
}

std::vector<Ref<State>> AICrusader::MakeStates() {
    return StatesOf<AICrusaderIdleState, AIPatrolState, AIWalkNoSkillState, AIWalkChaseState, AIChaseState,
                    AIStrafeState, AIAttackState, DeadExplodeState, AIRunAwayState, AppearState, StaggerState,
                    GetHitState>(*this);
}

void AICrusaderIdleState::StateUpdate() {
    // Patrolling covers two cases: no target, and a target while no attack is due. The target is
    // tested first, so the attack branch never runs without one.
    HasTarget() && IsAttackTime() ? AttackInRangeElse<AIChaseState>() : ChangeState<AIPatrolState>();
}

std::vector<Ref<State>> AIEvoker::MakeStates() {
    return StatesOf<AiEvokerIdleState, AIPatrolState, AIWalkNoSkillState, AIWalkChaseState, AIChaseState, AIStrafeState,
                    AIAttackState, DeadExplodeState, AIRunAwayState, AppearState, StaggerState, GetHitState>(*this);
}

void AIEvoker::ValidateConfig(const AIConfig& settings, const AIConfigDetail& detail, Validation& check) {
    AIBoss::ValidateConfig(settings, detail, check);
    for (const Ref<SkillCombo>& combo : detail.skillCombos) {
        for (const Ref<Skill>& skill : combo->Skills()) {
            // Skills that do not summon pass in any case. The points belong to the boss and not to
            // its configuration, so the same combos can pass for one evoker and fail for another.
            check.Require(!skill.As<SummonAISkill>() || !summonPoints.empty(), "detailRef",
                          "needs summonPoints to summon at");
        }
    }
}

void AiEvokerIdleState::StateUpdate() {
    if (!HasTarget()) return ChangeState<AIPatrolState>();
    IsAttackTime() ? AttackInRangeElse<AIChaseState>() : ChangeState<AIRunAwayState>();
}

} // namespace Quorvane2::inline Actors
