/*
 * Rolls reward tables with scripted dice and checks what a roll yields, what a granted bundle
 * changes in the profile and what reaches the executor of a drop. The fixture loads assets that
 * refer to each other by name, and Roll turns a table's result into one string. Dice are used up
 * in the order the rolls ask for them, so a script has to follow that order.
 */
#include "engine/Reflection/Describe.h"
#include "game/GamePlay/Chests/ChestData.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/GamePlay/Rewards/DropConfig.h"
#include "game/Items/GemCombineData.h"
#include "tests/support/ArenaTest.h"
#include "tests/support/Profile.h"

namespace Quorvane2 {
namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::SizeIs;

// Writes its calls into one string instead of dropping anything, so a comparison also shows that
// the radius is set before the drop.
class NotingDropper : public BaseSO, public IDropExecutor {
public:
    void SetOverrideRadius(float radius) override { notes += fmt::format("radius {}", radius); }
    void Drop(const std::vector<RewardConfig>& rewards, const Vec3& pos, int count, DropSource source) override {
        notes += fmt::format(", {} x{} at {} from {}", rewards.size(), count, pos.x, EnumName(source));
    }

    std::string notes;
};

ENGINE_TYPE(NotingDropper, BaseSO) {}

class RewardsTest : public ArenaTest {
protected:
    void SetUp() override {
        Load(R"(
bundle:
  type: RewardData
  pushNotiReward: true
  requireSlot: 3
  customGemWeights: {tier: Tier4, weight: 1}
  rewards:
    - {type: Soul, value: 10, value2: 20}
    - {type: EXP, value: 50, value2: 100}
    - {type: Equipment, value: 2.5, value2: 7, data: items/armors/travel_tunic}
    - {type: Equipment}
    - {type: Apple, value: 1}
    - {type: Gem, value: 0, data: items/gems/opal_1}
    - {type: Gem, value: 2}
    - {type: ArrowBundle, value: 1.5}
    - {type: PremiumCurrency, value: 3}
    - {type: GachaTicket, value: 4}
    - {type: LionCrest, value: 5}
dropper: {type: NotingDropper}
halves:
  type: DropConfig
  common: dropper
  overrideRadius: 9
  dropSource: Chest
  allDrops: [{type: Soul, value: 3, value2: 5, chance: 0.5}, {type: Apple, value: 1, chance: 0.25}]
chest: {type: ChestData, id: chest, isSavable: true, dropConfig: halves, initializeValue: {collected: [false, true]}}
bounty:
  type: DropConfig
  allDrops: [{type: Soul, value: 1}, {type: Soul, value: 2, isBountyDrop: true}, {type: Soul, value: 3}]
placeholders:
  type: DropConfig
  allDrops: [{type: Equipment, value: 2.5, chance: 1}, {type: Consumable, chance: 1}, {type: Gem, chance: 1}]
tables:
  base: placeholders
  weightDrops: [{type: EXP, value: 1, weight: 1}, {type: EXP, value: 2, weight: 3}]
  enemyRandomDropGears: [{rankTarget: Rare, weight: 10}, {rankTarget: Unique, weight: 10}]
  consumableWeightDrops: [{rewardType: Apple, weight: 1}, {rewardType: StrengthPotion, weight: 1}]
  gemWeightDrops: [{tier: Tier1, weight: 1}, {tier: Tier3, weight: 1}]
)");
    }

