#pragma once

#include "game/Namespaces.h"

namespace Quorvane2::inline Combat {

/// A request to heal an actor.
struct HealData {
    float amount = 0;    ///< Hit points, before the receiver's `HealExtra`.
    bool revive = false; ///< Heals even a dead actor.
    bool activeFx = false;
    bool reviveText = false;
    bool hpText = false;
    bool isPlaySound = false;
};

} // namespace Quorvane2::inline Combat
