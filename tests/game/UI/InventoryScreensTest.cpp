/*
 * Drives the inventory, stash, gem and hero screens of a booted game through simulated taps, then
 * compares what the widgets show with what the player profile holds. The fixture boots to the home
 * menu, and the tests go on from there by widget path, letting game time pass after a tap so that
 * the next lookup sees its effect. Where saving matters, a test restarts the game and loads the
 * profile again before its last checks. The test at the end needs no screens: it loads a small
 * rule set and checks text conversion.
 */
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "game/Actor/Player/PreviewPlayer.h"
#include "game/Data/CharacterClassConfig.h"
#include "game/Items/EquipmentManager.h"
#include "game/Items/GemCombineData.h"
#include "game/UI/Inventory/InventoryPopup.h"
#include "game/UI/Inventory/InventoryScroll.h"
#include "game/UI/Inventory/InventoryUI.h"
#include "game/UI/TextFormatted/RichText.h"
#include "game/Variables/ItemVariables.h"
#include "tests/support/GameTest.h"
#include "tests/support/Profile.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Touch.h"

namespace Quorvane2 {
namespace {

// The constructor has already booted to the home menu when a test body starts, so profile changes
// made there act on a running game. Content that must be in place before the boot cannot be loaded
// from a test of this class.
class InventoryScreensTest : public Testing::GameTest {
protected:
    InventoryScreensTest() { BootToHome(); }

    void Tap(std::string_view path) {
        finger.Tap(path);
        StepSeconds(0.4);
    }

    /// Two taps on the same spot, with no time for an animation between them.
    void DoubleTap(std::string_view path) {
        // The spot is read before the first tap, because that tap may close or move the widget,
        // and a second lookup by path could then fail or aim elsewhere.
        const Vec2 spot = Testing::FindWidget(path).ScreenRect().Center();
        finger.Tap(path);
        finger.TapAt(spot);
        StepSeconds(0.4);
    }

    /// A cell in the top row of the list under `panel`.
    void TapCell(const std::string& panel, int column) {
        // Cells are reached by index and not by a path of their own: CellAt(0) gives the row and
        // `column` counts its children from 0, so column 1 is the second cell.
        const auto* row = Testing::FindWidget(panel + "/List/View").GetComponent<RecyclingView>()->CellAt(0);
        finger.TapAt(RectTransform::Of(row->GetTransform().GetChild(column)).ScreenRect().Center());
        StepSeconds(0.1);
    }

    // `name` is the path below "items/", so "weapons/duelist_sabre" makes
    // "items/weapons/duelist_sabre". The reference returned is the one handed to the profile,
    // which lets a test ask it later which slot it went to.
    Ref<EquipmentData> Give(const std::string& name, const EquipmentRoll& roll = {}) {
        const Ref<EquipmentData> item = Testing::MakeItem("items/" + name, roll);
        PlayerProfile().ReceiveNewEquipments({item}, true);
        return item;
    }

    int Gems(const std::string& id) { return PlayerProfile().GetTotalGemById(id); }
    // The slot must be filled, since the equipment found there is dereferenced at once.
    std::string Worn(SlotIndex slot) { return PlayerProfile().GetEquippedEquipment(slot)->Id(); }

