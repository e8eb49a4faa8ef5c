/*
 * Pins the results of the game's formulas for experience, gear power, prices, stock and pets at
 * chosen points, some of them outside the usual range, so that a change to the balance shows up
 * here.
 */
#include "game/Utils/ColorExtensions.h"
#include "game/Utils/EquipmentUtils.h"
#include "game/Utils/GameFormula.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Profile.h"

namespace Quorvane2 {
namespace {

using namespace Testing;

class FormulasTest : public EngineTest {};

TEST_F(FormulasTest, ExperienceByLevel) {
    const std::pair<int, double> cases[] = {{0, -1},    {1, 0},      {2, 372},     {3, 822},    {5, 1980},
                                            {10, 6660}, {20, 26220}, {40, 127140}, {80, 744180}};
    for (const auto& [level, exp] : cases) EXPECT_EQ(GameFormula::GetPlayerEXPRequired(level), exp) << level;
}

TEST_F(FormulasTest, GearPowerSpansItsRangeWithoutTheTop) {
    struct Case {
        int threat, heroPower, lowest, highest;
    };
    for (const Case& each : {Case{0, 3, 1, 7}, Case{6, 3, 1, 24}, Case{1, 4, 6, 12}, Case{4, 21, 18, 27},
                             Case{2, 27, 12, 27}, Case{9, 99, 35, 42}, Case{-3, 33, 1, 24}}) {
        // Each call takes one scripted draw: 0 gives the lowest power and 1, the very end of the
        // range, the highest.
        SystemRandom().Script({0, 1});
        EXPECT_EQ(GameFormula::GetGearPower(each.threat, each.heroPower), each.lowest) << each.threat;
        EXPECT_EQ(GameFormula::GetGearPower(each.threat, each.heroPower), each.highest) << each.threat;
    }
    EXPECT_EQ(GameFormula::GetShaperPower(-3), 1);
    EXPECT_EQ(GameFormula::GetShaperPower(9), 33);
}

TEST_F(FormulasTest, PricesAndStock) {
    using namespace EquipmentUtils;
    EXPECT_EQ(GetEquipmentSellValue(EquipmentRank::Epic, 10), 43);
    EXPECT_EQ(GetEquipmentSellValue(static_cast<EquipmentRank>(7), 1), 49);
    // Twenty times the sell value of 43 above, for the same rank and level.
    EXPECT_EQ(GetEquipmentShopPriceValue(*MakeItem("items/weapons/hunting_bow", {EquipmentRank::Epic, 10})), 860);
    EXPECT_EQ(GetGemSalvageFragment(GemTier::Tier5), 150);
    EXPECT_EQ(GetGemSalvageFragment(static_cast<GemTier>(-1)), 0);

    // The stock stops at 20. The last input is the largest int, so adding to it before the limit
    // is applied would overflow.
    const std::pair<int, int> stock[] = {{0, 2}, {1, 2}, {3, 4}, {7, 8}, {18, 20}, {2147483647, 20}};
    for (const auto& [missions, items] : stock) EXPECT_EQ(ShopUtils::GetGearTotal(missions), items) << missions;
}

TEST_F(FormulasTest, PetsSlotsAndColours) {
    using namespace EquipmentUtils;
    // Both results fit the first argument times the third raised to the second less one: 10.5 *
    // 3^0 = 10.5 gives 10, and 10 * 1.5^2 = 22.5 gives 22.
    EXPECT_EQ(GetPetDamage(10.5f, 1, 3), 10);
    EXPECT_EQ(GetPetHp(10, 3, 1.5f), 22);
    EXPECT_EQ(EquipmentIndexToSlotIndex(3), SlotIndex::Artifacts);
    EXPECT_EQ(EquipmentIndexToSlotIndex(4), SlotIndex::None);
    EXPECT_EQ(SlotIndexToEquipmentIndex(SlotIndex::Armor), 2);
    EXPECT_EQ(SlotIndexToEquipmentIndex(SlotIndex::Artifacts1), -1);
    // Alpha goes through the curve as well, 0.5 becoming 0.214.
    EXPECT_NEAR(ColorExtensions::ToLinear({1, 1, 1, 0.5f}).a, 0.214f, 1e-3f);
}

} // namespace
} // namespace Quorvane2
