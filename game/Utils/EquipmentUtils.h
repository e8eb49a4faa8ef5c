#pragma once

#include "game/Items/ItemTypes.h"

namespace Quorvane2::inline Items {
class EquipmentData;
}

namespace Quorvane2::inline Utils::EquipmentUtils {

inline constexpr int EquipmentMinLevel = 1;
inline constexpr int EquipmentMaxLevel = 80;
inline constexpr int HeroMaxLevel = 80;
inline constexpr int DefaultStashSlot = 60;
inline constexpr int DefaultClassSlot = 100;

/// In soul fragments. `power` is the item's level.
int GetEquipmentSellValue(EquipmentRank rank, int power);
int GetEquipmentShopPriceValue(const EquipmentData& equipmentData);

/// The base grows by `levelScale` with each level after the first.
int CalculatePetDamage(float baseDamage, int power, float levelScale);
int CalculatePetHp(float baseHp, int power, float levelScale);
int GetPetDamage(float baseDamage, int power, float levelScale);
int GetPetHp(float baseHp, int power, float levelScale);

/// The four kinds of equipment count from 0; anything else is `None`, or -1.
SlotIndex EquipmentIndexToSlotIndex(int index);
int SlotIndexToEquipmentIndex(SlotIndex slot);

/// Rune fragments for each gem salvaged.
int GetGemSalvageFragment(GemTier gemTier);

} // namespace Quorvane2::inline Utils::EquipmentUtils
