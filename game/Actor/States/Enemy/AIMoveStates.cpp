/*
 * Moves enemies between attacks: closing in on a target, circling it, fleeing from it, or
 * wandering around home. Apart from the pre-spawn pose, entering a state first stops the old
 * movement, and updates then steer and set the gait until an exit condition hands control back to
 * the idle state. The attack clock and the presence of a target decide most of these exits. Where
 * approach and patrol use root motion, they only turn the enemy, and leaving them puts the root
 * motion multiplier back to 0.
 */
#include "game/Actor/States/Enemy/AIMoveStates.h"

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "framework/Utils/SimpleMath.h"
#include "game/Helper/NavHelper.h"
#include "game/Skills/Skill.h"

namespace Quorvane2::inline Actors {

namespace {
constexpr float RangeMargin = 0.2f; ///< How far inside its skill's range a chase ends.
constexpr float ArrivalDistance = 0.1f;
constexpr float FleeDistance = 10;
constexpr float StrafeSideSeconds = 3;
constexpr float MinPatrolSeconds = 3;
constexpr float MaxPatrolSeconds = 5;
} // namespace

// The pause is refilled on entry, so a state that is entered again waits again.
void AIApproachState::OnStateEnter(State*, const Any&) {
    aiEnemy->StopMovement();
    if (rootMotion) aiEnemy->SetRootMotionMult(rootMotionMult);
    delay = initialDelay;
}

void AIApproachState::OnStateUpdate() {
    // The pause comes before the target check, so a target lost meanwhile is noticed only
    // afterwards. With 0.5 s and frames of 0.25 s, two updates stand still and the third
    // approaches.
    if (delay > 0) {
        SetGait(Gait::Stand);
        delay -= Time::DeltaTime();
    } else if (HasTarget()) {
        Approach();
    } else {
        ToIdle();
    }
}

void AIApproachState::Chase(float speed, float gait, bool checkSkillRange) {
    // Checked before any movement, so an enemy that already stands near enough goes to idle
    // without taking another step.
    if (!IsAttackTime() || IsInRange(-RangeMargin) || aiEnemy->IsEnemyClose(checkSkillRange)) return ToIdle();
    const Skill* skill = aiEnemy->GetCurrentOrNextSkill();
    // The stopping distance uses the same margin as the range check above: a skill with range 3
    // stops the enemy at 2.8, inside its reach. Without a skill, the general close range serves
    // instead.
    Advance(speed, gait, skill ? skill->Range() - RangeMargin : aiEnemy->EnemyCloseRange());
}

// Needs a target, because the aimed enemy is dereferenced unchecked; OnStateUpdate calls Approach
// only while there is one. With root motion, speed and stoppingDistance have no effect.
void AIApproachState::Advance(float speed, float gait, float stoppingDistance) const {
    if (rootMotion) {
        RotateTo(aiEnemy->AimedDirection());
    } else {
        MoveTo(aiEnemy->AimedEnemy()->Position(), speed, stoppingDistance);
    }
    SetGait(gait);
}

void AIWalkNoSkillState::Approach() {
    // The clock test is the reverse of the one in Chase: this walk fills the wait and ends once
    // the attack is due.
    if (IsAttackTime() || IsClose()) return ToIdle();
    Advance(aiEnemy->WalkSpeed(), Gait::Walk, aiEnemy->EnemyCloseRange());
}

void AIStrafeState::OnStateEnter(State*, const Any&) {
    aiEnemy->StopMovement();
    // Keeps the side over short interruptions. If it was drawn at 10 s, entering again at 12 s
    // keeps it, while entering at 14 s draws a new one.
    if (Time::Now() - lastTimeChangeDirection <= StrafeSideSeconds) return;
    lastTimeChangeDirection = Time::Now();
    strafeAngle = EngineRandom().Value() < 0.5f ? 90 : -90;
}

void AIStrafeState::OnStateUpdate() {
    if (!HasTarget() || IsAttackTime()) return ToIdle();
    // Taken afresh from the target's direction on each update, so the sideways steps bend into a
    // circle around it.
    const Vec3 direction = AngleAxis(strafeAngle, Axis::Up) * aiEnemy->AimedDirection();
    aiEnemy->MoveDirection(direction, aiEnemy->WalkSpeed());
    RotateTo(direction);
    SetGait(Gait::Walk);
}

void AIFleeState::OnStateEnter(State*, const Any&) {
    aiEnemy->StopMovement();
    // The point is drawn once per entry; the updates repeat the move to this same point.
    targetPos = NavHelper::RandomAround(aiEnemy->Position(), FleeDistance, FleeDistance);
    MoveTo(targetPos, aiEnemy->RunSpeed(), ArrivalDistance);
}

void AIFleeState::OnStateUpdate() {
    // IsDone is the subclass's own reason to stop early; losing the target or arriving ends any
    // flight.
    if (!HasTarget() || IsDone() || aiEnemy->IsReachDestination()) return ToIdle();
    SetGait(Gait::Run);
    MoveTo(targetPos, aiEnemy->RunSpeed(), ArrivalDistance);
}

void TwinRatsRunAwayState::OnStateEnter(State* from, const Any& data) {
    AIRunAwayState::OnStateEnter(from, data);
    aiEnemy->EnterStealth();
    aiEnemy->ToggleRunTraceFX(true);
}

// Undoes both effects of the entry, so neither the stealth nor the trail outlasts the flight.
void TwinRatsRunAwayState::OnStateExit(State*) {
    aiEnemy->ExitStealth();
    aiEnemy->ToggleRunTraceFX(false);
}

void AIPreSpawnState::OnStateEnter(State*, const Any&) {
    const std::vector<std::string>& poses = aiEnemy->GetAIConfig()->preSpawnAnims;
    // The size works as upper bound only if Range excludes it: three poses need an index from 0 to
    // 2. Without poses, the current animation stays.
    if (!poses.empty()) aiEnemy->PlayAnimation(poses[EngineRandom().Range(0, static_cast<int>(poses.size()))]);
}

void AIPreSpawnState::OnStateUpdate() {
    if (HasTarget()) ToIdle();
}

// Changes only the goal; the patrol time and the stuck watch run on from the state's entry.
void AIPatrolState::RandomTargetPatrol() {
    targetPosition = aiEnemy->DefaultPos() + SimpleMath::RandomOnCircleXZ() * patrolMaxDistance;
}

void AIPatrolState::OnStateEnter(State*, const Any&) {
    aiEnemy->StopMovement();
    if (rootMotion) aiEnemy->SetRootMotionMult(rootMotionMult);
    // Drawn around the home point and not the current position, so successive patrols do not drift
    // away.
    targetPosition = NavHelper::RandomAround(aiEnemy->DefaultPos(), patrolMaxDistance, patrolMaxDistance);
    stuckWatch.Restart(aiEnemy->Position());
    patrolTime = EngineRandom().Range(MinPatrolSeconds, MaxPatrolSeconds);
}

void AIPatrolState::OnStateUpdate() {
    if (aiEnemy->IsPatrolBlockedByTut()) return ToIdle();
    // A target alone does not end the patrol. The attack must be due, or the target close while
    // stopIfEnemyClose is set.
    if (HasTarget() && (IsAttackTime() || (stopIfEnemyClose && IsClose()))) return ToIdle();

    patrolTime -= Time::DeltaTime();
    SetGait(AnimLocomotionRate());
    if (rootMotion) {
        RotateTo(Flat(targetPosition - aiEnemy->Position()));
    } else {
        MoveTo(targetPosition, Speed(), ArrivalDistance);
    }

    const Vec3 position = aiEnemy->Position();
    const bool hasArrived = SimpleMath::InRange(position, targetPosition, ArrivalDistance);
    // Measured from home and not from the goal: with the default distance of 5, an enemy found
    // farther out than that gives up its walk.
    const bool hasStrayed = !SimpleMath::InRange(position, aiEnemy->DefaultPos(), patrolMaxDistance);
    if (patrolTime <= 0 || hasArrived || hasStrayed || stuckWatch.IsStuck(position)) ToIdle();
}

void AIPatrolState::OnStateExit(State*) {
    // PatrolWhenRested measures the rest from this moment, whatever ended the patrol.
    aiEnemy->SetLastTimePatrol(Time::Now());
    aiEnemy->SetRootMotionMult(0);
}

} // namespace Quorvane2::inline Actors
