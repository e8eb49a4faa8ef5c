#pragma once

#include "framework/FiniteStateMachine/StateMachine.h"
#include "game/Actor/Actor.h"

namespace Quorvane2::inline Actors {

/// The animator states that every fighter's controller has.
namespace ActorAnims {
inline constexpr auto Locomotion = "locomotion";
inline constexpr auto Appear = "appear";
inline constexpr auto HitReact = "hit_react";
inline constexpr auto KnockDown = "knock_down";
inline constexpr auto Rise = "rise";
inline constexpr auto Break = "break";
inline constexpr auto Die = "die";

/// The hero flinches on this layer, over whatever else it is doing.
inline constexpr int HeroReactionLayer = 1;
} // namespace ActorAnims

/// Base of the states of every fighter.
class ActorState : public State {
protected:
    explicit ActorState(Actor& owner) : actor(owner) {}

    Weak<Actor> actor;
};

/// Marks the state that a machine falls back to.
class IIdleState : public IState {};

} // namespace Quorvane2::inline Actors
