#pragma once

#include "engine/Core/Ref.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Skills {

class Armor;
class Weapon;

enum class WeaponAttachSlotType { None, Sword, Bow, Staff, Axe, Dagger };

/// A weapon object, and where its holder carries it.
struct AttachConfig {
    WeaponAttachSlotType slot = WeaponAttachSlotType::None;
    Ref<Weapon> weaponTemplate;
};

/// A hero's armour, which is the whole of its model.
struct ArmorAttachConfig {
    Ref<Armor> armorTemplate;
};

} // namespace Quorvane2::inline Skills
