/*
 * Turns an item's rank and level into prices, a pet's base stats into levelled ones, and slots
 * into indices and back. The shop price is built on the sell value, so a change to the rarity
 * table moves both.
 */
#include "game/Utils/EquipmentUtils.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Math/Scalars.h"
#include "game/Items/EquipmentData.h"

namespace Quorvane2::inline Utils::EquipmentUtils {

namespace {

constexpr std::array MulByRarity{4, 11, 23, 47};
constexpr float EqShopMulPrice = 20;
// The position here is the index that both conversions below use, so reordering renumbers the
// kinds.
constexpr std::array KindsInOrder{SlotIndex::DefaultWeapon, SlotIndex::RangeWeapon, SlotIndex::Armor,
                                  SlotIndex::Artifacts};
constexpr std::array SalvageByTier{5, 10, 25, 60, 150};

// Power 1 gives the base itself. A base of 100 at power 3 with a scale of 1.1 gives 100 * 1.21 =
// 121.
int ScaleByPower(float base, int power, float levelScale) {
    return RoundToInt(std::pow(levelScale, static_cast<float>(power - 1)) * base);
}

} // namespace

// The clamp keeps a rank outside the range within the table. A table value of 11 at level 10 gives
// 11 + 20 = 31, and a shop price of 620.
int GetEquipmentSellValue(EquipmentRank rank, int power) {
    return MulByRarity[static_cast<int>(std::clamp(rank, EquipmentRank::Common, EquipmentRank::Unique))] + 2 * power;
}

int GetEquipmentShopPriceValue(const EquipmentData& equipmentData) {
    const int sellValue = GetEquipmentSellValue(equipmentData.Rank(), equipmentData.Level());
    return RoundToInt(EqShopMulPrice * static_cast<float>(sellValue));
}

int CalculatePetDamage(float baseDamage, int power, float levelScale) {
    return ScaleByPower(baseDamage, power, levelScale);
}

int CalculatePetHp(float baseHp, int power, float levelScale) {
    return ScaleByPower(baseHp, power, levelScale);
}

int GetPetDamage(float baseDamage, int power, float levelScale) {
    return CalculatePetDamage(baseDamage, power, levelScale);
}

int GetPetHp(float baseHp, int power, float levelScale) {
    return CalculatePetHp(baseHp, power, levelScale);
}

SlotIndex EquipmentIndexToSlotIndex(int index) {
    return index >= 0 && index < std::ssize(KindsInOrder) ? KindsInOrder[index] : SlotIndex::None;
}

int SlotIndexToEquipmentIndex(SlotIndex slot) {
    const auto kind = std::ranges::find(KindsInOrder, slot);
    return kind == KindsInOrder.end() ? -1 : static_cast<int>(kind - KindsInOrder.begin());
}

int GetGemSalvageFragment(GemTier gemTier) {
    // A negative tier becomes a huge unsigned number, so one comparison rejects both ends.
    const auto tier = static_cast<std::size_t>(gemTier);
    return tier < SalvageByTier.size() ? SalvageByTier[tier] : 0;
}

} // namespace Quorvane2::inline Utils::EquipmentUtils
