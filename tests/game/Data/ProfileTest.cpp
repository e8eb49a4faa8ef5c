/*
 * Exercises the player's profile: inventory, worn gear, gems, currencies, classes, experience,
 * talents and skins, along with what of it survives a save and a restart. Most tests change the
 * profile, call Relaunch and look at it again, while WritesOf counts the saves an action causes.
 * Worn gear belongs to the current class and the rest lies in an inventory that the classes share,
 * so many checks look at both lists. The last two tests need a running arena, because they concern
 * the hero's live stats and a skill's cooldown.
 */
#include <cstdlib>
#include <limits>

#include "framework/DataStorage/PersistentData.h"
#include "framework/Events/PopupEvents.h"
#include "game/Data/CharacterSkinData.h"
#include "game/Data/Talents.h"
#include "game/GamePlay/Missions/MissionConfigData.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/Items/ArtifactData.h"
#include "game/Items/EquipmentManager.h"
#include "game/Items/GemGroups.h"
#include "game/Skills/Skill.h"
#include "game/Tutorial/TutorialFeature.h"
#include "game/UI/NotificationPopupData.h"
#include "tests/support/ArenaTest.h"
#include "tests/support/Profile.h"

namespace Quorvane2 {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto Sabre = "items/weapons/duelist_sabre";
constexpr auto Greatsword = "items/weapons/dawnbreaker";
constexpr auto Bow = "items/weapons/hunting_bow";
constexpr auto Tunic = "items/armors/travel_tunic";
constexpr auto Totem = "items/artifacts/mending_totem";

class ProfileTest : public EngineTest {
protected:
    void SetUp() override { profile = &LoadProfile(); }

    // Writes out whatever the game data holds, so a change that was never handed to the game data
    // is lost here even though a write takes place. The profile is loaded anew, so look items up
    // again afterwards instead of keeping references from before.
    void Relaunch() {
        GameData::Write();
        Restart();
        SetUp();
    }

    // The reference returned relies on the profile keeping the item, as the local Ref ends with
    // this call.
    EquipmentData& Receive(const std::string& name, const EquipmentRoll& roll = {}) {
        const Ref<EquipmentData> item = MakeItem(name, roll);
        profile->ReceiveNewEquipments({item}, false);
        return *item;
    }

    CharacterClassConfig& Hero() const { return *profile->CurrentCharacterClass(); }

    std::vector<int> Stacks() const {
        std::vector<int> sizes;
        for (const auto& stack : profile->GemsBag()) sizes.push_back(stack->Stack());
        return sizes;
    }

    /// All that the player owns, as the running game sees it.
    std::string Belongings() const {
        // Everything goes into one string so that two states can be compared whole. Both the
        // shared inventory and the class's worn items are listed, in their order, so an item that
        // changed lists or places shows up as well.
        std::string text = fmt::format("{} {} {} {} {}\n", profile->CurrentHeroLog(), profile->CurrentLevelEXP(),
                                       profile->SoulFragment(), profile->TotalSoulFragment(), profile->GachaTicket());
        for (const auto& gem : profile->GemsBag()) text += fmt::format("{} x{}\n", gem->Id(), gem->Stack());
        for (const ItemList* list : {&profile->Items(), &std::as_const(Hero()).Items()}) {
            for (const auto& item : *list) text += Describe(*item.As<EquipmentData>());
        }
        return text;
    }

    static std::string Describe(const EquipmentData& item) {
        std::string text = fmt::format("{} {} {} {} {} {} {}:", item.Id(), item.UniqueId(), EnumName(item.Rank()),
                                       item.Level(), EnumName(item.GetSlotIndex()), item.IsLocked(), item.MainStat());
        // Empty sockets are spelled out, so a gem that moved to another socket makes a difference
        // too.
        for (const Passives* list :
             {&item.RuntimePassivesEnchantment(), &item.UniquePassives(), &item.RuntimeGemPassives()}) {
            for (const auto& passive : *list) text += " " + (passive ? passive->Id() : "empty");
        }
        return text + "\n";
    }

