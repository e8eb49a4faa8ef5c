#pragma once

#include <vector>

#include "game/Namespaces.h"

namespace Quorvane2::inline Items {

enum class SlotIndex {
    None,
    DefaultWeapon,
    RangeWeapon,
    Armor,
    Artifacts1,
    Artifacts2,
    Artifacts3,
    Artifacts ///< The kind of every artifact; one is worn in a numbered slot.
};

enum class EquipmentRank { Common, Rare, Epic, Unique };
enum class ItemType { None, Artifacts, Gem };
enum class MainWeaponType { None, OneHanded, TwoHanded };
enum class WeaponType { Sword, Bow, Staff, Axe, Dagger };
enum class ArmorType { Soft, Normal, Hard };
enum class GemTier { Tier1, Tier2, Tier3, Tier4, Tier5 };
enum class EnchantmentTier { Tier1, Tier2, Tier3, Tier4, Tier5 };

constexpr bool IsWornArtifactSlot(SlotIndex slot) {
    return slot >= SlotIndex::Artifacts1 && slot <= SlotIndex::Artifacts3;
}

struct StatByRank {
    EquipmentRank rank = EquipmentRank::Common;
    float value = 0;
};

/// The first value given for the rank, or 0.
float StatOfRank(const std::vector<StatByRank>& stats, EquipmentRank rank);

} // namespace Quorvane2::inline Items
