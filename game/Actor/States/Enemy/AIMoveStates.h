#pragma once

#include "game/Actor/Movement/StuckWatch.h"
#include "game/Actor/States/Enemy/AIState.h"

// How enemies get about between attacks. The constructors' defaults are what every kind uses.
namespace Quorvane2::inline Actors {

/// What the states that close in on the target have in common.
class AIApproachState : public AIState {
protected:
    static constexpr float StartDelay = 0.5f;

    AIApproachState(AIEnemy& owner, bool byRootMotion, float motionMult, float startDelay)
        : AIState(owner), rootMotion(byRootMotion), rootMotionMult(motionMult), initialDelay(startDelay) {}

    void OnStateEnter(State* from, const Any& data) override;
    void OnStateUpdate() final;
    void OnStateExit(State*) override { aiEnemy->SetRootMotionMult(0); }

    /// The update, once the delay is over and for as long as there is a target.
    virtual void Approach() = 0;

    /// Closes in to just inside the next skill's range, or gives up when the attack is off.
    void Chase(float speed, float gait, bool checkSkillRange);
    void Advance(float speed, float gait, float stoppingDistance) const;

private:
    bool rootMotion;
    float rootMotionMult;
    float initialDelay;
    float delay = 0;
};

/// Runs at the target to attack, after a moment's pause.
class AIChaseState : public AIApproachState {
public:
    explicit AIChaseState(AIEnemy& owner, bool byRootMotion = false, float motionMult = 1)
        : AIApproachState(owner, byRootMotion, motionMult, StartDelay) {}

protected:
    void Approach() override { Chase(aiEnemy->RunSpeed(), Gait::Run, true); }
};

/// Walks at the target to attack.
class AIWalkChaseState : public AIApproachState {
public:
    explicit AIWalkChaseState(AIEnemy& owner, bool byRootMotion = false, bool closeBySkillRange = true)
        : AIApproachState(owner, byRootMotion, 1, 0), checkSkillRange(closeBySkillRange) {}

protected:
    void Approach() override { Chase(aiEnemy->WalkSpeed(), Gait::Walk, checkSkillRange); }

private:
    bool checkSkillRange;
};

/// Walks towards the target while it waits for its attack clock.
class AIWalkNoSkillState : public AIApproachState {
public:
    explicit AIWalkNoSkillState(AIEnemy& owner, bool byRootMotion = false, float motionMult = 1)
        : AIApproachState(owner, byRootMotion, motionMult, StartDelay) {}

protected:
    void Approach() override;
};

/// Circles the target while it waits for its attack clock.
class AIStrafeState : public AIState {
public:
    explicit AIStrafeState(AIEnemy& owner) : AIState(owner) {}

protected:
    void OnStateEnter(State* from, const Any& data) override;
    void OnStateUpdate() override;

private:
    float lastTimeChangeDirection = 0;
    float strafeAngle = 0;
};

/// Runs to a random point nearby.
class AIFleeState : public AIState {
protected:
    explicit AIFleeState(AIEnemy& owner) : AIState(owner) {}

    void OnStateEnter(State* from, const Any& data) override;
    void OnStateUpdate() final;

    /// Whether to stop short of the point.
    virtual bool IsDone() const = 0;

private:
    Vec3 targetPos;
};

/// Flees until it is time to attack.
class AIRunAwayState : public AIFleeState {
public:
    explicit AIRunAwayState(AIEnemy& owner) : AIFleeState(owner) {}

protected:
    bool IsDone() const override { return IsAttackTime(); }
};

/// Flees until the target is in reach of its skill, or no longer close.
class AIRunAwayUtilSkillState : public AIFleeState {
public:
    explicit AIRunAwayUtilSkillState(AIEnemy& owner) : AIFleeState(owner) {}

protected:
    bool IsDone() const override { return IsInRange() || !IsClose(); }
};

/// Flees as a ghost that leaves a trail.
class TwinRatsRunAwayState : public AIRunAwayState {
public:
    using AIRunAwayState::AIRunAwayState;

protected:
    void OnStateEnter(State* from, const Any& data) override;
    void OnStateExit(State* to) override;
};

/// Holds one of the kind's `preSpawnAnims` until there is a target.
class AIPreSpawnState : public AIState {
public:
    explicit AIPreSpawnState(AIEnemy& owner) : AIState(owner) {}

protected:
    void OnStateEnter(State* from, const Any& data) override;
    void OnStateUpdate() override;
};

/// Wanders about its home point for a few seconds.
class AIPatrolState : public AIState {
public:
    explicit AIPatrolState(AIEnemy& owner, bool stopWhenClose = true, bool run = false, float maxDistance = 5,
                           bool byRootMotion = false, float motionMult = 1)
        : AIState(owner),
          stopIfEnemyClose(stopWhenClose),
          runWhilePatrol(run),
          patrolMaxDistance(maxDistance),
          rootMotion(byRootMotion),
          rootMotionMult(motionMult) {}

    /// Heads for another point, which may be off the navigation mesh.
    void RandomTargetPatrol();

    float Speed() const { return runWhilePatrol ? aiEnemy->RunSpeed() : aiEnemy->WalkSpeed(); }
    float AnimLocomotionRate() const { return runWhilePatrol ? Gait::Run : Gait::Walk; }

protected:
    void OnStateEnter(State* from, const Any& data) override;
    void OnStateUpdate() override;
    void OnStateExit(State* to) override;

private:
    bool stopIfEnemyClose;
    bool runWhilePatrol;
    float patrolMaxDistance;
    bool rootMotion;
    float rootMotionMult;

    Vec3 targetPosition;
    float patrolTime = 0;
    StuckWatch stuckWatch;
};

} // namespace Quorvane2::inline Actors