    // Checks after the roll that no die is left, which catches a roll that draws fewer numbers
    // than the test assumes. A script that is too short does not fail here.
    std::string Roll(const std::string& table, const std::vector<float>& dice, float bonusChance = 1) {
        SystemRandom().Script(dice);
        std::string lines;
        for (const RewardConfig& line : Get<DropConfig>(table).GetRewards(bonusChance)) {
            lines += fmt::format("{} {}; ", EnumName(line.type), line.value);
        }
        EXPECT_EQ(SystemRandom().ScriptedLeft(), 0) << table;
        return lines;
    }
};

TEST_F(RewardsTest, EachKindOfLineReachesTheProfileWithOneWrite) {
    PlayPersistentDataSO& profile = LoadProfile();
    Overhearing toasts(Get<NotificationEvent>("events/notification"));
    bool completed = false;
    // Soul takes this die: a quarter of the way from 10 to 20 is 12.5, which arrives as 12. EXP
    // has a range too, but arrives at its lower value.
    SystemRandom().Script({0.25f});
    EXPECT_EQ(WritesOf([&] { Get<RewardData>("bundle").Take("quest", {nullptr, [&] { completed = true; }}); }), 1);

    EXPECT_TRUE(completed);
    EXPECT_EQ(profile.SoulFragment(), 12);
    EXPECT_EQ(profile.CurrentLevelEXP(), 50);
    ASSERT_THAT(profile.Items(), SizeIs(1));
    EXPECT_EQ(profile.Items()[0].As<EquipmentData>()->Rank(), EquipmentRank::Epic);
    EXPECT_EQ(profile.Items()[0].As<EquipmentData>()->Level(), 7);
    // Two Gem lines leave one gem, in the only tier that customGemWeights lists.
    ASSERT_THAT(profile.GemsBag(), SizeIs(1));
    EXPECT_EQ(profile.GemsBag()[0]->Tier(), GemTier::Tier4);
    EXPECT_EQ(Get<RunData>("profile/run").ArrowBundle(), 1.5f);
    EXPECT_EQ(profile.PremiumCurrency(), 3);
    EXPECT_EQ(profile.GachaTicket(), 4);
    EXPECT_EQ(profile.GetGemCombineData().Value()->lionCrest, 5);
    ASSERT_THAT(toasts.heard, SizeIs(2));
    EXPECT_EQ(toasts.heard[0]->text2 + toasts.heard[1]->text2, "x1x2");
}

TEST_F(RewardsTest, ARewardThatNeedsRoomSaysWhenThereIsNone) {
    PlayPersistentDataSO& profile = LoadProfile();
    Overhearing toasts(Get<NotificationEvent>("events/notification"));
    // The profile holds no items yet, so 3 slots meet requireSlot and 2 do not. The check that
    // passes raises no notification.
    profile.Value()->inventorySlot = 3;
    EXPECT_TRUE(Get<RewardData>("bundle").CheckIfCanTakeReward());
    profile.Value()->inventorySlot = 2;
    EXPECT_FALSE(Get<RewardData>("bundle").CheckIfCanTakeReward());
    ASSERT_THAT(toasts.heard, SizeIs(1));
    EXPECT_EQ(toasts.heard[0]->text1, "Inventory full");
}

TEST_F(RewardsTest, LootingHelpsAllButSouls) {
    // A die has to be below the chance: 0.5 fails Soul's 0.5, while 0.49 passes Apple's doubled
    // 0.25.
    EXPECT_EQ(Roll("halves", {0.5f, 0.49f}), "Apple 1; "); // Without a hero, the chance doubles.
    SpawnHero();
    EXPECT_EQ(Roll("halves", {0.49f, 0.25f}), "Soul 3; ");
    AddStat("LootingBonus", 3);
    EXPECT_EQ(Roll("halves", {0.5f, 1}), "Apple 1; ");

    AddStat("FragmentSoulsBonusChance", 0.5f);
    // With this stat, a Soul that drops takes one more die before Apple's: 0.5 turns 3 into 15,
    // 0.51 leaves it at 3.
    EXPECT_EQ(Roll("halves", {0, 0.5f, 0}), "Soul 15; Apple 1; ");
    EXPECT_EQ(Roll("halves", {0, 0.51f, 0}), "Soul 3; Apple 1; ");
}

TEST_F(RewardsTest, FromABountyLineOnTheCallersBonusIsIgnored) {
    // The bonus of 0.5 makes the first line fail on 0.6. The second is the bounty, so it and the
    // line after it pass on the same number.
    EXPECT_EQ(Roll("bounty", {0.6f, 0.6f, 0.6f}, 0.5f), "Soul 2; Soul 3; ");
}

TEST_F(RewardsTest, PlaceholdersBecomeRanksKindsAndTiers) {
    // Without tables no die is drawn: 2.5 becomes rank 2, the consumable an Apple, and the gem
    // line yields nothing.
    EXPECT_EQ(Roll("placeholders", {}), "Equipment 2; Apple 1; ");
    // Each table takes two dice, and the first picks the row. EXP is rolled first though it prints
    // last: 0.26 is just past its first row's quarter. Then 0.48 stays in the Rare half of the
    // gear table.
    EXPECT_EQ(Roll("tables", {0.26f, 0, 0.48f, 0, 1, 0, 1, 0}), "Equipment 1; StrengthPotion 1; Gem 2; EXP 2; ");

    SpawnHero();
    AddStat("LuckOfTheSea", 0.25f); // The unique row now weighs 12 of 22.
    // Rare now covers 10 of 22, about 0.4545, so 0.46 lands on Unique here and 0.45 on Rare below.
    EXPECT_EQ(Roll("tables", {0.24f, 0, 0.46f, 0, 0, 0, 0, 0}), "Equipment 3; Apple 1; Gem 0; EXP 1; ");
    EXPECT_THAT(Roll("tables", {0, 0, 0.45f}), HasSubstr("Equipment 1"));
}

TEST_F(RewardsTest, DroppingHandsTheRollToTheExecutor) {
    SystemRandom().Script({0, 0, 0.5f});
    Get<DropConfig>("halves").Drop({4, 0, 0});
    EXPECT_EQ(Get<NotingDropper>("dropper").notes, "radius 9, 2 x1 at 4 from Chest");
    EXPECT_EQ(Get<DropConfig>("halves").GetDropValue(RewardType::Soul), 4);
}

TEST_F(RewardsTest, AChestAssetDropsItsTableAtFullChanceAndKeepsItsOwnCopyOfWhatWasTaken) {
    SystemRandom().Script({0, 0, 0.5f});
    Get<ChestData>("chest").Collect({4, 0, 0});
    EXPECT_EQ(Get<NotingDropper>("dropper").notes, "radius 9, 2 x1 at 4 from Chest");

    // The current value is changed and saved while the initial one keeps its two entries, so they
    // must not share a list. After the restart the saved three come back.
    Get<ChestData>("chest").Value()->collected = {true, true, true};
    Get<ChestData>("chest").Save(true);
    EXPECT_THAT(Get<ChestData>("chest").InitializeValue()->collected, testing::ElementsAre(false, true));
    Restart();
    EXPECT_THAT(Get<ChestData>("chest").Value()->collected, testing::ElementsAre(true, true, true));
}

} // namespace
} // namespace Quorvane2
