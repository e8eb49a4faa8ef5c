#pragma once

#include "game/Combat/IDamageSource.h"
#include "game/Combat/TeamConfig.h"

namespace Quorvane2::inline Combat {

/// A mask of the attacker's team; empty when there is no attacker, as for a missile that has outlived its shooter.
inline LayerMask TeamLayerMask(const IDamageSource* attacker, LayerMaskType type) {
    const TeamConfig* team = attacker ? attacker->GetTeamConfig() : nullptr;
    return team ? team->GetLayerMask(type) : LayerMask{};
}

} // namespace Quorvane2::inline Combat
