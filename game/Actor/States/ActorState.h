#pragma once

#include "framework/FiniteStateMachine/StateMachine.h"
#include "game/Actor/Actor.h"
#include "game/Animator/ActorAnims.h"

namespace Quorvane2::inline Actors {

/// Base of the states of every fighter.
class ActorState : public State {
protected:
    explicit ActorState(Actor& owner) : actor(owner) {}

    Weak<Actor> actor;
};

/// Marks the state that a machine falls back to.
class IIdleState : public IState {};

} // namespace Quorvane2::inline Actors