    PlayPersistentDataSO* profile = nullptr;
};

TEST_F(ProfileTest, ANewPlayerWearsTheStarterGearAndGetsItOnlyOnce) {
    // The second pass finds the same unique id, one acquired bow and 60 free slots. Handing the
    // gear out again would change these. Worn gear takes up no slot.
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_THAT(profile->Items(), IsEmpty());
        EXPECT_EQ(profile->GetEquipmentAnalytic(SlotIndex::DefaultWeapon), "id:wayfarer_sword, rank:Common, level:1");
        EXPECT_EQ(profile->GetEquippedEquipment(SlotIndex::Armor)->UniqueId(), "equipment_3");
        EXPECT_EQ(Get<ItemData>(Bow).Value()->acquired, 1);
        EXPECT_EQ(profile->RemainSlot(), 60);
        Relaunch();
    }
}

TEST_F(ProfileTest, ANewPlayerOfAnotherClassNeverGetsIt) {
    // The fixture has already loaded a new player with starter gear, so the save is wiped and
    // given another class before loading again. Changing back to the usual class and relaunching
    // must not bring the gear after all.
    GameData::Clear();
    GameData::Set("current_class", 1);
    profile->Load();
    profile->GetCharacterClassManager().ChangeClass(CharacterClass::VezaRozudora);
    Relaunch();
    EXPECT_THAT(Hero().Items(), IsEmpty());
}

TEST_F(ProfileTest, AllThatIsEarnedComesBackAfterARestart) {
    profile->AddCurrency(CurrencyType::SoulFragment, 500, "combat", false);
    profile->AddCurrency(CurrencyType::GachaTicket, 3, "quest", false);
    profile->Spend(CurrencyType::SoulFragment, 120, "trading_shop");
    profile->IncreaseEXP(2000.5);
    profile->ReceiveNewGem("topaz_4", 7, false);
    profile->GetEquipmentManager().GetTestAllEquipment();
    const auto sabre =
        profile->GetEquipmentManager().GenerateNewEquipmentData(Get<EquipmentData>(Sabre), EquipmentRank::Unique, 9);
    profile->ReceiveNewEquipments({sabre}, false);
    sabre->AddGemToEquipment(profile->GemsBag()[0]->GemPassive());
    profile->EquipEquipment(SlotIndex::DefaultWeapon, *sabre, true);
    // These two make sure that the sabre has a lock and a unique passive, so that the comparison
    // after the restart covers both.
    ASSERT_TRUE(sabre->IsLocked());
    ASSERT_THAT(sabre->UniquePassives(), SizeIs(1));

    const std::string before = Belongings();
    // Level 5 takes 1980 experience, which leaves 20.5 of the 2000.5. Spending 120 of 500 souls
    // leaves 380, while the total earned stays at 500.
    EXPECT_THAT(before, HasSubstr("c_VezaRozudora_lv_5 20.5 380 500 3"));
    // The bag lists the gem without the suffix, so this text can come from the sabre's socket
    // alone.
    EXPECT_THAT(before, HasSubstr("topaz_4_effect"));
    Relaunch();
    EXPECT_EQ(Belongings(), before);

    // The new process runs this test up to here, and then swaps its own save for the one that this process wrote.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The final 0 keeps a value that is already set. The new process runs this line too, with a
    // data folder of its own, and must go on seeing the folder it inherited from the first
    // process.
    setenv("QUORVANE_FIRST_FOLDER", DataFolder().c_str(), 0);
    const auto loadInNewProcess = [&] {
        // The file is swapped between Quit and Restart, so that the load below reads the copy and
        // not data still held in memory.
        Quit();
        Disk().Write(DataFolder() / "data.dat",
                     Disk().Read(std::string(getenv("QUORVANE_FIRST_FOLDER")) + "/data.dat"));
        Restart();
        SetUp();
        // In the new process, before comes from its own run of the steps above. A match therefore
        // also needs both runs to roll the same gear and unique ids.
        const bool same = Belongings() == before;
        // _Exit skips destructors, so the folder has to be removed by hand.
        std::filesystem::remove_all(DataFolder());
        std::_Exit(same ? 0 : 1);
    };
    EXPECT_EXIT(loadInNewProcess(), testing::ExitedWithCode(0), "");
    // As setenv does not overwrite, a value left behind would point a repeated run in this process
    // at an old folder.
    unsetenv("QUORVANE_FIRST_FOLDER");
}

