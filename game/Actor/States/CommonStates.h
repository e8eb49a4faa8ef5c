#pragma once

#include "game/Actor/States/ActorState.h"

// The entrance and the reactions that several kinds of actor share. Each of them ends in the idle state.
namespace Quorvane2::inline Actors {

/// The entrance, during which nothing can hit the actor: its "appear" clip, or a jump out of the ground.
class AppearState : public ActorState {
public:
    explicit AppearState(Actor& owner, bool skip = false) : ActorState(owner), _skip(skip) {}

protected:
    void OnStateEnter(State* from, const Any& data) override;
    void OnStateUpdate() override;
    void OnStateExit(State* to) override;

private:
    void JumpOut();

    bool _skip;
    float spawnTime = 0;
    bool jumped = false;
};

/// Reels for as long as the `CombinedDamageForceData` that it is entered with.
class GetHitState : public ActorState {
public:
    explicit GetHitState(Actor& owner) : ActorState(owner) {}

protected:
    void OnStateEnter(State* from, const Any& data) override;
    void OnStateUpdate() override;
    void OnStateExit(State* to) override;

private:
    float duration = 0;
};

/// Lies for as long as the actor's knock-down force runs, then rises.
class KnockdownState : public ActorState {
public:
    explicit KnockdownState(Actor& owner) : ActorState(owner) {}

protected:
    void OnStateEnter(State* from, const Any& data) override;
    void OnStateUpdate() override;
    void OnStateExit(State* to) override;

private:
    bool _isRaising = false;
};

/// Stands broken for as long as the actor is staggered.
class StaggerState : public ActorState {
public:
    explicit StaggerState(Actor& owner) : ActorState(owner) {}

protected:
    void OnStateEnter(State* from, const Any& data) override;
    void OnStateUpdate() override;
    void OnStateExit(State*) override { _isRaising = false; }

private:
    bool _isRaising = false;
};

/// Holds the actor until it is thawed.
class FreezeState : public ActorState {
public:
    explicit FreezeState(Actor& owner) : ActorState(owner) {}

    void Thaw();
    bool IsThawed() const { return thaw; }

protected:
    void OnStateEnter(State*, const Any&) override { thaw = false; }
    void OnStateExit(State*) override { Thaw(); }

private:
    bool thaw = false;
};

} // namespace Quorvane2::inline Actors
