#pragma once

#include "game/Actor/States/ActorState.h"

namespace Quorvane2::inline Actors {

/// A dying actor changes to the first of these in its machine, with the fatal hit's `CombinedDamageForceData`.
class DeadState : public ActorState {
public:
    explicit DeadState(Actor& owner) : ActorState(owner) {}
};

/// Falls, and lies there until it is revived.
class DeadAnimState : public DeadState {
public:
    using DeadState::DeadState;

protected:
    void OnStateEnter(State* from, const Any& data) override;
    void OnStateExit(State*) override { actor->OnRevive(); }
};

/// Falls, and bursts after its `deadDuration`.
class DeadAnimAndExplodeState : public DeadState {
public:
    using DeadState::DeadState;

protected:
    void OnStateEnter(State* from, const Any& data) override;
    void OnStateUpdate() override;

private:
    float _t = 0;
};

/// Bursts at once, inside the fatal hit.
class DeadExplodeState : public DeadState {
public:
    using DeadState::DeadState;

protected:
    void OnStateEnter(State*, const Any&) override { actor->DeadExplode(); }
};

/// Falls, lies for its `deadDuration`, and then dissolves.
class BossDeadAnimState : public DeadState {
public:
    using DeadState::DeadState;

protected:
    void OnStateEnter(State* from, const Any& data) override;
    void OnStateUpdate() override;

private:
    float deadDuration = 0; ///< What is left of the present phase.
    bool dissolve = false;
    bool despawn = false;
};

} // namespace Quorvane2::inline Actors