TEST_F(ProfileTest, LoadingAgainFollowsASaveThatWasSwapped) {
    Receive(Sabre);
    profile->IncreaseEXP(5000);
    // Puts an empty save in place of the current one. Load then has to drop the sabre and the
    // experience already in memory, not merely add what it finds.
    GameData::Override(nullptr);
    profile->Load();
    EXPECT_THAT(profile->Items(), IsEmpty());
    EXPECT_EQ(profile->CharacterClassLevel(), 1);
}

TEST_F(ProfileTest, ADamagedSaveLoadsWithWhatCanBeKept) {
    constexpr int Huge = std::numeric_limits<int>::max();
    // The passive is unknown and level 95 is too high. Of the four gems, one is blank and one
    // unknown, which leaves two to keep.
    const auto gear = [](const char* id, int slot, int rank, int sockets) {
        const std::vector<std::string> gems{"", "ruby_1_effect", "lost", "opal_2_effect"};
        return New<SecuredEquipmentSavableData>(id, static_cast<SlotIndex>(slot), rank, 95,
                                                std::vector<std::string>{"lost"}, sockets, gems, gems, false, "u", -4);
    };
    const auto gem = [](const char* id, int stack) {
        const auto record = New<SecuredGemSavableData>();
        record->id = id;
        record->stack = stack;
        return record;
    };
    // A null, an unknown id and a gem among the equipment are dropped. The two tunics stay, with
    // their numbers brought into range.
    profile->Value()->items = {nullptr, gear("lost", 0, 0, 0), gem("ruby_1", 1), gear("travel_tunic", 99, Huge, Huge),
                               gear("travel_tunic", 0, -7, -Huge)};
    profile->Value()->gemsBag = {gem("ruby_1", 0), nullptr, gem("lost", 5), gem("opal_1", Huge)};
    profile->Value()->inventorySlot = 80;
    Hero().Value()->classExp = std::numeric_limits<double>::infinity();
    Hero().Value()->classLevel = -Huge;
    Hero().Value()->currentSkin = Huge;
    GameData::Set("current_class", 42);
    Relaunch();

    ASSERT_THAT(profile->Items(), SizeIs(2));
    // The rank drops to Unique, level 95 to 80, and slot 99 becomes None. The unknown passive is
    // gone, and the two known gems move up to the first sockets with empty ones after them.
    EXPECT_THAT(Describe(*profile->Items()[0].As<EquipmentData>()),
                testing::AllOf(HasSubstr("u Unique 80 None"), HasSubstr(": ruby_1_effect opal_2_effect empty")));
    EXPECT_EQ(profile->Items()[0].As<EquipmentData>()->GemSlot(), ItemsManager::MostGemSlots);
    EXPECT_EQ(profile->Items()[1].As<EquipmentData>()->Rank(), EquipmentRank::Common);
    // A stack of 0 is raised to 1 and the huge one cut to 99999, the most a stack holds.
    EXPECT_THAT(Stacks(), ElementsAre(1, 99999));
    // The stored 80 slots are read as 60, and two are in use.
    EXPECT_EQ(profile->RemainSlot(), 58);
    EXPECT_TRUE(Hero().GetCurrenSkin());
    // Exactly what level 1 needs for level 2, so the infinite experience and negative level must
    // have been reset to a fresh start. The unknown class 42 gave way to the usual one.
    profile->IncreaseEXP(372);
    EXPECT_EQ(profile->CurrentHeroLog(), "c_VezaRozudora_lv_2");
    // An amount this large has to stop at the ceiling and not overflow the level.
    profile->IncreaseEXP(1e300);
    EXPECT_EQ(profile->CharacterClassLevel(), CharacterClassConfig::LevelCeiling);
}

