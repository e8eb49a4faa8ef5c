/*
 * Covers the offers that depend on the calendar or on luck: the daily reward calendar, equipment
 * pulls with their pity counts, the shop's stock and a price that climbs with spending. Tests move
 * the clock with GoToDay and then make the object look at the date again, since the change of day
 * is noticed in that check. Restart followed by Launch stands for closing and reopening the game,
 * and shows which state was saved. Random results are pinned by one-entry odds or by scripted
 * draws.
 */
#include <set>

#include "framework/Times/TimeUtils.h"
#include "game/Data/DailyReward.h"
#include "game/Data/InGameShopDataVariable.h"
#include "game/Variables/AccumulateSpendConfig.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Profile.h"

namespace Quorvane2 {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class DailyOffersTest : public EngineTest {
protected:
    void SetUp() override {
        // The first four days pay different powers of ten, so a soul total tells which were
        // claimed. Common is the one rank in the odds, so any other rank in a pull comes from pity
        // or a forced rank.
        Load(R"(
day: {abstract: true, type: RewardData, rewards: {type: Soul, value: $souls}}
calendar:
  base: profile/daily_reward
  rewardConfigs: [{base: day, with: {souls: 1}}, {base: day, with: {souls: 10}}, {base: day, with: {souls: 100}},
                  {base: day, with: {souls: 1000}}, {base: day, with: {souls: 0}}, {base: day, with: {souls: 0}},
                  {base: day, with: {souls: 0}}]
price: {type: AccumulateSpendConfig, id: price, isSavable: true, incremental: 0.5}
odds:
  type: GachaGlobalData
  equipmentRandomRanks: {equipmentRank: Common, weight: 1}
  equipmentGachaGroupWeights: {group: EquipmentClass, weight: 1}
gacha: {base: heroes/huntress/class/gacha, gachaGlobalData: odds}
empty_gacha: {base: gacha, equipmentManager: {enchantmentManager: items/enchantments}}
)");
        Launch();
    }

    // Needed again after each Restart: the profile pointer must be fetched anew, and without
    // ListenEvents the calendar would not hear of kills.
    void Launch() {
        profile = &LoadProfile();
        Calendar().ListenEvents();
    }

    DailyReward& Calendar() { return Get<DailyReward>("calendar"); }
    InGameShopDataVariable& Shop() { return profile->CurrentCharacterClass()->GetInGameShopDataVariable(); }
    void Kill() { Get<ActorEvent>("actors/events/enemy_died").Raise({}); }

    void PlayOn(std::initializer_list<int> days) {
        for (const int day : days) {
            GoToDay(day);
            Calendar().Check();
        }
    }

    /// One letter a cell: later, x for claimed, ! for claimable, ? for waiting on a kill.
    std::string Cells() {
        // The letters stand in the numeric order of the claim states, so reordering that enum
        // changes what the strings mean.
        std::string cells;
        for (int cell = 0; cell < 7; ++cell) cells += ".x!?"[static_cast<int>(Calendar().GetClaimState(cell))];
        return cells;
    }

    /// One letter a pull.
    std::string Pull(int count) {
        // Letters are picked by the rank's number, which is why a forced rank of 2 reads as E and
        // one of 3 as U.
        std::string ranks;
        for (const auto& item : Get<GachaByClass>("gacha").Gacha(count))
            ranks += "crEU"[static_cast<int>(item->Rank())];
        return ranks;
    }

    std::vector<std::string> Stock() {
        std::vector<std::string> stock;
        for (const auto& item : Shop().Items()) stock.push_back(fmt::format("{} {}", item->Id(), item->Level()));
        return stock;
    }

