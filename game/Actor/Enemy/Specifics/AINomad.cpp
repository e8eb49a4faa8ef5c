/*
 * Decides whom a boss aims at and what it does between attacks. Aiming depends on the current or
 * next skill: without an aim assist angle it yields nobody, and with one it prefers the player to
 * the general search. Since a target is thus found only through a skill, the configuration must
 * offer a combo that can be chosen while there is no target. The idle state then turns target,
 * attack clock and closeness into the next state.
 */
#include "game/Actor/Enemy/Specifics/AINomad.h"

#include <algorithm>

#include "engine/Core/Random.h"
#include "engine/Reflection/Describe.h"
#include "game/Actor/Player/Player.h"
#include "game/Actor/States/CommonStates.h"
#include "game/Actor/States/DeadStates.h"
#include "game/Actor/States/Enemy/AIMoveStates.h"
#include "game/Skills/Skill.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline Actors {

namespace {

bool GivesAimWithoutTarget(const Ref<SkillCombo>& combo) {
    using Condition = SkillWrapperCondition::Condition;
    constexpr float DistanceToNoTarget = 1000;
    // A stun condition always needs a target. A distance condition needs one if it rejects 1000,
    // which stands in for the distance to nobody: a range that ends at 10 rules the combo out, one
    // with no upper end does not. A combo whose condition is not in use does not count either.
    const auto needsTarget = [](const Condition& each) {
        return each.type == Condition::Type::EnemyStun ||
               (each.type == Condition::Type::EnemyDistance && !each.IsMatch(DistanceToNoTarget));
    };
    return combo->Condition().use && std::ranges::none_of(combo->Condition().conditions, needsTarget) &&
           combo->Skills().at(0)->AimAssistAngle() > 0;
}

} // namespace

ENGINE_TYPE(AINomad, AIBoss) {
    FIELD(playervariable).Required();
}

std::vector<Ref<State>> AINomad::MakeStates() {
    return StatesOf<AINomadIdleState, AIStrafeState, AIChaseState, AIPatrolState, AIAttackState, AIRunAwayState,
                    KnockdownState, GetHitState, FreezeState, StaggerState, AppearState, DeadExplodeState>(*this);
}

IDamageTaker* AINomad::GetAimedEnemy(const Vec3& forward, float range, bool followAngle) {
    const Skill* skill = GetCurrentOrNextSkill();
    if (!skill || skill->AimAssistAngle() <= 0) return nullptr;
    Player* player = playervariable->Value().Get();
    // Within range the player is taken whatever the direction, so `forward` and `followAngle`
    // matter only to the general search.
    if (!player || Distance(player->Position(), Position()) > range) {
        return GetAimedEnemyInternal(forward, range, skill->AimAssistAngle(), followAngle, false, false);
    }
    aimedTarget = player;
    return player;
}

float AINomad::GetCustomSkillCondition(int index) const {
    const Player* player = playervariable->Value().Get();
    return index == 1 && player && player->IsBlind() ? 1 : 0;
}

void AINomad::ValidateConfig(const AIConfig& settings, const AIConfigDetail& detail, Validation& check) {
    AIBoss::ValidateConfig(settings, detail, check);
    check.Require(std::ranges::any_of(detail.skillCombos, GivesAimWithoutTarget), "detailRef",
                  "needs a combo that holds without a target and starts with a skill that has an aimAssistAngle");
}

void AINomadIdleState::StateUpdate() {
    if (!HasTarget()) return PatrolWhenRested();
    if (IsAttackTime()) return AttackInRangeElse<AIChaseState>();

    const SkillCombo* combo = aiEnemy->CurrentSkillCombo();
    // Reached only while the attack clock is not due. These combos go straight to the attack,
    // without the range check of the line above.
    if (combo && (combo->SkillName() == "slash" || combo->SkillName() == "slash2")) return ChangeState<AIAttackState>();
    if (!aiEnemy->IsEnemyClose(false)) return ChangeState<AIPatrolState>();
    EngineRandom().Range(0, 101) > 50 ? ChangeState<AIRunAwayState>() : ChangeState<AIStrafeState>();
}

} // namespace Quorvane2::inline Actors