TEST_F(ProfileTest, AnOldSavesSpareClassItemsMoveToTheSharedInventory) {
    // Equipping through the class itself bypasses the profile, so the class ends up with one item
    // more than its three worn ones.
    Hero().EquipEquipment(MakeItem(Sabre).Get(), false, nullptr);
    // Marks the save as not yet migrated. The second launch shows that the spare item is moved
    // once and not duplicated.
    profile->Value()->isValidateInventory = false;
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        EXPECT_THAT(profile->Items(), SizeIs(1));
        EXPECT_THAT(Hero().Items(), SizeIs(3));
    }
}

TEST_F(ProfileTest, EquippingSwapsWithTheInventoryAndKeepsToTheRules) {
    EquipmentData* starterBow = profile->GetEquippedEquipment(SlotIndex::RangeWeapon);
    EquipmentData& axe = Receive("items/weapons/woodsman_axe");
    profile->EquipEquipment(SlotIndex::DefaultWeapon, axe, true);
    EXPECT_FALSE(axe.IsEquipped());

    EquipmentData& greatsword = Receive(Greatsword);
    // The greatsword sends both the starter sword and the bow to the inventory, and the bow is
    // refused while it is worn. With the axe, which was turned away, that makes three used slots.
    profile->EquipEquipment(SlotIndex::DefaultWeapon, greatsword, false);
    profile->EquipEquipment(SlotIndex::RangeWeapon, *starterBow, false);
    EXPECT_TRUE(profile->CheckContainItem(starterBow));
    EXPECT_FALSE(profile->CheckContainItem(&greatsword));
    EXPECT_EQ(profile->UsedSlot(), 3);

    // A worn item can be sold as well. Afterwards the sword and bow remain in the inventory, and
    // the armour is all that is worn.
    profile->SellItem(&greatsword, false);
    profile->SellItem(&axe, true);
    Relaunch();
    EXPECT_EQ(profile->UsedSlot(), 2);
    EXPECT_THAT(Hero().Items(), SizeIs(1));
}

TEST_F(ProfileTest, TheInventoryReportsItsRoomButNeverRefuses) {
    for (int count = 0; count < 61; ++count) Receive(Tunic);
    // 61 items in 60 slots: the count goes below zero, because receiving does not check for room.
    EXPECT_EQ(profile->RemainSlot(), -1);
    EXPECT_TRUE(profile->CheckInventoryFull(0));
    // This flag lifts the limit, and the remaining room reads as the largest int.
    profile->Value()->inventoryInfinite = 1;
    EXPECT_EQ(profile->RemainSlot(), 2147483647);
    EXPECT_FALSE(profile->CheckInventoryFull(1000));
}

TEST_F(ProfileTest, HeroPowerIsTheMeanOfFourKindsOfGear) {
    const auto wear = [&](SlotIndex slot, const char* name, int level) {
        profile->EquipEquipment(slot, Receive(name, {.level = level}), false);
    };
    // Sword, bow and armour of level 1 and no artifact give 3/4, which rounds to 1.
    EXPECT_EQ(profile->GetHeroPower(), 1);
    wear(SlotIndex::Armor, Tunic, 8);
    EXPECT_EQ(profile->GetHeroPower(), 2); // 2.5, to the even neighbour.
    wear(SlotIndex::Armor, Tunic, 10);
    wear(SlotIndex::DefaultWeapon, Greatsword, 12);
    wear(SlotIndex::Artifacts1, Totem, 10);
    wear(SlotIndex::Artifacts3, Totem, 11);
    // The artifacts count together as one kind, and the bow, put away for the greatsword, counts
    // as nothing: (10 + 12 + 10.5) / 4 is about 8. Adding both artifacts in full would give 11.
    EXPECT_EQ(profile->GetHeroPower(), 8);
}

