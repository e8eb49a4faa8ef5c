#pragma once

#include <vector>

#include "framework/ObjectPooling/Pools.h"
#include "game/Skills/Weapons/Armor.h"
#include "game/Skills/Weapons/AttachSlots.h"
#include "game/Skills/Weapons/IEquipmentAttachable.h"
#include "game/Skills/Weapons/Weapon.h"

/// Puts weapon and armour objects on their holders. A config whose slot the holder lacks is passed over.
namespace Quorvane2::inline Helpers::SkillHelper {

/// Spawns each config's weapon into its slot or, with `onBodyWeapon`, takes those that are there already.
/// `weaponData` is null for weapons that a skill brings itself.
Weapons AttachWeapons(Pools& pools, IEquipmentAttachable& holder, WeaponData* weaponData,
                      const std::vector<AttachConfig>& attachConfigs, bool onBodyWeapon);

/// Only spawned weapons go back to the pools.
void DetachWeapons(Pools& pools, const Weapons& weapons, bool onBodyWeapon);

/// Every `T` in the configs' slots; with no configs, every one on the holder.
template <class T = Weapon>
std::vector<Ref<T>> GetAttachedEquipments(const IEquipmentAttachable& holder,
                                          const std::vector<AttachConfig>& attachConfigs) {
    std::vector<Ref<T>> found;
    const auto collectBelow = [&](const Component& parent) {
        for (T* each : parent.GetComponentsInChildren<T>()) found.push_back(each);
    };
    if (attachConfigs.empty()) collectBelow(holder.GetTransform());
    for (const AttachConfig& config : attachConfigs) {
        if (const WeaponAttachSlot* slot = holder.FindAttachSlot(config.slot)) collectBelow(*slot);
    }
    return found;
}

void PrepareShoot(const Weapons& weapons);
void Shoot(const Weapons& weapons);
void StopWeapon(const Weapons& weapons);
void ToggleTrail(const Weapons& weapons, bool on);

Armor& AttachArmor(Pools& pools, IEquipmentAttachable& holder, const ArmorAttachConfig& armorAttachConfig);
void DetachArmor(Pools& pools, Armor& armor);

/// How far a shot from `launchPos` goes along `dir` before it leaves the circle of `range` around the shooter.
float CalculateShootRange(const Vec3& launchPos, const Vec3& pellarinPos, Vec3 dir, float range);

} // namespace Quorvane2::inline Helpers::SkillHelper
