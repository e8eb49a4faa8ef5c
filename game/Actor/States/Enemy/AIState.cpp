/*
 * Holds the steering helpers of the enemy states, the attack state and the idle state that links
 * them. Idle first offers the skills meant for after the spawn, then waits out a short delay, and
 * from then on lets the kind decide in StateUpdate. The attack state plays the combo that the
 * enemy holds, one skill after another, and returns to idle once the animator is back in
 * locomotion. The combo must be set before the attack is entered or come from its preparation
 * there, and leaving the attack clears it.
 */
#include "game/Actor/States/Enemy/AIState.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "game/Actor/States/Enemy/AIMoveStates.h"
#include "game/Items/WeaponData.h"
#include "game/Skills/Skill.h"

namespace Quorvane2::inline Actors {

namespace {
constexpr float RestBetweenPatrols = 2;
}

void AIState::SetGait(float gait) const {
    aiEnemy->UpdateLocomotion({0, gait}, Time::DeltaTime());
}

void AIState::MoveTo(const Vec3& position, float speed, float stoppingDistance) const {
    aiEnemy->MovePosition(position, speed, aiEnemy->RotateSpeed(), stoppingDistance);
}

void AIState::RotateTo(const Vec3& direction) const {
    aiEnemy->RotateDirection(direction, aiEnemy->RotateSpeed(), false);
}

void AIAttackState::OnStateEnter(State*, const Any&) {
    aiEnemy->StopMovement();
    aiEnemy->PrepareCurrentComboSkill(false);
    const SkillCombo* combo = aiEnemy->CurrentSkillCombo();
    // Leaving here matters, since OnStateUpdate dereferences the combo unchecked.
    if (!combo) return ToIdle();
    aiEnemy->UseSkill(*combo->Skills().at(0));
    aiEnemy->UpdateDefaultPosition();
    // Skill 0 has just been used, so the updates go on from 1. A combo of three plays 1 and 2, and
    // index 3 then ends the series.
    _nextComboIndex = 1;
}

void AIAttackState::OnStateUpdate() {
    const auto& skills = aiEnemy->CurrentSkillCombo()->Skills();
    if (aiEnemy->IsCanMoveNextSkill() && _nextComboIndex < std::ssize(skills)) {
        aiEnemy->UseSkill(*skills[_nextComboIndex++]);
        // Using a skill can itself make the enemy leave this state. The exit has then cleared the
        // combo, and going on would act for a state that is over.
        if (!IsCurrent()) return;
    }
    const Skill* skill = aiEnemy->CurrentSkill();
    if (skill && !skill->IsFinalStopConditionMet()) return;
    SetGait(Gait::Stand);
    // Idle waits for the animator to return to locomotion, so the skill's last animation is not
    // cut short.
    if (aiEnemy->IsInLocomotion()) ToIdle();
}

void AIAttackState::OnStateExit(State*) {
    aiEnemy->OnExitSkillState();
    // The cooldown comes before the next line, which takes the combo away from the enemy.
    if (SkillCombo* combo = aiEnemy->CurrentSkillCombo()) combo->ResetCooldown();
    aiEnemy->SetCurrentSkillCombo(nullptr);
    aiEnemy->StopCurrentSkill();
    if (WeaponData* weapon = aiEnemy->GetWeapon()) weapon->ResetSkillCombo();
}

void BaseAIIdleState::OnStateEnter(State*, const Any&) {
    aiEnemy->StopMovement();
    const Animator* animator = aiEnemy->GetAnimator();
    // Starts locomotion only if the animator is neither in it nor on its way there, so a running
    // transition is not begun again.
    if (animator && !aiEnemy->IsInLocomotion() && animator->NextState() != ActorAnims::Locomotion) {
        aiEnemy->PlayLocomotion();
    }
    aiEnemy->ResetGetHitCount();
}

void BaseAIIdleState::OnStateUpdate() {
    if (TryUseSpawnSkills()) return;
    SetGait(Gait::Stand);
    // The delay is not refilled on entry, so later returns to idle decide at once.
    if (spawnDelay > 0) {
        spawnDelay -= Time::DeltaTime();
    } else {
        StateUpdate();
    }
}

bool BaseAIIdleState::TryUseSpawnSkills() {
    // Lets only the first call through: exchange returns the old false and stores true. The chance
    // is spent even if there turn out to be no such skills.
    if (std::exchange(useSpawnSkill, true)) return false;
    std::vector<Ref<Skill>> skills;
    if (!aiEnemy->TryGetSpecialSkill(SpecialSkillId::AfterSpawn, skills)) return false;
    // Set before the state change, because the attack state reads the combo as it enters.
    aiEnemy->SetCurrentSkillCombo(New<SkillCombo>(std::move(skills)));
    ChangeState<AIAttackState>();
    return true;
}

void BaseAIIdleState::PatrolWhenRested() {
    if (Time::Now() - aiEnemy->LastTimePatrol() > RestBetweenPatrols) ChangeState<AIPatrolState>();
}

} // namespace Quorvane2::inline Actors
