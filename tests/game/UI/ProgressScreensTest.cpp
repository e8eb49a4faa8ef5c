/*
 * Plays through the talent, gacha and shop screens by tapping, and checks that an action costs and
 * gives the right amount once, or nothing when it is refused. Balances, levels and free bag places
 * are first set directly in the profile, usually to sit just above or below a limit, so the
 * remainder shows the exact price. The tests boot the game themselves, and those about saving
 * restart it and read the profile from its file before the last checks.
 */
#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/Widgets/InterfaceParticles.h"
#include "engine/Render/Screen.h"
#include "engine/Text/Format.h"
#include "game/Data/InGameShopDataVariable.h"
#include "game/GamePlay/Missions/MissionConfigData.h"
#include "game/UI/Gacha/GachaPopup.h"
#include "game/UI/HeroSelection/CharacterClassSelectedPopup.h"
#include "game/UI/ShopIngame/TradingIapTab.h"
#include "game/UI/TalentSkill/TalentPopup.h"
#include "game/Utils/EquipmentUtils.h"
#include "tests/support/GameTest.h"
#include "tests/support/Profile.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/Touch.h"

namespace Quorvane2 {
namespace {

using Testing::CanTouch;
using Testing::FindWidget;
using Testing::TextOf;

// Unlike a fixture that boots in its constructor, this one leaves BootToHome to the test, because
// content that replaces a shipped file has to be loaded before it.
class ProgressScreensTest : public Testing::GameTest {
protected:
    void Press(const std::string& path) {
        finger.Tap(path);
        StepSeconds(0.6);
    }

    /// Taps a widget that shares its path with others.
    void Press(const Component& widget) {
        const auto& rect = *widget.GetComponent<RectTransform>();
        const std::string name = rect.GetSceneObject().Name();
        // Touches aim by path, and cells or talents in different rows share theirs. The passing
        // name makes this widget the one match, and the old name is put back right after the tap
        // so that later lookups still work.
        rect.GetSceneObject().SetName("Aim");
        finger.Tap("Aim");
        rect.GetSceneObject().SetName(name);
        StepSeconds(0.3);
    }

    // Both numbers count from 0 while the objects are named from 1, so Talent(0, 1) is "Talent2"
    // in the first row. Rows are pooled, so ask again after the screen was reopened and do not
    // keep the reference.
    const Transform& Talent(int tier, int slot) {
        return *FindWidget("Tiers/View/Content").Children().at(tier)->Find(Format("Talent{0}", slot + 1));
    }

    void Give(CurrencyType currency, int amount) { PlayerProfile().AddCurrency(currency, amount, "", true); }
    CharacterClassConfig& Class() { return *PlayerProfile().CurrentCharacterClass(); }
    bool Knows(const std::string& talent) { return Get<ClassSkillTalent>("heroes/huntress/talents/" + talent).Value(); }
    InGameShopDataVariable& Shop() { return Class().GetInGameShopDataVariable(); }

    // Leaves exactly `slots` places free: with 60 free, a call with 9 adds 51 bows. If fewer than
    // that are free already, nothing is added.
    void FillInventoryBut(int slots) {
        EquipmentList junk;
        for (int left = PlayerProfile().RemainSlot(); left > slots; --left)
            junk.push_back(Testing::MakeItem("items/weapons/hunting_bow"));
        PlayerProfile().ReceiveNewEquipments(junk, true);
    }

    /// Quits without saving anything more, and reads the file again.
    PlayPersistentDataSO& SavedProfile() {
        Restart();
        return Testing::LoadProfile();
    }

    void ExpectOnEveryScreen(const std::string& path, const std::string& picture) {
        const Vec2Int usual = Screen::Size();
        // The usual size comes last, so the screen is back as it was when the test goes on. The
        // widget must still be on show when this is called, since it is looked up at each size.
        for (const Vec2Int& size : {Vec2Int{1024, 768}, Vec2Int{2340, 1080}, usual}) {
            Screen::SetSize(size);
            Step(3);
            EXPECT_TRUE(CanTouch(path)) << path << " at a width of " << size.x;
            Testing::SaveScreenshot(Format("{0}_{1}", picture, size.x));
        }
    }

