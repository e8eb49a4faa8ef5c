// The test player's choices between missions, made through the real screens.

#include "framework/Events/RequestEvents.h"
#include "framework/Times/TimeUtils.h"
#include "game/Data/InGameShopDataVariable.h"
#include "game/GamePlay/Missions/MissionConfigManager.h"
#include "game/Utils/EquipmentUtils.h"
#include "tests/support/GameTest.h"
#include "tests/support/Profile.h"
#include "tests/support/Touch.h"
#include "tools/autoplay/Campaign.h"
#include "tools/autoplay/Career.h"
#include "tools/autoplay/Outfitter.h"

namespace Quorvane2 {
namespace {

// Each test boots to the home screen, arranges the profile in code and then lets the test player
// work through the real screens. What came of it is read back from the profile. Many tests also
// check that the inventory button can be touched, since a window left open or another screen would
// show that the round did not end at home.
class TestPlayerTest : public Testing::GameTest {
protected:
    TestPlayerTest() { BootToHome(); }

    // Puts a weapon into the bag without wearing it. Tests compare the returned pointer with what
    // the hero wears later, which works only while the profile keeps this very object and not a
    // copy of it.
    Ref<EquipmentData> Give(const std::string& name, EquipmentRank rank, int level) {
        const Ref<EquipmentData> item = Testing::MakeItem("items/weapons/" + name, {.rank = rank, .level = level});
        PlayerProfile().ReceiveNewEquipments({item}, true);
        return item;
    }

    Ref<EquipmentData> GiveArtifact(const std::string& name, int level) {
        const Ref<EquipmentData> item = Testing::MakeItem("items/artifacts/" + name, {.level = level});
        PlayerProfile().ReceiveNewEquipments({item}, true);
        return item;
    }

    /// Today's stock of the trader, in place of the one drawn at random.
    void Stock(const EquipmentList& items) {
        InGameShopData& shop = *PlayerProfile().CurrentCharacterClass()->GetInGameShopDataVariable().Value();
        // Dated today, so that the stock set here passes for the day's draw.
        shop.lastDayReset = TimeUtils::CurrentDays();
        shop.lastTotalGear = std::ssize(items);
        shop.items = ItemsManager::StoreAll<SecuredEquipmentSavableData>(items);
        shop.specialOffers = nullptr;
    }

    // Writes the level straight into the class data without any experience being earned, so
    // whether a talent can be unlocked has to be worked out again by hand.
    void RaiseHeroTo(int level) {
        CharacterClassConfig& hero = *PlayerProfile().CurrentCharacterClass();
        hero.Value()->classLevel = level;
        hero.CalculateCanUnlockTalent();
        Step(2);
    }

    /// Goes through the screens once, as between two missions.
    int Strengthen() {
        // A fresh session for each round, so that the number returned counts the errors of this
        // round alone.
        Autoplay::Session session;
        Autoplay::Outfitter(session).Strengthen();
        return session.Errors();
    }

