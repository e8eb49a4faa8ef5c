#pragma once

#include "engine/Reflection/Described.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Actors {

/// What kind of fighter an actor is. Filters test it as a set.
enum class ActorType {
    Player = 1,
    Creep = 2,
    Elite = 4,
    Boss = 8,
    Pet = 16,
    Ally = Player | Pet,
    Enemy = Creep | Elite | Boss,
    None = 128,
    Random = 256
};
FLAG_OPERATORS(ActorType);

/// How an actor attacks.
enum class ExtraType { Melee = 1, Ranged = 2 };

} // namespace Quorvane2::inline Actors