    Testing::Touch finger{*this};
};

TEST_F(ProgressScreensTest, OneTalentIsLearntInEachReachedTierAndSaved) {
    BootToHome();
    Class().Value()->classLevel = 6;
    // Writing the level straight into the value skips what a real level-up would do, so the
    // unlockable talents are worked out again here. Level 6 reaches the first two tiers and not
    // the third.
    Class().CalculateCanUnlockTalent();
    Step(2);
    // FindWidget throws when there is no such widget on show, so "no throw" means present and "any
    // throw" means absent throughout these tests.
    EXPECT_NO_THROW(FindWidget("Menu/Talents/Badge"));
    Press("Menu/Talents");
    EXPECT_FALSE(CanTouch("Detail/Learn"));
    EXPECT_TRUE(Talent(1, 0).Find("Sparkles")->GetComponent<InterfaceParticles>()->IsPlaying());
    EXPECT_FALSE(Talent(2, 0).Find("Sparkles")->GetComponent<InterfaceParticles>()->IsPlaying());

    Press(Talent(0, 1));
    EXPECT_EQ(TextOf("Detail/Name"), "Keen Eye");
    Press("Detail/Learn");
    Press(Talent(0, 0));
    EXPECT_FALSE(CanTouch("Detail/Learn")) << "the tier has its talent";
    Press(Talent(2, 0));
    EXPECT_FALSE(CanTouch("Detail/Learn"));
    EXPECT_NO_THROW(FindWidget("Detail/Locked"));
    Press(Talent(1, 2));
    ExpectOnEveryScreen("Detail/Learn", "talents");
    Press("Detail/Learn");
    Press("Window/Back");
    // Both reached tiers have their talent now, so nothing is left to learn and the badge must go.
    EXPECT_ANY_THROW(FindWidget("Menu/Talents/Badge"));
    Testing::SaveScreenshot("home_menu");

    // The rows come back from the pool in another order.
    Press("Menu/Talents");
    // The identity must name the first talent of the first tier, even if its row is now a
    // different object than before.
    EXPECT_EQ(&Get<Identity>("ui/talents/first_talent").Value().As<Component>()->GetTransform(), &Talent(0, 0));

    SavedProfile();
    // keen_eye is the second talent of the first tier and herbalist the third of the second, the
    // two that were learnt. swordplay shares a tier with keen_eye and was refused.
    EXPECT_TRUE(Knows("keen_eye") && Knows("herbalist"));
    EXPECT_FALSE(Knows("swordplay"));
}

TEST_F(ProgressScreensTest, ATierOfFewerTalentsShowsAndJoinsOnlyThose) {
    const std::string tiers = Testing::Replaced(Testing::Shipped("heroes/huntress/talents.yaml"),
                                                "[swordplay, keen_eye, poise]", "[swordplay]");
    // Loaded under the shipped path and before the boot, so the game reads the shortened tiers in
    // place of its own. The third tier keeps its three talents for comparison.
    Load(Testing::Replaced(tiers, "[footwork, scavenger, herbalist]", "[footwork, scavenger]"),
         "heroes/huntress/talents.yaml");
    BootToHome();
    Press("Menu/Talents");
    // The talents shown in a row, and the lines drawn between them.
    const auto drawn = [&](int tier) {
        std::pair<int, int> count;
        for (int slot = 0; slot < 3; ++slot) {
            const Transform& talent = Talent(tier, slot);
            count.first += talent.GetSceneObject().ActiveInHierarchy();
            const Transform* link = talent.Find("Link");
            count.second += link && link->GetSceneObject().ActiveInHierarchy();
        }
        return count;
    };
    EXPECT_EQ(drawn(0), std::pair(1, 0));
    EXPECT_EQ(drawn(1), std::pair(2, 1));
    EXPECT_EQ(drawn(2), std::pair(3, 2));
    Testing::SaveScreenshot("talents_short_tiers");
}

TEST_F(ProgressScreensTest, AResetOfTalentsIsChargedOnlyOnceConfirmed) {
    BootToHome();
    Class().Value()->classLevel = 2;
    Class().SkillGroupManager().ClassSkillGroups().front()->OnUnlockSkill(0);
    // Giving the difference sets the balance to 49 whatever it was before, one short of the price
    // of a reset. The 11 added later make 60, and the 10 left at the end show that 50 were taken
    // once.
    Give(CurrencyType::PremiumCurrency, 49 - PlayerProfile().PremiumCurrency());
    Press("Menu/Talents");
    Press("Side/Reset");
    EXPECT_FALSE(CanTouch("Confirm/Pay"));

    Give(CurrencyType::PremiumCurrency, 11);
    Press("Side/Reset");
    // Backing out must leave the talent and the balance alone; a charge at this point would spoil
    // the final 10.
    Press("Confirm/Cancel");
    EXPECT_TRUE(Knows("swordplay"));
    Press("Side/Reset");
    Testing::SaveScreenshot("talents_reset");
    Press("Confirm/Pay");
    EXPECT_TRUE(CanTouch("Side/Reset"));
    EXPECT_TRUE(PlayerProfile().CanUnlockTalent());

    EXPECT_EQ(SavedProfile().PremiumCurrency(), 10);
    EXPECT_FALSE(Knows("swordplay"));
}

TEST_F(ProgressScreensTest, MissingTicketsAreBoughtAndTenItemsRevealedAndSaved) {
    BootToHome();
    Give(CurrencyType::GachaTicket, 3);
    // A ten-fold draw lacks 7 tickets here, and the popup asks 1120 for them, 160 each. From 1125
    // that leaves 5, with the three tickets used up as well.
    Give(CurrencyType::PremiumCurrency, 1125 - PlayerProfile().PremiumCurrency());
    const int held = PlayerProfile().UsedSlot();
    Press("Menu/Gacha");
    Press("Classes/Flayer");
    EXPECT_EQ(TextOf("Offer/Name"), "Reaver's Hoard");
    ExpectOnEveryScreen("Draws/Ten", "gacha");

    Press("Draws/Ten");
    EXPECT_EQ(TextOf("Trade/Price"), "1120");
    Testing::SaveScreenshot("gacha_convert");
    Press("Buttons/Buy");
    // While the cards are being revealed neither button may answer, or a second draw could start
    // before the first is collected.
    EXPECT_FALSE(CanTouch("Result/Collect") || CanTouch("Draws/Ten"));
    StepSeconds(2.5);
    EXPECT_NO_THROW(FindWidget("Cards/Card10"));
    ExpectOnEveryScreen("Result/Collect", "gacha_result");
    Press("Result/Collect");

    const PlayPersistentDataSO& saved = SavedProfile();
    EXPECT_EQ(saved.UsedSlot(), held + 10);
    EXPECT_EQ(saved.PremiumCurrency(), 5);
    EXPECT_EQ(saved.GachaTicket(), 0);
}

TEST_F(ProgressScreensTest, ADrawWithoutMeansOrRoomOrForALockedClassCostsNothing) {
    BootToHome();
    // Locked through the saved value before the gacha screen opens, so that the screen finds the
    // class locked when it is chosen.
    Get<CharacterClassConfig>("heroes/forester/class").Value()->isUnlocked = false;
    Press("Menu/Gacha");
    Press("Draws/One");
    EXPECT_EQ(TextOf("Banner/Title"), "Not enough Crystals");
    Press("Buttons/Confirm");

    Give(CurrencyType::GachaTicket, 10);
    // The ten tickets now cover the draw, but nine free places are one too few. The draw must be
    // refused as a whole, not filled as far as it goes.
    FillInventoryBut(9);
    Press("Draws/Ten");
    EXPECT_EQ(TextOf("Banner/Title"), "Inventory full");
    Press("Buttons/Confirm");
    Press("Classes/Forester");
    EXPECT_FALSE(CanTouch("Draws/One") || CanTouch("Draws/Ten"));
    Testing::SaveScreenshot("gacha_locked");
    Press("Draws/Locked");
    EXPECT_TRUE(Only<CharacterClassSelectedPopup>().IsShowing());
    Only<CharacterClassSelectedPopup>().Close();
    StepSeconds(0.6);
    // Still all ten: neither the full bag nor the locked class has cost a ticket.
    EXPECT_EQ(PlayerProfile().GachaTicket(), 10);

    Press("Offer/Help");
    Testing::SaveScreenshot("gacha_odds");
    EXPECT_NO_THROW(FindWidget("Offer/Odds"));
    Press("Classes/Huntress");
    // The odds belong to the class shown before, so choosing another class must put them away.
    EXPECT_ANY_THROW(FindWidget("Offer/Odds"));
    Press("Draws/One");
    EXPECT_TRUE(CanTouch("Result/Collect"));
    EXPECT_ANY_THROW(FindWidget("Cards/Card2"));
    // One draw took one of the nine free places, which also shows that the refused draw left no
    // items behind.
    EXPECT_EQ(PlayerProfile().RemainSlot(), 8);
}

TEST_F(ProgressScreensTest, TheShopButtonIsDimmedAndLockedUntilTheOpeningIsWon) {
    BootToHome();
    MissionConfigData& opening = Get<MissionConfigData>("missions/opening/config");
    SceneObject& button = FindWidget("Menu/Shop").GetSceneObject();
    // The state is written behind the button's back, so the button is switched off and on to make
    // it look again, much as a return to the menu would.
    const auto showAgain = [&](bool won) {
        opening.Value()->completedStates[0] = won;
        button.SetActive(false);
        button.SetActive(true);
        Step(2);
    };

    showAgain(false);
    Testing::SaveScreenshot("home_shop_locked");
    EXPECT_NO_THROW(FindWidget("Shop/Lock"));
    EXPECT_FLOAT_EQ(FindWidget("Shop/Icon").GetComponent<CanvasGroup>()->Alpha(), 0.35f);
    Press("Menu/Shop");
    // The tap on the locked button must not open the shop, so its stock is nowhere to be found.
    EXPECT_ANY_THROW(FindWidget("Stock/View/Content"));

    showAgain(true);
    EXPECT_ANY_THROW(FindWidget("Shop/Lock"));
    EXPECT_FLOAT_EQ(FindWidget("Shop/Icon").GetComponent<CanvasGroup>()->Alpha(), 1.0f);
    Press("Menu/Shop");
    EXPECT_NO_THROW(FindWidget("Stock/View/Content"));
}

TEST_F(ProgressScreensTest, TheShopSellsAnItemOnceToAPlayerWithSoulsAndRoom) {
    BootToHome();
    Press("Menu/Shop");
    const Ref<EquipmentData> item = Shop().Items().at(0);
    // A sold item leaves an empty entry in the stock, so filled entries are counted and not the
    // size of the list.
    const auto stocked = [&] {
        return std::ranges::count_if(Shop().Items(), [](const auto& each) { return static_cast<bool>(each); });
    };
    const auto offered = stocked();
    const auto& firstCell = *FindWidget("Stock/View/Content").Children().at(0)->Find("Cell1");
    Press(firstCell);
    EXPECT_EQ(TextOf("Detail/Name"), item->GetTitle());
    Press("Detail/Buy");
    EXPECT_EQ(stocked(), offered) << "there are no souls to pay with";

    // Sets the balance to the item's price plus 7, whatever it was before, so a single purchase
    // leaves exactly 7.
    Give(CurrencyType::SoulFragment,
         EquipmentUtils::GetEquipmentShopPriceValue(*item) + 7 - PlayerProfile().SoulFragment());
    // One free place is enough for the purchase and is then used up, which sets up the "Inventory
    // full" answer to the special offer below.
    FillInventoryBut(1);
    ExpectOnEveryScreen("Detail/Buy", "shop");
    Press("Detail/Buy");
    EXPECT_FALSE(CanTouch("Detail/Buy"));
    EXPECT_TRUE(PlayerProfile().CheckContainItem(item.Get()));

    Press("Special/Offer");
    Press("Detail/Watch");
    EXPECT_EQ(TextOf("Banner/Title"), "Inventory full");

    const PlayPersistentDataSO& saved = SavedProfile();
    EXPECT_EQ(saved.SoulFragment(), 7);
    EXPECT_EQ(saved.RemainSlot(), 0);
    // The stock is loaded after the restart as well: the item sold must still be gone, or it could
    // be bought twice.
    Shop().LoadItems();
    EXPECT_EQ(stocked(), offered - 1);
}

TEST_F(ProgressScreensTest, AdvertsPayForTheSpecialOfferAndThreeRestocksADay) {
    BootToHome();
    Press("Menu/Shop");
    const Ref<EquipmentData> special = Shop().SpecialItem();
    Press("Special/Offer");
    Testing::SaveScreenshot("shop_special");
    EXPECT_FALSE(CanTouch("Detail/Buy"));
    Press("Detail/Watch");
    // The item arrives when the advert has ended, so the test waits for the item itself. Without
    // it the checks that follow would mean nothing.
    ASSERT_TRUE(StepUntil([&] { return PlayerProfile().CheckContainItem(special.Get()); }));
    StepSeconds(1);
    EXPECT_FALSE(CanTouch("Special/Offer"));

    // Four presses for three restocks: the last must change nothing, and the counter stops at 0/3.
    // Five seconds after each press let the advert finish.
    for (int press = 0; press < 4; ++press) {
        Press("Daily/Restock");
        StepSeconds(5);
    }
    EXPECT_EQ(TextOf("Daily/Restock"), "Restock 0/3");

    Press("Window/Back");
    // The shop is closed while the day changes, so both the restocks and the special offer must be
    // renewed when it opens again.
    Testing::GoToDay(1);
    Press("Menu/Shop");
    EXPECT_EQ(TextOf("Daily/Restock"), "Restock 3/3");
    EXPECT_TRUE(CanTouch("Special/Offer"));
    // Moves the end of the offer forward while the shop stays open. The screen must take the offer
    // away by itself within two steps.
    Shop().Value()->specialOfferEnd -= 1800;
    Step(2);
    EXPECT_FALSE(CanTouch("Special/Offer"));
}

} // namespace
} // namespace Quorvane2