TEST_F(ProfileTest, GemsStackSplitAndAreSalvaged) {
    // Fills two stacks and leaves 3 over, which the next 10 join. The negative amount and the
    // unknown id change nothing.
    profile->ReceiveNewGem("ruby_3", 2 * 99999 + 3, false);
    profile->ReceiveNewGem("ruby_3", 10, false);
    profile->ReceiveNewGem("ruby_3", -5, false);
    profile->ReceiveNewGem("lost", 5, false);
    EXPECT_THAT(Stacks(), ElementsAre(99999, 99999, 13));

    // One more than the 200011 owned, so nothing is taken at all, rather than as much as there is.
    EXPECT_EQ(WritesOf([&] { profile->RemoveGemById("ruby_3", 2 * 99999 + 14); }), 0);
    // Uses up one full stack and takes 5 from the other, leaving 99994 and 13. The next line takes
    // 9 of those 13.
    profile->RemoveGemById("ruby_3", 99999 + 5);
    profile->RemoveGem(*profile->GemsBag()[1], 9, true, true);
    EXPECT_THAT(Stacks(), ElementsAre(99994, 4));

    const Ref<GemData> foreign = profile->GemsBag()[0]->CreateCopy<GemData>();
    foreign->SetStack(50);
    // The copy is not in the bag and the bag's own stack is named twice. The 100 fragments are for
    // its four gems once, at 25 each.
    profile->SalvageGem({profile->GemsBag()[1], foreign, profile->GemsBag()[1]}, true, false);
    Relaunch();
    EXPECT_EQ(profile->RuneFragment(), 100);
    EXPECT_THAT(Stacks(), ElementsAre(99994));

    profile->RemoveGem(*profile->GemsBag()[0], 4, true, false);
    Relaunch();
    EXPECT_THAT(Stacks(), ElementsAre(99994)) << "an unsaved removal is not even stored";
}

TEST_F(ProfileTest, TheWalletReportsEveryChangeAndNeverOverdraws) {
    Overhearing analytics(Get<DictionaryEvent>("events/analytics"));
    std::vector<int> announced;
    // Listeners receive the new balance and not the difference, hence 100 and then 0. The refused
    // spends announce nothing.
    profile->OnPremiumCurrencyChangedEvent.Add(profile, [&](int amount) { announced.push_back(amount); });

    EXPECT_EQ(WritesOf([&] { profile->AddCurrency(CurrencyType::PremiumCurrency, 100, "Quest", false); }), 0);
    EXPECT_FALSE(profile->Spend(CurrencyType::PremiumCurrency, 101, "gacha"));
    // An unknown currency is refused even when the amount is 0, which any balance could cover.
    EXPECT_FALSE(profile->Spend(static_cast<CurrencyType>(9), 0, "gacha"));
    EXPECT_EQ(WritesOf([&] { EXPECT_TRUE(profile->Spend(CurrencyType::PremiumCurrency, 100, "gacha")); }), 1);
    EXPECT_THAT(announced, ElementsAre(100, 0));
    EXPECT_EQ(profile->TotalPremiumCurrency(), 100);

    std::vector<std::string> reports;
    for (const auto& report : analytics.heard) {
        auto& fields = report->entries;
        reports.push_back(fmt::format("{} {} {} {}", fields["event_name"].ToString(), fields["resource_id"].ToString(),
                                      fields["resource_value"].Get<int>(), fields["source_id"].ToString()));
    }
    // The source is reported in lower case, and a refused spend leaves no report.
    EXPECT_THAT(reports,
                ElementsAre("earn_resource premium_currency 100 quest", "spend_resource premium_currency 100 gacha"));

    // The balance stops at the largest int, while the total earned is wider and goes on to 4
    // billion.
    for (int times = 0; times < 2; ++times) profile->AddCurrency(CurrencyType::SoulFragment, 2000000000, "", false);
    EXPECT_EQ(profile->SoulFragment(), 2147483647);
    EXPECT_EQ(profile->TotalSoulFragment(), 4000000000);
    Get<CurrencyDataSO>("profile/wallet").SetAmount(CurrencyType::SoulFragment, -5);
    EXPECT_EQ(profile->SoulFragment(), 0);
}

