#pragma once

#include <utility>

#include "game/Helper/SkillHelper.h"

// The two ends of a use, for every skill that shows weapons.
namespace Quorvane2::inline Helpers::SkillHelper {

/// Those that the holder carries in the configs' slots, or else new ones spawned there.
inline Weapons TakeWeapons(Pools& pools, IEquipmentAttachable& holder, const std::vector<AttachConfig>& attachConfigs,
                           bool useCurrentWeapon) {
    return useCurrentWeapon ? GetAttachedEquipments(holder, attachConfigs)
                            : AttachWeapons(pools, holder, nullptr, attachConfigs, false);
}

/// Stops them, returns those that were spawned, and empties the list.
inline void ReleaseWeapons(Pools& pools, Weapons& weapons, bool useCurrentWeapon) {
    const Weapons released = std::exchange(weapons, {});
    StopWeapon(released);
    if (!useCurrentWeapon) DetachWeapons(pools, released, false);
}

} // namespace Quorvane2::inline Helpers::SkillHelper
