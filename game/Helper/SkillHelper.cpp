/*
 * Weapons are attached into a list, driven through that list by the calls for shooting, stopping
 * and trails, and detached with it. `onBodyWeapon` decides who keeps them: spawned ones go back to
 * the pools, those found on the holder stay there. The range calculation stands apart and works on
 * plain vectors.
 */
#include "game/Helper/SkillHelper.h"

#include <cmath>

#include "framework/DebugUtils/Nestrel.h"

namespace Quorvane2::inline Helpers::SkillHelper {

namespace {

void CallOnEach(const Weapons& weapons, void (Weapon::*call)()) {
    for (const Ref<Weapon>& weapon : weapons) {
        if (weapon) (*weapon.*call)();
    }
}

} // namespace

Weapons AttachWeapons(Pools& pools, IEquipmentAttachable& holder, WeaponData* weaponData,
                      const std::vector<AttachConfig>& attachConfigs, bool onBodyWeapon) {
    Weapons attached;
    for (const AttachConfig& config : attachConfigs) {
        WeaponAttachSlot* slot = holder.FindAttachSlot(config.slot);
        if (!slot) continue;
        const auto attach = [&](Weapon& weapon) {
            // The data goes in first, so that OnAttach meets a weapon that is already set up.
            weapon.Setup(weaponData);
            weapon.OnAttach(holder, *slot, onBodyWeapon);
            attached.push_back(weapon);
        };
        if (onBodyWeapon) {
            // The config's template plays no part here, and one slot may add several weapons.
            for (Weapon* weapon : slot->GetComponentsInChildren<Weapon>()) attach(*weapon);
        } else if (config.weaponTemplate) {
            attach(pools.Spawn(config.weaponTemplate));
        }
    }
    return attached;
}

void DetachWeapons(Pools& pools, const Weapons& weapons, bool onBodyWeapon) {
    for (const Ref<Weapon>& weapon : weapons) {
        if (!weapon) continue;
        weapon->OnDetach();
        // The flag must match the one given to AttachWeapons: false for weapons found on the
        // holder would send its own to the pools.
        if (!onBodyWeapon) pools.Despawn(weapon);
    }
}

void PrepareShoot(const Weapons& weapons) {
    CallOnEach(weapons, &Weapon::PrepareShoot);
}

void Shoot(const Weapons& weapons) {
    CallOnEach(weapons, &Weapon::Shoot);
}

void StopWeapon(const Weapons& weapons) {
    CallOnEach(weapons, &Weapon::OnStopUse);
}

void ToggleTrail(const Weapons& weapons, bool on) {
    for (const Ref<Weapon>& weapon : weapons) {
        if (weapon) weapon->ToggleTrail(on);
    }
}

Armor& AttachArmor(Pools& pools, IEquipmentAttachable& holder, const ArmorAttachConfig& armorAttachConfig) {
    Armor& armor = pools.Spawn(armorAttachConfig.armorTemplate);
    armor.OnAttach(holder);
    return armor;
}

void DetachArmor(Pools& pools, Armor& armor) {
    armor.OnDetach();
    pools.Despawn(armor.GetSceneObject());
}

float CalculateShootRange(const Vec3& launchPos, const Vec3& pellarinPos, Vec3 dir, float range) {
    if (IsZero(dir)) {
        Nestrel::LogError("Zero direction");
        dir = Axis::Forward;
    }

    // The larger root of |offset + t * dir| = range, on the ground plane.
    const Vec3 offset = Flat(launchPos - pellarinPos);
    // Less than 1 for a sloping direction, which lengthens the path: from the centre with range
    // 10, (0, 0.6, 0.8) gives 0.64 and a distance of 12.5.
    const float a = SqrLength(Flat(dir));
    const float b = 2 * Dot(offset, dir);
    const float discriminant = b * b - 4 * a * (SqrLength(offset) - range * range);
    // A level shot launched 1 ahead of the shooter with range 10 has b = 2 and a discriminant of
    // 400, so it goes 9. A negative discriminant means that the line misses the circle, and the
    // plain range is used.
    const float distance = discriminant >= 0 ? (std::sqrt(discriminant) - b) / (2 * a) : range;
    // A vertical direction makes both a and b zero, and 0 / 0 is NaN.
    if (!std::isnan(distance)) return distance;

    Nestrel::LogError("Range is NaN");
    return range;
}

} // namespace Quorvane2::inline Helpers::SkillHelper
