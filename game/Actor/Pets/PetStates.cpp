/*
 * Drives pets and bees from frame to frame. A pet alternates between following, where it chases an
 * enemy or keeps near its owner, and attacking, which uses one skill and goes back to idle. A bee
 * waits in place, pays for an attack when an enemy is in reach, and plays its skills as a combo.
 * Leaving an attack state stops the current skill.
 */
#include "game/Actor/Pets/PetStates.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "framework/Utils/SimpleMath.h"

namespace Quorvane2::inline Actors {

void PetFollowState::OnStateEnter(State*, const Any&) {
    // The time of the last decision is not reset. A pet that decided at 12.0 and comes back at
    // 12.4 stands idle until just after 13.0, unless it is forced to follow.
    _state = FollowState::Idle;
    if (_useSpawnSkill) pet->StopMovement();
    pet->EnsureLocomotion();
}

void PetFollowState::OnStateUpdate() {
    // The exchange lets this through on the first update alone. It stands before the owner test,
    // so the spawn skill does not depend on a living owner.
    if (!std::exchange(_useSpawnSkill, true) && pet->HasSpawnSkill()) return ChangeState<PetAttackState>();
    const Actor* owner = pet->Owner();
    if (!owner || !owner->Alive()) return;

    Decide();
    switch (_state) {
    case FollowState::FollowEnemy: return FollowEnemy();
    case FollowState::FollowOwner: return FollowOwner(*owner);
    case FollowState::Idle: return pet->UpdateLocomotion({});
    }
}

void PetFollowState::Decide() {
    constexpr float DecisionInterval = 1;
    // A forced return skips the one-second wait and overrides a chase at once.
    if (pet->ForceFollowOwner()) {
        _state = FollowState::FollowOwner;
    } else if (Time::Now() - _lastTimeChangeStateFollow > DecisionInterval) {
        _lastTimeChangeStateFollow = Time::Now();
        _state = pet->AimedEnemy() ? FollowState::FollowEnemy : FollowState::FollowOwner;
    }
}

void PetFollowState::FollowEnemy() {
    constexpr float InsideRange = 0.1f;
    const IDamageTaker* enemy = pet->AimedEnemy();
    const Skill* skill = pet->GetCurrentOrNextSkill();
    if (!enemy || !enemy->CanBeTarget() || !skill) return;
    // Stopping 0.1 inside the range, at 1.9 for a range of 2, keeps the pet from halting right on
    // the edge, where the range test could fail.
    if (!pet->IsEnemyInAttackRange(0)) return RunTo(enemy->Position(), skill->Range() - InsideRange);

    pet->RotateDirection(pet->AimedDirection(), pet->RotateSpeed(), false);
    Settle();
    if (pet->IsAttackTimeMatch()) ChangeState<PetAttackState>();
}

void PetFollowState::FollowOwner(const Actor& owner) {
    const float distance = pet->GetPetConfig().followDistance;
    if (!SimpleMath::InRange(pet->Position(), owner.Position(), distance)) return RunTo(owner.Position(), distance);
    // Cleared on arrival and not before, so enemies stay ignored for the whole run back.
    pet->ClearForceFollowOwner();
    Settle();
}

void PetFollowState::RunTo(const Vec3& position, float stoppingDistance) {
    pet->MovePosition(position, pet->RunSpeed(), pet->RotateSpeed(), stoppingDistance);
    pet->UpdateLocomotion({0, 1}, Time::DeltaTime());
}

void PetFollowState::Settle() {
    constexpr float NearlyStill = 0.1f;
    const Animator* animator = pet->GetAnimator();
    // A pet without an animator takes the second branch.
    if (animator && animator->GetFloat(ActorAnims::Vertical) > NearlyStill) {
        pet->UpdateLocomotion({}, Time::DeltaTime());
    } else {
        pet->UpdateLocomotion({});
    }
}

void PetAttackState::OnStateUpdate() {
    // The skill starts on the first update and the end test waits for the next one, so a skill is
    // not judged in the frame it begins.
    if (!std::exchange(_useSkill, true)) return pet->UseNextSkill();
    const Skill* skill = pet->CurrentSkill();
    if (!skill || skill->IsStopConditionMet()) ChangeState<IIdleState>();
}

void PetAttackState::OnStateExit(State*) {
    // Runs on every way out of the state, so a skill cut short by another state is stopped as
    // well.
    pet->OnExitSkillState();
    pet->StopCurrentSkill();
    if (WeaponData* weapon = pet->GetWeapon()) weapon->ResetSkillCombo();
}

void BeeIdleState::OnStateUpdate() {
    // Tested before anything is spent. A bee on its last attack drops to 0, still plays the whole
    // combo, and dies here when it is back in idle.
    if (bee->IsSpent()) return bee->InstantDead({});
    if (!bee->IsEnemyInAttackRange(0)) return bee->SpendTime(Time::DeltaTime());

    bee->SpendAttack();
    bee->RotateDirection(bee->AimedDirection(), bee->RotateSpeed(), false);
    bee->UpdateLocomotion({}, Time::DeltaTime());
    ChangeState<BeeAttackState>();
}

void BeeAttackState::OnStateEnter(State*, const Any&) {
    bee->StopMovement();
    // at(0) throws on an empty list; PetConfig::Validate asks for at least one skill.
    bee->UseSkill(*bee->GetSkills().at(0));
    _nextComboIndex = 1;
}

void BeeAttackState::OnStateUpdate() {
    const std::vector<Ref<Skill>>& skills = bee->GetSkills();
    // With three skills the index goes 1, 2, 3 and then stops, as 3 is no longer below the size.
    if (bee->IsCanMoveNextSkill() && _nextComboIndex < std::ssize(skills)) bee->UseSkill(*skills[_nextComboIndex++]);
    if (const Skill* skill = bee->CurrentSkill(); skill && !skill->IsFinalStopConditionMet()) return;
    bee->UpdateLocomotion({});
    // The state holds until the animator is back in locomotion, so the next attack does not start
    // over the tail of this one.
    if (bee->IsInLocomotion()) ChangeState<IIdleState>();
}

void BeeAttackState::OnStateExit(State*) {
    bee->OnExitSkillState();
    bee->StopCurrentSkill();
}

} // namespace Quorvane2::inline Actors