TEST_F(ProfileTest, ExperienceBringsLevelsUntilTheHighest) {
    int levelUps = 0;
    const Delegate<> count(profile, [&] { ++levelUps; });
    Hero().IncreaseExp(371, {}, count);
    EXPECT_EQ(Hero().Level(), 1);
    Hero().IncreaseExp(1, {}, count);
    // 372 of the 1980 for level 5 are already in, so this lands 357 past it. The callback runs
    // once for the whole jump from level 2 to 5, which is why two level-ups are counted.
    Hero().IncreaseExp(1980 - 372 + 357, {}, count);
    EXPECT_EQ(Hero().Level(), 5);
    EXPECT_EQ(levelUps, 2);
    EXPECT_EQ(profile->EXPToNextLevel(), 720);
    EXPECT_FLOAT_EQ(profile->CurrentExpRatio(), 357.0f / 720);

    // The switch blocks the profile's two ways of granting experience. The class's own IncreaseExp
    // below still works while it is on.
    Get<TutorialFeature>("profile/tutorial_feature").value.disableEXP = true;
    profile->IncreaseEXP(1e6);
    profile->IncreaseAllUnlockedCharactersEXP(1e6);
    EXPECT_EQ(Hero().Level(), 5);

    Hero().IncreaseExp(800000);
    Hero().IncreaseExp(800000);
    EXPECT_EQ(Hero().Level(), 82);
}

TEST_F(ProfileTest, ALockedClassGainsNothingAndBecomesCurrentWhenUnlocked) {
    CharacterClassManager& classes = profile->GetCharacterClassManager();
    CharacterClassConfig& flayer = *classes.GetCharacterClassConfig(CharacterClass::Flayer);
    CharacterClassConfig& forester = *classes.GetCharacterClassConfig(CharacterClass::Forester);
    flayer.Value()->isUnlocked = false;
    // Refused, as the class is locked; the check further down still finds the previous class
    // current.
    classes.ChangeClass(CharacterClass::Flayer);
    profile->IncreaseAllUnlockedCharactersEXP(372);
    EXPECT_EQ(flayer.Level(), 1);
    // An unlocked class gains along with the others without being the current one.
    EXPECT_EQ(forester.Level(), 2);

    // Already unlocked, so this neither saves nor switches class, whereas unlocking the locked one
    // makes it current and is saved.
    EXPECT_EQ(WritesOf([&] { forester.UnlockClass(); }), 0);
    EXPECT_EQ(Hero().GetCharacterClass(), CharacterClass::VezaRozudora);
    flayer.UnlockClass();
    Relaunch();
    EXPECT_EQ(Hero().GetCharacterClass(), CharacterClass::Flayer);
}

TEST_F(ProfileTest, ATierOffersOneTalentOnceItsLevelIsReached) {
    const auto firstTier = [&] { return Hero().SkillGroupManager().ClassSkillGroups()[0]; };
    // At level 1 the tier is still closed, and the empty text returned means that nothing was
    // picked. Index 3, tried after the level-up, lies outside the tier and gives the same answer.
    EXPECT_EQ(firstTier()->OnUnlockSkill(0), "");
    profile->IncreaseEXP(372);
    EXPECT_TRUE(profile->CanUnlockTalent());
    EXPECT_EQ(firstTier()->OnUnlockSkill(3), "");
    EXPECT_EQ(firstTier()->OnUnlockSkill(1), "talent_keen_eye");
    EXPECT_FALSE(profile->CanUnlockTalent());

    Relaunch();
    // The saved pick still holds the tier, so another talent is refused until a reset.
    EXPECT_EQ(firstTier()->OnUnlockSkill(0), "");
    EXPECT_EQ(firstTier()->ClassSkillTalents()[1]->GetTalentTypeDesc(), "Offensive, Bow");
    // The reset frees the tier at once but does not save by itself.
    EXPECT_EQ(WritesOf([&] { firstTier()->ResetSkillTalents(); }), 0);
    EXPECT_TRUE(profile->CanUnlockTalent());
}

