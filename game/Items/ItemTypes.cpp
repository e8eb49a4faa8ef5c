/*
 * Registers the item enums by name for reflection and looks up a stat by rank. The names repeat
 * the enums of the header, so a value added there belongs here as well.
 */
#include "game/Items/ItemTypes.h"

#include <algorithm>

#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline Items {

ENGINE_ENUM(SlotIndex, None, DefaultWeapon, RangeWeapon, Armor, Artifacts1, Artifacts2, Artifacts3, Artifacts)
    .Saved("Quorvane2.Items.SlotIndex");
ENGINE_ENUM(EquipmentRank, Common, Rare, Epic, Unique);
ENGINE_ENUM(ItemType, None, Artifacts, Gem);
ENGINE_ENUM(MainWeaponType, None, OneHanded, TwoHanded);
ENGINE_ENUM(WeaponType, Sword, Bow, Staff, Axe, Dagger);
ENGINE_ENUM(ArmorType, Soft, Normal, Hard);
ENGINE_ENUM(GemTier, Tier1, Tier2, Tier3, Tier4, Tier5);
ENGINE_ENUM(EnchantmentTier, Tier1, Tier2, Tier3, Tier4, Tier5);

ENGINE_TYPE(StatByRank) {
    FIELD(rank);
    FIELD(value).AtLeast(0);
}

float StatOfRank(const std::vector<StatByRank>& stats, EquipmentRank rank) {
    const auto stat = std::ranges::find(stats, rank, &StatByRank::rank);
    // Ranks do not borrow from each other: with values for Common and Epic only, Rare gives 0.
    return stat == stats.end() ? 0 : stat->value;
}

} // namespace Quorvane2::inline Items