    PlayPersistentDataSO* profile = nullptr;
};

TEST_F(DailyOffersTest, EachDayPlayedCountsOnceAndAllButTheFirstNeedAKill) {
    EXPECT_EQ(Cells(), ".......");
    PlayOn({0, 0});
    EXPECT_EQ(Cells(), "!......");
    Calendar().Claim();
    Calendar().Claim();
    EXPECT_EQ(Cells(), "x......");

    // Skipped days cost nothing: days 1, 4 and 9 open the next three cells.
    PlayOn({1, 4, 9});
    EXPECT_EQ(Cells(), "x???...");
    EXPECT_FALSE(Calendar().CanClaim());
    // The first kill opens all three waiting cells and saves; the second finds nothing to change.
    EXPECT_EQ(WritesOf([&] { Kill(), Kill(); }), 1);
    Restart();
    Launch();
    EXPECT_TRUE(Calendar().CanClaim());
    Calendar().Claim();
    // One claim paid every open cell: 1 from before, then 10 + 100 + 1000.
    EXPECT_EQ(profile->SoulFragment(), 1111);

    // Going back from day 9 to day 3 adds nothing, yet day 4 then counts. The date is compared
    // with the one last checked, not with the latest ever seen.
    PlayOn({3});
    EXPECT_EQ(Calendar().DayCount(), 4);
    PlayOn({4});
    EXPECT_EQ(Calendar().DayCount(), 5);
}

TEST_F(DailyOffersTest, ANewWeekForfeitsWhatWasLeftAndAFullOneReadsAsClaimed) {
    PlayOn({0, 1});
    // Takes the first day alone, as day 1 still waits for a kill.
    Calendar().Claim();
    PlayOn({2, 3, 4, 5, 6, 7});
    // Days 0 to 6 filled the week, so day 7 starts a new one. The six unclaimed days count as
    // claimed, which makes 7.
    EXPECT_EQ(Cells(), "?......");
    EXPECT_EQ(Calendar().DayClaimed(), 7);

    // Does nothing, since no enemy has died this week. The single kill after day 13 then opens all
    // seven cells.
    Calendar().Claim();
    PlayOn({8, 9, 10, 11, 12, 13});
    Kill();
    Calendar().Claim();
    EXPECT_EQ(Cells(), "xxxxxxx");
    EXPECT_FALSE(Calendar().CanClaim());
}

TEST_F(DailyOffersTest, PityGuaranteesAnEpicInTenPullsAndAUniqueInFifty) {
    EXPECT_EQ(Pull(10), "cccccccccE");
    EXPECT_EQ(Pull(3), "ccc");
    Get<GachaGlobalData>("odds").SetForceRank(2);
    // The forced epic restarts the epic count, so the next one comes ten pulls later and not after
    // the seven that were left.
    EXPECT_EQ(Pull(11), "EcccccccccE");
    // The value is the number of pulls since the last unique: 10 + 3 + 11 = 24.
    EXPECT_EQ(Get<GachaByClass>("gacha").BestGachaRemain(), 24);

    // These pulls give no items but still advance the shared count to 24 + 22 = 46. The fourth
    // pull below is therefore the fiftieth and unique, and it restarts the epic count as well.
    EXPECT_THAT(Get<GachaByClass>("empty_gacha").Gacha(22), IsEmpty());
    EXPECT_EQ(Pull(14), "cccUcccccccccE");
    Get<GachaGlobalData>("odds").SetForceRank(3);
    EXPECT_EQ(WritesOf([&] { EXPECT_EQ(Pull(2), "Uc"); }), 0);
    EXPECT_EQ(Get<GachaByClass>("gacha").BestGachaRemain(), 1);
}

TEST_F(DailyOffersTest, APullDrawsItsLevelAroundTheHeros) {
    const auto levelOf = [&](int heroLevel, float draw) {
        profile->CurrentCharacterClass()->Value()->classLevel = heroLevel;
        Get<GachaGlobalData>("odds").equipmentRandomRanks[0].weight = 2;
        Get<GachaGlobalData>("odds").equipmentGachaGroupWeights[0].weight = 2;
        // With one rank and one group to choose from, the first two draws cannot matter; the third
        // picks the level.
        SystemRandom().Script({0.5f, 0.5f, draw});
        return Get<GachaByClass>("gacha").Gacha(1)[0]->Level();
    };
    EXPECT_EQ(levelOf(1, 0), 1);
    EXPECT_EQ(levelOf(1, 1), 5);
    EXPECT_EQ(levelOf(79, 0), 77);
    // The window starts two below the hero, but not under 1, and spans four levels. For 79 that is
    // 77 to 81, cut off at 80.
    EXPECT_EQ(levelOf(79, 1), 80);
}

TEST_F(DailyOffersTest, TheStockLastsTheDayAndGrowsWithCompletedMissions) {
    Overhearing toasts(Get<NotificationEvent>("events/notification"));
    Shop().CheckDailyReset();
    ASSERT_THAT(Stock(), SizeIs(2));
    // The special offer runs for half an hour; the tolerance of 1 allows for the clock moving on
    // during the test.
    EXPECT_NEAR(Shop().Value()->specialOfferEnd, TimeUtils::CurrentSeconds() + 1800, 1);
    EXPECT_EQ(Shop().SpecialItem()->Rank(), EquipmentRank::Rare);

    const std::string left = Stock()[1];
    Shop().BuyItem(Shop().Items()[0].Get());
    Shop().BuySpecial();
    // The offer is already gone, so this buys nothing and the toasts stay at two.
    Shop().BuySpecial();
    ASSERT_THAT(toasts.heard, SizeIs(2));
    EXPECT_EQ(toasts.heard[0]->text1, profile->Items()[0]->GetTitle());
    toasts.heard.clear();

    Restart();
    Launch();
    EXPECT_EQ(WritesOf([&] { Shop().CheckDailyReset(); }), 0);
    EXPECT_THAT(Stock(), ElementsAre(left));
    EXPECT_EQ(Shop().SpecialItem(), nullptr);
    EXPECT_THAT(profile->Items(), SizeIs(2));

    // Two completed missions add two items on the same day, behind the one left over and without
    // replacing it.
    profile->Value()->totalCompletedMission = 2;
    Shop().CheckDailyReset();
    EXPECT_THAT(Stock(), ElementsAre(left, testing::_, testing::_));
}

TEST_F(DailyOffersTest, RestocksRunOutUntilAnyOtherDay) {
    profile->CurrentCharacterClass()->Value()->classLevel = 10;
    profile->Value()->totalCompletedMission = 25;
    Shop().CheckDailyReset();
    std::set<int> levels;
    for (int restock = 0; restock < 3; ++restock) {
        Shop().ReRollItems();
        for (const auto& item : Shop().Items()) {
            levels.insert(item->Level());
            EXPECT_TRUE(item->CheckEquipForClass(CharacterClass::VezaRozudora));
        }
    }
    // A hero of level 10 is offered levels 10 to 13. The set gathers them over three restocks, as
    // one stock need not show them all.
    EXPECT_THAT(levels, ElementsAre(10, 11, 12, 13));

    const auto last = Stock();
    Shop().ReRollItems();
    EXPECT_EQ(Stock(), last);
    EXPECT_EQ(Shop().RemainRestock(), "0/3");
    // An earlier day renews the restocks too, unlike the price below, which waits for a later one.
    GoToDay(-1);
    Shop().CheckDailyReset();
    EXPECT_EQ(Shop().RemainRestock(), "3/3");
}

TEST_F(DailyOffersTest, APriceRisesWithEachSpendUntilALaterDay) {
    const auto priceOn = [&](int day, int base = 100) {
        GoToDay(day);
        Get<AccumulateSpendConfig>("price").Load();
        return Get<AccumulateSpendConfig>("price").GetValue(base);
    };
    EXPECT_EQ(priceOn(0), 100);
    Get<AccumulateSpendConfig>("price").OnSpent();
    // One spend adds half the base: 15 * 1.5 = 22.5, cut to 22.
    EXPECT_EQ(priceOn(0, 15), 22);
    Get<AccumulateSpendConfig>("price").OnSpent();
    Restart();
    // Two spends make 100 * (1 + 2 * 0.5) = 200. This outlasts the restart and a clock set back;
    // day 1 clears it.
    EXPECT_EQ(priceOn(-1), 200);
    EXPECT_EQ(priceOn(1), 100);
}

} // namespace
} // namespace Quorvane2
