#pragma once

#include "game/Actor/Enemy/AIEnemy.h"
#include "game/Actor/States/ActorState.h"

namespace Quorvane2::inline Actors {

/// Forward speeds of the locomotion blend.
namespace Gait {
inline constexpr float Stand = 0;
inline constexpr float Walk = 0.5f;
inline constexpr float Run = 1;
} // namespace Gait

/// Base of an enemy's own states.
class AIState : public ActorState {
protected:
    explicit AIState(AIEnemy& owner) : ActorState(owner), aiEnemy(owner) {}

    /// False once a call of its own has made the enemy leave it.
    bool IsCurrent() const { return aiEnemy->GetStateMachine().CurrentState() == this; }

    bool HasTarget() const { return aiEnemy->AimedEnemy() != nullptr; }
    bool IsAttackTime() const { return aiEnemy->IsAttackTimeMatch(); }
    bool IsInRange(float offset = 0) const { return aiEnemy->IsEnemyInAttackRange(offset); }
    bool IsClose() const { return aiEnemy->IsEnemyClose(true); }

    void SetGait(float gait) const;
    void MoveTo(const Vec3& position, float speed, float stoppingDistance) const;
    void RotateTo(const Vec3& direction) const;
    void ToIdle() { ChangeState<IIdleState>(); }

    Weak<AIEnemy> aiEnemy;
};

/// Plays the current combo, skill by skill.
class AIAttackState : public AIState {
public:
    explicit AIAttackState(AIEnemy& owner) : AIState(owner) {}

protected:
    void OnStateEnter(State* from, const Any& data) override;
    void OnStateUpdate() override;
    void OnStateExit(State* to) override;

private:
    int _nextComboIndex = 0;
};

/// Where an enemy decides what to do next. Every other state comes back here.
class BaseAIIdleState : public AIState, public IIdleState {
public:
    explicit BaseAIIdleState(AIEnemy& owner) : AIState(owner) {}

protected:
    void OnStateEnter(State* from, const Any& data) override;
    void OnStateUpdate() override;

    /// The kind's decision.
    virtual void StateUpdate() {}

    /// Patrols, once it has rested after the last time.
    void PatrolWhenRested();

    template <class Approach>
    void AttackInRangeElse() {
        IsInRange() ? ChangeState<AIAttackState>() : ChangeState<Approach>();
    }

    template <class WhenClose, class WhenFar>
    void WhenCloseElse() {
        IsClose() ? ChangeState<WhenClose>() : ChangeState<WhenFar>();
    }

private:
    bool TryUseSpawnSkills();

    float spawnDelay = 0.5f; ///< Spent once, after the spawn.
    bool useSpawnSkill = false;
};

} // namespace Quorvane2::inline Actors