    Testing::Touch finger{*this};
};

TEST_F(InventoryScreensTest, EquipsAndSellsOnceAndTheSaveAgrees) {
    Give("weapons/duelist_sabre", {.rank = EquipmentRank::Epic, .level = 3});
    Tap("Menu/Inventory");
    Testing::SaveScreenshot("inventory_empty");
    TapCell("Carried", 0);
    // The second tap arrives before the first has been animated. One item must be equipped and no
    // second swap may follow, which the preview's weapon and the reloaded profile both show.
    DoubleTap("Actions/Equip");
    EXPECT_EQ(Only<PreviewPlayer>().GetComponentInChildren<Weapon>()->Data()->Id(), "duelist_sabre");

    // Noted just before the sale, so the final check measures the sale alone: the balance must be
    // exactly 6 higher, and a double tap that paid twice would exceed that.
    const int souls = PlayerProfile().SoulFragment();
    // Equipping the sabre sent the weapon worn before it to the bag, so the same cell now holds
    // the item to sell.
    TapCell("Carried", 0);
    Tap("Actions/Sell");
    Testing::SaveScreenshot("inventory_sell");
    DoubleTap("Buttons/Sell");

    // From here on the values come from the saved file and not from the profile in memory.
    Restart();
    Testing::LoadProfile();
    EXPECT_EQ(Worn(SlotIndex::DefaultWeapon), "duelist_sabre");
    EXPECT_EQ(PlayerProfile().SoulFragment(), souls + 6);
    EXPECT_EQ(PlayerProfile().UsedSlot(), 0);
}

TEST_F(InventoryScreensTest, SellingTheWornWeaponLeavesTheDefaultOneInHand) {
    Tap("Menu/Inventory");
    Tap("Melee/Cell");
    // This button brings up the prompt; the sale itself waits for Buttons/Sell.
    Tap("Actions/Sell");
    Tap("Buttons/Sell");
    EXPECT_EQ(Only<PreviewPlayer>().GetComponentInChildren<Weapon>()->Data()->Id(), "worn_sword");
}

TEST_F(InventoryScreensTest, AFullInventoryIsSortedAndRefusesWhatIsTakenOff) {
    const EquipmentManager& catalogue = PlayerProfile().GetEquipmentManager();
    // Rank and level repeat at different lengths, 4 and 25, so the items arrive unsorted: index 0
    // has rank 3 and level 1, index 5 has rank 2 and level 6. The catalogue index wraps, so sixty
    // items are made whatever its size.
    for (int index = 0; index < 60; ++index) {
        const auto& origin = catalogue.AllEquipments()[index % catalogue.AllEquipments().size()];
        const auto rank = static_cast<EquipmentRank>(3 - index % 4);
        PlayerProfile().ReceiveNewEquipments({catalogue.GenerateNewEquipmentData(*origin, rank, 1 + index % 25)},
                                             false);
    }
    Tap("Menu/Inventory");
    EXPECT_EQ(Testing::TextOf("Carried/Count"), "Inventory (60/60)");
    const auto& rows = Testing::FindWidget("Carried/List/View").GetComponent<InventoryScroll>()->Items();
    // Items are kept row by row, hence the double front and back. The last item of the last row
    // must be one this class cannot equip, so such items belong at the end of the list.
    EXPECT_EQ(rows.front().data.front()->Id(), "wayfarer_sword");
    EXPECT_FALSE(rows.back().data.back()->CheckEquipForClass(CharacterClass::VezaRozudora));
    TapCell("Carried", 0);
    // The list ends with 1280 by 720, so the rest of the test runs at that size. Three steps let
    // the layout settle before each picture.
    for (const Vec2Int& size : {Vec2Int(1024, 768), Vec2Int(2340, 1080), Vec2Int(1280, 720)}) {
        Screen::SetSize(size);
        Step(3);
        Testing::SaveScreenshot("inventory_full_" + std::to_string(size.x));
    }

    // The panel covers the worn slots; the choice comes from elsewhere.
    Get<EquipmentDataVariable>("variables/selected_equipment")
        .SetValue(PlayerProfile().GetEquippedEquipment(SlotIndex::Armor));
    Step();
    // For a worn item this button takes it off, which needs a free place in the bag. With 60 of 60
    // used the move is refused and the tunic stays on.
    Tap("Actions/Equip");
    EXPECT_EQ(Testing::TextOf("Banner/Title"), "Inventory full");
    EXPECT_EQ(Worn(SlotIndex::Armor), "travel_tunic");
}

TEST_F(InventoryScreensTest, TheStashListsTheFreeItemsAndOffersOnlyTheMoveThatFitsTheChoice) {
    const Ref<EquipmentData> sabre = Give("weapons/duelist_sabre");
    Tap("Menu/Inventory");
    EXPECT_FALSE(Testing::CanTouch("Stash/Count") || Testing::CanTouch("OpenStash")) << "closed, and its button hidden";
    // The button for the stash is hidden, so its handler is called directly. The same call at the
    // end of the test closes the stash again.
    Only<InventoryPopup>().OnClickShowStash();
    StepSeconds(0.4);
    // The sabre alone is counted: worn items take no place in the bag.
    EXPECT_EQ(Testing::TextOf("Stash/Count"), "Inventory (1/60)");
    EXPECT_FALSE(Testing::CanTouch("Stash/Put") || Testing::CanTouch("Stash/Take")) << "nothing is chosen";

    TapCell("Stash", 0);
    EXPECT_TRUE(Testing::CanTouch("Stash/Take"));
    EXPECT_FALSE(Testing::CanTouch("Stash/Put"));
    Tap("Stash/Take");
    EXPECT_TRUE(PlayerProfile().CheckContainItem(sabre.Get())) << "the move back changes nothing";

    // The panel covers the worn slots; the choice comes from elsewhere.
    Get<EquipmentDataVariable>("variables/selected_equipment")
        .SetValue(PlayerProfile().GetEquippedEquipment(SlotIndex::Armor));
    Step();
    EXPECT_FALSE(Testing::CanTouch("Stash/Put") || Testing::CanTouch("Stash/Take")) << "a worn item stays put";

    // Equipping behind the open stash swaps the sword into the bag. The list must notice this by
    // itself, since no tap tells it to refresh.
    PlayerProfile().EquipEquipment(SlotIndex::DefaultWeapon, *sabre, true);
    Step();
    const auto& rows = Testing::FindWidget("Stash/List/View").GetComponent<InventoryScroll>()->Items();
    EXPECT_EQ(rows.front().data.front()->Id(), "wayfarer_sword") << "the list follows the inventory";
    Only<InventoryPopup>().OnClickShowStash();
    Step();
    EXPECT_FALSE(Testing::CanTouch("Stash/Count"));
}

TEST_F(InventoryScreensTest, AFourthArtifactWaitsForItsSlotToBePicked) {
    std::vector<Ref<EquipmentData>> amulets;
    // Levels run 4, 3, 2, 1, so amulets[1] has level 3 and amulets[3] level 1. The loop below
    // picks the first cell each time and relies on the list offering the highest level first.
    for (int level = 4; level > 0; --level) amulets.push_back(Give("artifacts/steel_amulet", {.level = level}));
    Tap("Menu/Inventory");
    for (int count = 0; count < 4; ++count) {
        TapCell("Carried", 0);
        Tap("Actions/Equip");
    }
    EXPECT_EQ(amulets[1]->GetSlotIndex(), SlotIndex::Artifacts2);
    // Three amulets fill the artifact slots and the fourth is waiting. Choosing the second slot
    // puts the level 1 amulet there and returns the level 3 one to the bag, which is the one place
    // used afterwards.
    Tap("Artifact2/Replace");
    EXPECT_EQ(amulets[3]->GetSlotIndex(), SlotIndex::Artifacts2);
    EXPECT_EQ(PlayerProfile().UsedSlot(), 1);
}

TEST_F(InventoryScreensTest, AGemIsSetAndComesBackOnlyForTheFee) {
    PlayerProfile().ReceiveNewGem("ruby_2", 1, true);
    Tap("Menu/Inventory");
    Tap("Melee/Cell");
    Tap("Sockets/Socket1");
    TapCell("GemBag", 0);
    Testing::SaveScreenshot("gems_add");
    DoubleTap("Set");
    EXPECT_EQ(Gems("ruby_2"), 0);

    Tap("Tabs/Remove");
    Tap("Take");
    Testing::SaveScreenshot("gems_remove");
    // Paid for too early on purpose: no fragments have been added yet, so the gem must not come
    // back.
    Tap("Buttons/Pay");
    EXPECT_EQ(Gems("ruby_2"), 0);
    PlayerProfile().AddCurrency(CurrencyType::SoulFragment, 70, "", true);
    // The 40 fragments expected after the restart leave no room for a second fee, although the
    // button is tapped twice.
    DoubleTap("Buttons/Pay");

    Restart();
    Testing::LoadProfile();
    EXPECT_EQ(Gems("ruby_2"), 1);
    EXPECT_EQ(PlayerProfile().SoulFragment(), 40);
    EXPECT_TRUE(PlayerProfile().GetEquippedEquipment(SlotIndex::DefaultWeapon)->CanAttachGem());
}

TEST_F(InventoryScreensTest, CombiningCostsTheGemsOrACrestAndFullLuckIsCertain) {
    GemCombineData& rules = PlayerProfile().GetGemCombineData();
    // Without the listed rates the outcome hangs on the lucky points. Try 1 spends the crest in
    // place of gems: 7 stay and luck goes from 92 to 97. Try 2 fails and costs three gems: 4 stay,
    // luck reaches 100. Try 3 succeeds at full luck: 1 stays, luck returns to 0 and one ruby_2
    // appears.
    rules.gemCombineRates.clear();
    rules.AddLionCrest(1);
    rules.AddLuckyPoint(92);
    PlayerProfile().ReceiveNewGem("ruby_1", 7, true);
    Tap("Menu/Gems");
    Tap("Tabs/Merge");
    TapCell("GemBag", 0);
    Tap("Ready/CrestOff");
    Testing::SaveScreenshot("gems_combine");

    // Made before the loop, because it has to be listening when the first try raises the event.
    Testing::Overhearing<int> tries(Get<IntegerEvent>("quests/daily/forged"));
    for (const auto& [left, luck] : {std::pair(7, 97), std::pair(4, 100), std::pair(1, 0)}) {
        TapCell("GemBag", 0);
        Tap("Ready/Combine");
        EXPECT_EQ(Gems("ruby_1"), left);
        EXPECT_EQ(rules.Value()->luckyPoint, luck);
        Testing::SaveScreenshot("gems_combined_" + std::to_string(left));
        Tap("Buttons/Ok");
    }
    EXPECT_EQ(Gems("ruby_2"), 1);
    EXPECT_EQ(tries.heard.size(), 3u) << "each try counts for the forge quest";
}

TEST_F(InventoryScreensTest, AGemOfTheTopTierCannotBeCombined) {
    // Three gems are what one try costs, so the button is refused for the tier and not for a lack
    // of gems.
    PlayerProfile().ReceiveNewGem("ruby_5", 3, true);
    Tap("Menu/Gems");
    Tap("Tabs/Merge");
    TapCell("GemBag", 0);
    EXPECT_FALSE(Testing::CanTouch("Ready/Combine"));
}

TEST_F(InventoryScreensTest, AGemCanBeSetAfterItsPanelWasClosedAndOpenedAgain) {
    PlayerProfile().ReceiveNewGem("ruby_2", 1, true);
    Tap("Menu/Inventory");
    Tap("Melee/Cell");
    Tap("Sockets/Socket1");
    // Going to Merge and back closes and reopens the Add panel. The socket is not tapped again, so
    // the earlier choice must still be the target of Set.
    Tap("Tabs/Merge");
    Tap("Tabs/Add");
    TapCell("GemBag", 0);
    Tap("Set");
    EXPECT_EQ(Gems("ruby_2"), 0);
}

TEST_F(InventoryScreensTest, SalvagedStacksPayForReforging) {
    PlayerProfile().ReceiveNewGem("ruby_1", 12, true);
    PlayerProfile().ReceiveNewGem("opal_4", 2, true);
    Tap("Menu/Gems");
    Tap("Tabs/Salvage");
    for (const int column : {0, 1, 0}) TapCell("GemBag", column);
    Testing::SaveScreenshot("gems_salvage");
    Tap("Footer/Salvage");
    DoubleTap("Buttons/Confirm");
    EXPECT_EQ(PlayerProfile().RuneFragment(), 180);

    Tap("Tabs/Recycle");
    Tap("Reforging/Elite");
    Tap("Elite/Pay");
    Testing::SaveScreenshot("gems_reforge");
    // The bag is still empty after the Elite tap, so 180 fragments do not buy that tier. The
    // Advanced one then leaves 95, a price of 85, and puts one gem in the bag.
    EXPECT_TRUE(PlayerProfile().GemsBag().empty());
    Tap("Reforging/Advanced");
    Tap("Advanced/Pay");
    EXPECT_EQ(PlayerProfile().RuneFragment(), 95);
    EXPECT_EQ(PlayerProfile().GemsBag().size(), 1);
}

TEST_F(InventoryScreensTest, BrowsingChangesNoClassButSelectingDoes) {
    Tap("Menu/Heroes");
    // The tap lands 130 to the right of the carousel's middle, on a neighbour of the hero shown
    // there.
    finger.TapAt(Testing::FindWidget("Carousel").ScreenRect().Center() + Vec2(130, 0));
    StepSeconds(0.5);
    Testing::SaveScreenshot("heroes");
    EXPECT_EQ(Testing::TextOf("About/Name"), "The Flayer");
    EXPECT_EQ(PlayerProfile().CurrentCharacterClass()->GetCharacterClass(), CharacterClass::VezaRozudora);
    Tap("Flayer/Select");
    Testing::SaveScreenshot("camp_flayer");
    Tap("Menu/Inventory");
    EXPECT_EQ(Only<PreviewPlayer>().GetComponentInChildren<Weapon>()->Data()->Id(), "worn_axe");
}

TEST_F(InventoryScreensTest, APreviewsWeaponIsVisibleInAMissionAndTheCampHasItsHeroAfterwards) {
    Tap("Menu/Inventory");
    Tap("Window/Back");
    StartMission("missions/mission_1/config");
    const auto parts = Hero().GetComponentsInChildren<Transform>();
    // The layer belongs to each object and not to the whole figure, so the weapon's parts are
    // checked along with the body.
    for (const Transform* part : parts) EXPECT_NE(part->GetSceneObject().Layer(), LayerByName("Preview"));
    FinishTasks();
    LeaveVictorious();
    StepSeconds(1);
    EXPECT_TRUE(Only<Weapon>().GetComponentInParent<PreviewPlayer>());
}

// The hero's picture is drawn into a texture that only the open bag needs.
TEST_F(InventoryScreensTest, TheBagLetsGoOfItsHerosPictureWhenClosedAndMakesItAgainWhenOpened) {
    // Finds the first camera that draws into a texture, or gives an empty reference if there is
    // none. The reference is weak so that the test itself does not keep the texture alive.
    const auto picture = [] {
        for (const Camera* camera : FindObjectsOfType<Camera>()) {
            if (camera->targetTexture) return Weak<RenderTexture>(camera->targetTexture);
        }
        return Weak<RenderTexture>();
    };
    Tap("Menu/Inventory");
    Testing::Screenshot();
    const Weak<RenderTexture> first = picture();
    ASSERT_TRUE(first);

    Tap("Window/Back");
    Testing::Screenshot();
    Step();
    // This turns false once the last strong owner has let go, so a forgotten owner anywhere would
    // fail here.
    EXPECT_FALSE(first.IsInMemory());

    Tap("Menu/Inventory");
    Testing::Screenshot();
    const Weak<RenderTexture> second = picture();
    ASSERT_TRUE(second);
    EXPECT_EQ(Testing::FindWidget("Worn/Preview/Figure").GetComponent<RawImage>()->GetTexture(), second.Get());
}

using RichTextTest = Testing::EngineTest;

TEST_F(RichTextTest, ReplacesWholeWordsAndPairsOfMarkersAndNeverLoops) {
    // Both rules write their own input again: "burn hot" contains "burn", and "[{0}%]" contains
    // the markers. A conversion that scanned its own output would never end.
    Load(R"(
rules:
  type: RichTextFormatData
  richTextFormats:
    - {type: TagBaseRichTextFormatEntry, open: "[", close: "]", isFormatText: true, formatText: "[{0}%]"}
    - {type: KeywordRichTextFormatEntry, input: burn, output: burn hot, colorize: true, color: "#ff0000"}
    - {type: KeywordRichTextFormatEntry, input: "", output: x}
)");
    const auto& rules = Get<RichTextFormatData>("rules");
    // "burns" and "sunburn" contain the keyword but are longer words, so they stay, while the full
    // stop ends a word. The colour comes out in capitals with full alpha added.
    EXPECT_EQ(rules.Convert("burns sunburn burn.", false, false), "burns sunburn <color=#FF0000FF>burn hot</color>.");
    // The first "]" has no opener and the last "[" no closer, so both stay as they are. The last
    // argument drops the colour but keeps the replacement; in the next call the middle one leaves
    // keywords alone.
    EXPECT_EQ(rules.Convert("] [5] burn [", false, true), "] [5%] burn hot [");
    EXPECT_EQ(rules.Convert("[5] burn", true, false), "[5%] burn");
}

} // namespace
} // namespace Quorvane2