TEST_F(ProfileTest, ASkinIsChosenByItsIdAndTheChoiceIsAnnouncedEvenWhenNothingMatches) {
    int announced = 0;
    Hero().OnChangeSkin.Add(profile, [&] { ++announced; });
    // No skin is stored under this number. GetCurrenSkin still returns one, and choosing that by
    // its id shows it to be number 0.
    Hero().Value()->currentSkin = 3;
    EXPECT_EQ(WritesOf([&] { Hero().ChangeSkin("no_such_skin"); }), 0);
    EXPECT_EQ(Hero().Value()->currentSkin, 3);

    const std::string skin = Hero().GetCurrenSkin()->Id();
    EXPECT_EQ(Hero().GetSkinById(skin), Hero().GetCurrenSkin());
    EXPECT_EQ(WritesOf([&] { Hero().ChangeSkin(skin); }), 1);
    EXPECT_EQ(Hero().Value()->currentSkin, 0);
    // One announcement came from the failed choice and one from the real one, so listeners cannot
    // take the event as proof of a change.
    EXPECT_EQ(announced, 2);
}

class ProfileInPlayTest : public ArenaTest {};

TEST_F(ProfileInPlayTest, PickedTalentsAndTheExperienceBonusActOnTheHero) {
    // Picked before the hero is spawned, since the talents are put on the stats from there on.
    Get<ClassSkillTalent>("heroes/huntress/talents/wildfire").Unlock();
    const Parameters& stats = *SpawnHero().GetParameters();
    EXPECT_GT(stats.BurnDamageBonus->Value(), 0);
    EXPECT_GT(stats.BurnSpreadBonus->Value(), 0);
    // Stays at 0 because the talent behind it was not picked.
    EXPECT_EQ(stats.SecondWindBonus->Value(), 0);

    AddStat("ExpBonus", 0.5f);
    Profile().IncreaseEXP(100);
    // The hero's bonus of 0.5 turns 100 into 150.
    EXPECT_EQ(Profile().CurrentLevelEXP(), 150);

    // Leaving the room takes the talents' bonuses off again, so they cannot pile up over several
    // rooms.
    Hero().OnExitRoom(false);
    EXPECT_EQ(stats.BurnDamageBonus->Value() + stats.BurnSpreadBonus->Value(), 0);
}

TEST_F(ProfileInPlayTest, InAMissionAnArtifactStaysOnWhileItCoolsDown) {
    // The charm's skill starts out cooling down, so the rule applies right after equipping without
    // the skill being used.
    Load(R"(
mission: {type: MissionConfigData}
charm: {type: ArtifactData, isUniversalClass: true, skill: {type: ProbeSkill, cooldown: 5, needCoolDownFirstTime: true}}
)");
    SpawnHero();
    EquipmentData& charm = Equip("charm");
    Overhearing popups(Get<ShowPopupEvent>("events/show_popup"));
    // Outside a mission a cooling artifact may still come off.
    EXPECT_TRUE(Profile().CheckCanUnEquipArtifact(SlotIndex::Artifacts1));

    Get<RunData>("profile/run").SetupMissionConfig(&Get<MissionConfigData>("mission"));
    Profile().UnEquipEquipment(&charm, false);
    // Replacing the charm is refused just like taking it off, and each attempt shows its own
    // popup.
    Profile().EquipEquipment(SlotIndex::Artifacts1, *MakeItem("test/charm"), false);
    EXPECT_TRUE(charm.IsEquipped());
    ASSERT_THAT(popups.heard, SizeIs(2));
    EXPECT_THAT(popups.heard[0].data.Get<NotificationPopupData>().description, HasSubstr("artifact"));

    // Just past the cooldown of 5 seconds, after which the charm comes off even within the
    // mission.
    StepSeconds(5.2);
    Profile().UnEquipEquipment(&charm, false);
    EXPECT_FALSE(charm.IsEquipped());
}

} // namespace
} // namespace Quorvane2