    const EquipmentData* Worn(SlotIndex slot) { return PlayerProfile().GetEquippedEquipment(slot); }
};

TEST_F(TestPlayerTest, WearsTheStrongestItemThatItsHeroCanUseWithoutPenalty) {
    // At level 6 the epic sabre of level 5 is within reach, while the unique one of level 30 is
    // not. Choosing by rank or level alone would therefore pick the wrong sword.
    RaiseHeroTo(6);
    // Enough plain swords that the list must be scrolled to the best one, which comes last.
    for (int count = 0; count < 22; ++count) Give("wayfarer_sword", EquipmentRank::Common, 1);
    Give("duelist_sabre", EquipmentRank::Unique, 30); // far above the hero's level
    Give("woodsman_axe", EquipmentRank::Unique, 6);   // for another class
    const Ref<EquipmentData> best = Give("duelist_sabre", EquipmentRank::Epic, 5);
    const Ref<EquipmentData> bow = Testing::MakeItem("items/weapons/hunting_bow", {.level = 1});
    PlayerProfile().ReceiveNewEquipments({bow}, true); // weaker than the bow worn

    // Remembered before the round, because the check is that the very same bow is still worn and
    // the one in the bag has not replaced it.
    const EquipmentData* wornBow = Worn(SlotIndex::RangeWeapon);
    EXPECT_EQ(Strengthen(), 0);
    EXPECT_EQ(Worn(SlotIndex::DefaultWeapon), best.Get());
    EXPECT_EQ(Worn(SlotIndex::RangeWeapon), wornBow);
    EXPECT_TRUE(Testing::CanTouch("Menu/Inventory")) << "it ends at home";
}

TEST_F(TestPlayerTest, BuysFromTheTraderWithItsSoulsOnlyWhatBeatsItsGear) {
    const Ref<EquipmentData> weaker = Testing::MakeItem("items/weapons/wayfarer_sword", {.level = 1});
    const Ref<EquipmentData> stronger =
        Testing::MakeItem("items/weapons/duelist_sabre", {.rank = EquipmentRank::Epic, .level = 4});
    const Ref<EquipmentData> dearest =
        Testing::MakeItem("items/armors/ranger_jerkin", {.rank = EquipmentRank::Unique, .level = 4});
    Stock({weaker, stronger, dearest});
    const int price = EquipmentUtils::GetEquipmentShopPriceValue(*stronger);
    // The purse will hold just the price of the sabre. If the jerkin were not dearer, the test
    // player could afford it too, and the test would say nothing about the limits of its purse.
    ASSERT_LT(price, EquipmentUtils::GetEquipmentShopPriceValue(*dearest));
    // The call adds to the balance, so the difference is passed to end at the exact price: with 50
    // souls and a price of 120 it adds 70.
    PlayerProfile().AddCurrency(CurrencyType::SoulFragment, price - PlayerProfile().SoulFragment(), "", true);

    EXPECT_EQ(Strengthen(), 0);
    const EquipmentData* sword = Worn(SlotIndex::DefaultWeapon);
    ASSERT_TRUE(sword);
    // The trader's stock went through its saved form, so the sword bought need not be the object
    // made above. Ids are compared instead of pointers.
    EXPECT_EQ(sword->Id(), stronger->Id());
    EXPECT_EQ(sword->Level(), 4);
    EXPECT_EQ(PlayerProfile().SoulFragment(), 0)
        << "the unique jerkin is beyond its purse, the plain sword not worth it";
    EXPECT_TRUE(Testing::CanTouch("Menu/Inventory"));
}

TEST_F(TestPlayerTest, FillsItsEmptyArtifactSlotsWithTheHighestThatItsClassCanUse) {
    const Ref<EquipmentData> low = GiveArtifact("mending_totem", 1);
    const Ref<EquipmentData> high = GiveArtifact("steel_amulet", 3);
    const Ref<EquipmentData> higher = GiveArtifact("wolf_horn", 4);
    // At level 9 it outranks the other three, so a choice by level alone would put it in the first
    // slot.
    const Ref<EquipmentData> foreign = GiveArtifact("wild_hive", 9); // the forester's
    EXPECT_EQ(Strengthen(), 0);
    std::vector<const EquipmentData*> worn;
    for (const SlotIndex slot : {SlotIndex::Artifacts1, SlotIndex::Artifacts2, SlotIndex::Artifacts3})
        worn.push_back(Worn(slot));
    // The order counts: levels 4, 3 and 1 must fill slots one, two and three, although they were
    // handed over as 1, 3 and 4.
    EXPECT_THAT(worn, testing::ElementsAre(higher.Get(), high.Get(), low.Get()));
    EXPECT_FALSE(foreign->IsEquipped());
}

TEST_F(TestPlayerTest, SellsWhatIsForAnotherClassOnceItsBagIsMoreThanHalfFull) {
    const int carried = PlayerProfile().UsedSlot();
    // The size of the whole bag, used and free slots together.
    const int room = PlayerProfile().RemainSlot() + carried;
    const auto give = [&](int count) {
        for (int item = 0; item < count; ++item) Give("woodsman_axe", EquipmentRank::Common, 1);
    };
    // Fills the bag to exactly half. With 40 slots and 6 of them in use it gives 14 axes, which
    // makes 20. The hero must start with less than half a bag for this to hold.
    give(room / 2 - carried);
    EXPECT_EQ(Strengthen(), 0);
    EXPECT_EQ(PlayerProfile().UsedSlot(), room / 2) << "a bag half full is kept as it is";

    // This sword and one more axe take the bag past the half, to 22 of 40 in the same example. The
    // sword is as plain as the axes, but of the hero's own class.
    const Ref<EquipmentData> own = Give("wayfarer_sword", EquipmentRank::Common, 1);
    give(1);
    const int souls = PlayerProfile().SoulFragment();
    EXPECT_EQ(Strengthen(), 0);
    // The sale does not stop once the bag is back at half: all 15 axes of the example go, and the
    // 6 items from the start and the sword remain.
    EXPECT_EQ(PlayerProfile().UsedSlot(), carried + 1);
    EXPECT_TRUE(PlayerProfile().CheckContainItem(own.Get()));
    EXPECT_GT(PlayerProfile().SoulFragment(), souls);
    EXPECT_TRUE(Testing::CanTouch("Menu/Inventory"));
}

TEST_F(TestPlayerTest, SetsTheGemsOfItsBagInTheEmptySocketsOfWhatItWears) {
    const EquipmentData& sword = *Worn(SlotIndex::DefaultWeapon);
    // Without an empty socket at the start, the check after the round would pass with no gem set.
    ASSERT_TRUE(sword.CanAttachGem());
    PlayerProfile().ReceiveNewGem("ruby_2", 3, true);
    EXPECT_EQ(Strengthen(), 0);
    EXPECT_FALSE(sword.CanAttachGem());
    EXPECT_LT(PlayerProfile().GetTotalGemById("ruby_2"), 3);
    EXPECT_TRUE(Testing::CanTouch("Menu/Inventory"));
}

TEST_F(TestPlayerTest, SpendsItsTicketsOnTheTreasureButKeepsItsCrystalsForRevivals) {
    PlayerProfile().AddCurrency(CurrencyType::GachaTicket, 3, "", true);
    PlayerProfile().AddCurrency(CurrencyType::PremiumCurrency, 1000, "", true);
    // Read after the gift, so that it includes whatever the new profile already held.
    const int crystals = PlayerProfile().PremiumCurrency();
    // Counts the bag and the worn gear together, because a drawn item may be put on in the same
    // round. With 8 in the bag and 4 worn, three draws must make 15, however they are split.
    const auto owned = [&] {
        return PlayerProfile().UsedSlot() +
               std::ssize(PlayerProfile().CurrentCharacterClass()->GetAllEquippedEquipment());
    };
    const auto before = owned();
    EXPECT_EQ(Strengthen(), 0);
    EXPECT_EQ(PlayerProfile().GachaTicket(), 0);
    EXPECT_EQ(owned(), before + 3);
    EXPECT_EQ(PlayerProfile().PremiumCurrency(), crystals);
    EXPECT_TRUE(Testing::CanTouch("Menu/Inventory"));
}

TEST_F(TestPlayerTest, LearnsATalentInEveryTierThatItsLevelHasOpened) {
    RaiseHeroTo(6);
    // Makes sure that a talent is waiting, as the check after the round would otherwise hold
    // without anything learnt.
    ASSERT_TRUE(PlayerProfile().CanUnlockTalent());
    EXPECT_EQ(Strengthen(), 0);
    EXPECT_FALSE(PlayerProfile().CanUnlockTalent());
    EXPECT_TRUE(Testing::CanTouch("Menu/Inventory"));
}

TEST_F(TestPlayerTest, TakesInTheSavesNoticeAndGoesOnButLeavesAQuestionUnanswered) {
    // Both windows are built alike but for the term, so only the term can decide whether the test
    // player answers.
    const auto show = [this](const char* term) {
        Get<ConfirmationEvent>("ui/events/confirmation")
            .Raise(New<ConfirmationData>("ALERT", term, true, "OK", Delegate<>(), false, "", Delegate<>(), false,
                                         Delegate<>(), std::vector<std::string>{"/nowhere"}));
        Step();
    };
    const char* const ok = "confirmation/Window/Buttons/Yes";
    // Opens a talent to learn, which later serves as proof that the round went on after the notice
    // was closed.
    RaiseHeroTo(6);
    show("SAVE_WRITE_FAILED_0");
    ASSERT_TRUE(Testing::CanTouch(ok));
    EXPECT_EQ(Strengthen(), 0);
    EXPECT_FALSE(Testing::CanTouch(ok));
    EXPECT_FALSE(PlayerProfile().CanUnlockTalent()) << "its round between missions went on";

    show("DELETE_ACCOUNT_QUESTION");
    Autoplay::Session session;
    // Asks the session directly instead of playing a round: it must report that it answered
    // nothing, and the button must still be there to touch.
    EXPECT_FALSE(session.AnswerSaveNotice());
    EXPECT_TRUE(Testing::CanTouch(ok));
}

TEST_F(TestPlayerTest, LeavesAMissionByThePauseMenuForTheCamp) {
    Autoplay::Session session;
    Autoplay::Campaign campaign(session);
    // The fixture already starts at home, so the check below means something only if the visit
    // itself succeeded.
    ASSERT_TRUE(campaign.Visit({1}, 1));
    EXPECT_TRUE(campaign.IsAtHome());
}

TEST_F(TestPlayerTest, TheCampaignEndsBeforeTheMissionsThatOpenOnlyAtALaterThreat) {
    const int last = Autoplay::LastCampaignMission();
    for (const Ref<MissionConfigData>& mission : PlayerProfile().GetMissionConfigManager().Missions()) {
        const bool isGauntlet = mission->GetFirstPlayableThreat() > 0;
        // Checks both directions. If the last campaign mission were 20, a mission 21 open from
        // threat 0 would fail, and so would a mission 20 that opens at threat 1.
        EXPECT_EQ(mission->MissionIndex() > last, isGauntlet)
            << mission->MissionName() << ": a mission that opens only at a later threat is numbered after the campaign";
    }
}

} // namespace
} // namespace Quorvane2
