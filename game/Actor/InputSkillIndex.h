#pragma once

#include "game/Namespaces.h"

namespace Quorvane2::inline Actors {

/// Which of the hero's buttons started a skill.
enum class InputSkillIndex {
    None = -1,
    RangeWeaponAttack,
    WeaponAttack,
    Roll,
    Artifact1,
    Artifact2,
    Artifact3,
    WeaponAllyBuff
};

} // namespace Quorvane2::inline Actors
