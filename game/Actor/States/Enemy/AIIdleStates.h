#pragma once

#include "game/Actor/Enemy/Specifics/EnemyKinds.h"
#include "game/Actor/States/Enemy/AIState.h"

// How each ordinary kind behaves: without a target, with one when it is time to attack, and in between.
namespace Quorvane2::inline Actors {

/// Closes in, strikes, and circles or flees until it may strike again.
class AIMeleeIdleState : public BaseAIIdleState {
public:
    explicit AIMeleeIdleState(AIMelee& owner)
        : BaseAIIdleState(owner),
          _runaway(owner.UseRunaway()),
          _fastChase(owner.UseFastChase()),
          _stayStill(owner.StayStill()) {}

protected:
    void StateUpdate() override;

private:
    bool _runaway;
    bool _fastChase;
    bool _stayStill;
};

/// Runs into range, shoots, and keeps its distance.
class AIRangeEnemyIdleState : public BaseAIIdleState {
public:
    explicit AIRangeEnemyIdleState(AIRange& owner) : BaseAIIdleState(owner), aiRange(owner) {}

protected:
    void StateUpdate() override;

private:
    Weak<AIRange> aiRange;
};

/// Never stops creeping up.
class AISlimeIdleState : public BaseAIIdleState {
public:
    using BaseAIIdleState::BaseAIIdleState;

protected:
    void StateUpdate() override;
};

/// Shuns a target that can fight back, and stalks one that is staggered.
class AISpiderIdleState : public BaseAIIdleState {
public:
    using BaseAIIdleState::BaseAIIdleState;

protected:
    void StateUpdate() override;
};

/// Darts in, and circles.
class AISpiderDungeonIdleState : public BaseAIIdleState {
public:
    using BaseAIIdleState::BaseAIIdleState;

protected:
    void StateUpdate() override;
};

/// Sets off at once, without the pause after its spawn.
class AISuicideIdleState : public BaseAIIdleState {
public:
    using BaseAIIdleState::BaseAIIdleState;

protected:
    void OnStateUpdate() override;
};

/// Never chases.
class AIWitch2IdleState : public BaseAIIdleState {
public:
    using BaseAIIdleState::BaseAIIdleState;

protected:
    void StateUpdate() override;
};

} // namespace Quorvane2::inline Actors
