/*
 * Checks how worn equipment changes the hero: stats by level and rank, gems in sockets, weapons
 * with their combos, artifacts' skills and skins. A small set of assets is loaded from text before
 * each test, runtime items are made from it, and most are equipped through the profile. Effects
 * are then read from the hero's parameters, its weapon or the objects attached to it. Stats follow
 * what is worn at the moment, so the order of equipping, changing and removing is the point of
 * several tests.
 */
#include "engine/Render/Renderer.h"
#include "game/Data/CharacterSkinData.h"
#include "game/Helper/SkillHelper.h"
#include "game/Items/ArmorData.h"
#include "game/Items/ArtifactData.h"
#include "game/Items/EquipmentStatManager.h"
#include "game/Items/WeaponData.h"
#include "game/Skills/Skill.h"
#include "tests/support/ArenaTest.h"
#include "tests/support/Profile.h"

namespace Quorvane2 {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class EquipmentTest : public ArenaTest {
protected:
    void SetUp() override {
        // The numbers are chosen so that results can be told apart. The gems give 0.125, 0.25 and
        // 0.5, so each sum names the gems behind it and is exact in a float. `never` has a usable
        // flag that starts at 0, which makes it the skill a combo has to pass over. `item` lists a
        // stat for Rare alone.
        Load(R"(
levels:
  type: EquipmentStatManager
  weaponMultStats: [{minLevel: 5, statMul: 1.5}, {minLevel: 10, statMul: 1}]
  offWeaponMultStats: {minLevel: 1, statMul: 2}
  armorMultStats: {minLevel: 1, statMul: 1}
item: {abstract: true, isUniversalClass: true, equipmentStatManager: levels, statByRank: {rank: Rare, value: 10}}
swing: {type: ProbeSkill}
never: {type: ProbeSkill, usableFlag: {type: FloatVariable, initializeValue: 0}}
club:
  base: item
  type: WeaponData
  id: club
  baseDamage: {baseValue: 7, valueDescFormat: "{0}/s"}
  dpsElements: [{damageMult: 1, hit: 2, duration: 1}, {damageMult: 0.5, hit: 1, duration: 1}]
  attachConfigs: {slot: Axe, weaponTemplate: weapons/objects/axe}
  normalCombo: [swing, never, swing]
  altCombo: [swing]
  altComboChance: Evade
  modifiers: {targetParameter: DamageBonus, formattedValue: 0.5}
stuck: {base: club, normalCombo: [never, never]}
vest: {base: item, type: ArmorData, desc: "{0} hp", armorModifiers: {targetParameter: MaxHpFlat}}
charm: {base: item, type: ArtifactData, skill: swing}
gem: {abstract: true, base: items/kit/passive, with: {stat: Evade}}
a: {base: gem, id: a, with: {value: 0.125}}
b: {base: gem, id: b, with: {value: 0.25}}
c: {base: gem, id: c, with: {value: 0.5}}
costume:
  type: CharacterSkinData
  attachConfigs: {slot: Bow, weaponTemplate: weapons/objects/staff}
  skills: {weaponId: club, combo: never}
)");
        SpawnHero();
    }

    template <class T = EquipmentData>
    static Ref<T> Rare(const std::string& name, int level = 1, int sockets = 0) {
        // The names are those of the text loaded above, which are found under "test/".
        return MakeItem("test/" + name, {EquipmentRank::Rare, level, sockets}).As<T>();
    }

    static std::vector<std::string> Sockets(const EquipmentData& item) {
        std::vector<std::string> ids;
        // An empty socket becomes an empty string, so the length of the result is the number of
        // sockets.
        for (const auto& gem : item.RuntimeGemPassives()) ids.push_back(gem ? gem->Id() : "");
        return ids;
    }

    Ref<Passive> Gem(const std::string& name) { return Get<Passive>(name); }
    // The parameter must exist on the hero, since the result of Find is dereferenced unchecked.
    float Stat(const char* name) { return Hero().GetParameters()->Find(name)->Value(); }
};

TEST_F(EquipmentTest, LevelsScaleStatsAndTooHighALevelIsPenalised) {
    const auto& levels = Get<EquipmentStatManager>("levels");
    EXPECT_EQ(levels.GetMultStat(SlotIndex::Artifacts, 1), 1);
    // Eight levels at 1.5 give 1.5^8 = 25.62890625, and levels 10 to 12 multiply by 1. Levels 2 to
    // 4 lie below the first entry's minimum and still use its factor.
    EXPECT_FLOAT_EQ(levels.GetMultStat(SlotIndex::DefaultWeapon, 12), 25.62890625f); // Levels 2 to 9.
    // Three levels above the first, doubled each time: 2^3 = 8.
    EXPECT_EQ(levels.GetMultStat(SlotIndex::RangeWeapon, 4), 8);

    // The penalty is measured against this class level. Fifteen levels above it cost nothing,
    // twenty cost 0.15 and fifty cost 0.75.
    Profile().CurrentCharacterClass()->Value()->classLevel = 20;
    EXPECT_EQ(levels.GetPenalty(35), 0);
    EXPECT_FLOAT_EQ(levels.GetPenalty(40), 0.15f);
    EXPECT_EQ(levels.GetPenalty(70), 0.75f);

    EXPECT_EQ(Rare("vest")->GetDesc(), "10 hp");
    // Armor grows by a factor of 1, so only the penalty shows: 10 * (1 - 0.75) = 2.5, which comes
    // out as 2.
    EXPECT_EQ(Rare("vest", 70)->MainStat(), 2);
    EXPECT_EQ(MakeItem("test/vest")->MainStat(), 0);
    // The base stat is read before any penalty, so level 70 leaves it at 10.
    EXPECT_EQ(Rare("charm", 70)->GetBaseStat(), 10);
    EXPECT_EQ(MakeItem("test/club", {.level = 2})->MainStat(), 10); // No stat for its rank: 7 x 1.5.
    // The elements average (1 * 2 + 0.5 * 1) / (1 + 1) = 1.25 over their durations, and 10 * 1.25
    // = 12.5 is shown as 12.
    EXPECT_EQ(Rare("club")->GetCoreAttributeValueDesc(), "12/s");
    // Levels are held within 1 and 80.
    EXPECT_EQ(Rare("club", 0)->Level(), 1);
    EXPECT_EQ(Rare("club", 95)->Level(), 80);
}

TEST_F(EquipmentTest, SocketsFillFromTheFrontAndTheSurplusReplacesTheLast) {
    // Four gems meet three sockets: a, b and a go in, then c takes the place of the last.
    const auto item = MakeItem("test/vest", {.gemSlot = 3, .gemPassives = {Gem("a"), Gem("b"), Gem("a"), Gem("c")}});
    int changes = 0;
    item->OnChangedEvent.Add(item.Get(), [&] { ++changes; });
    EXPECT_THAT(Sockets(*item), ElementsAre("a", "b", "c"));

    // All sockets are full, so this gem is not taken and no change is reported. Only the creation
    // of an item replaces the last gem.
    item->AddGemToEquipment(*Gem("a"));
    // An index out of range goes to the nearest socket: 9 to the last and -1 to the first. The
    // call between them meets a socket already emptied and returns an empty id.
    EXPECT_EQ(item->DetachGem(9), "c");
    EXPECT_EQ(item->DetachGem(2), "");
    EXPECT_EQ(item->DetachGem(-1), "a");
    item->AddGemToEquipment(*Gem("c"));
    EXPECT_THAT(Sockets(*item), ElementsAre("c", "b", ""));
    // Two gems detached and one added. The refused gem and the detaching from an empty socket do
    // not count.
    EXPECT_EQ(changes, 3);

    EXPECT_EQ(MakeItem("test/vest", {.gemPassives = {Gem("a")}})->DetachGem(0), "");
    EXPECT_THAT(Sockets(*item->CreateClone()), IsEmpty());
}

TEST_F(EquipmentTest, WhatIsWornActsOnTheHeroAndFollowsItsChanges) {
    const auto vest = Rare("vest", 1, 1);
    vest->Attach(&Hero());
    // Attach by itself does not make the hero the owner of an item that is not equipped.
    EXPECT_EQ(vest->Owner(), nullptr);

    const float bare = Hero().MaxHp();
    Profile().EquipEquipment(SlotIndex::Armor, *vest, false);
    vest->AddGemToEquipment(*Gem("a"));
    EXPECT_EQ(Hero().MaxHp(), bare + 10);
    EXPECT_EQ(Stat("Evade"), 0.125f);

    // The new data names no rank and no sockets, so the bonus of 10 health and gem a are both
    // gone. The passives of both lists act together: 0.25 + 0.5 = 0.75.
    vest->SetRankAndLevel({.passives = Passives{Gem("b")}, .passivesUnique = Passives{Gem("c")}});
    EXPECT_EQ(Hero().MaxHp(), bare);
    EXPECT_EQ(Stat("Evade"), 0.75f);
    Profile().UnEquipEquipment(vest.Get(), false);
    EXPECT_EQ(Stat("Evade"), 0);
}

TEST_F(EquipmentTest, AGemInAnItemThatWasTakenOffWaitsForItsNextWearer) {
    // One vest leaves the hero by being replaced and the other by being taken off, as both ways
    // must stop later gems from acting.
    const auto replaced = Rare("vest", 1, 1);
    const auto removed = Rare("vest", 1, 1);
    Profile().EquipEquipment(SlotIndex::Armor, *replaced, false);
    Profile().EquipEquipment(SlotIndex::Armor, *removed, false);
    Profile().UnEquipEquipment(removed.Get(), false);
    replaced->AddGemToEquipment(*Gem("a"));
    removed->AddGemToEquipment(*Gem("b"));
    EXPECT_EQ(Stat("Evade"), 0);

    SpawnHero(CharacterClass::Flayer, {3, 0, 0});
    Profile().EquipEquipment(SlotIndex::Armor, *removed, false);
    // The gem added while nobody wore the vest starts to act here, on the new hero.
    EXPECT_EQ(Stat("Evade"), 0.25f);
}

TEST_F(EquipmentTest, AWeaponReplacesTheDefaultOneAndKeepsItsSkillsForTheSameOwner) {
    const auto club = Rare<WeaponData>("club");
    // A copy of the configs, used to look at the same places after the club has been taken off.
    const std::vector<AttachConfig> hand = club->AttachConfigs();
    Profile().EquipEquipment(SlotIndex::DefaultWeapon, *club, false);
    const Ref<Skill> first = club->GetNextSkill();
    EXPECT_EQ(club, Hero().GetWeapon());
    EXPECT_EQ(Stat("DamageBonus"), 0.5f);
    // The first and third skills come from the same asset, so they share its attack id.
    EXPECT_EQ(club->RuntimeCombo()[2]->SourceAttackId(), first->SourceAttackId());
    ASSERT_THAT(SkillHelper::GetAttachedEquipments(Hero(), {}), SizeIs(1));
    EXPECT_EQ(SkillHelper::GetAttachedEquipments(Hero(), hand)[0]->GetSceneObject().Layer(), LayerByName("Equipment"));

    Profile().UnEquipEquipment(club.Get(), false);
    // The hero is not left unarmed. It holds a runtime weapon made from its class's default, hence
    // the comparison through GetOriginal.
    EXPECT_EQ(Hero().GetWeapon()->GetOriginal(), Profile().CurrentCharacterClass()->DefaultWeapon());
    EXPECT_THAT(SkillHelper::GetAttachedEquipments(Hero(), hand), IsEmpty());
    EXPECT_EQ(Stat("DamageBonus"), 0);

    Profile().EquipEquipment(SlotIndex::DefaultWeapon, *club, false);
    // Wearing the club again on the same hero must bring back the very same skill object, while
    // another hero gets a new one.
    EXPECT_EQ(first, club->GetNextSkill());
    SpawnHero(CharacterClass::Flayer, {3, 0, 0});
    Profile().EquipEquipment(SlotIndex::DefaultWeapon, *club, false);
    EXPECT_NE(first, club->GetNextSkill());
}

TEST_F(EquipmentTest, ALockKeepsTheWeaponHidden) {
    auto& club = dynamic_cast<WeaponData&>(Equip("club"));
    const auto shown = [&] {
        return SkillHelper::GetAttachedEquipments<Renderer>(Hero(), club.AttachConfigs()).size() > 0;
    };
    // While the lock is on, a plain request to show the weapon has no effect, and releasing the
    // lock shows it again.
    club.TurnOffVisualLock(true);
    club.TurnOnVisual();
    EXPECT_FALSE(shown());
    club.TurnOnVisualLock(false);
    EXPECT_TRUE(shown());
}

TEST_F(EquipmentTest, TheComboPassesOverUnusableSkillsAndRollsItsAlternative) {
    auto& club = dynamic_cast<WeaponData&>(Equip("club"));
    const WeaponCombo& combo = club.RuntimeCombo();
    // After skill 0 the turn would go to skill 1, which is unusable, so skill 2 is offered. After
    // that one the combo starts over.
    club.OnUseSkill(*combo[0]);
    EXPECT_EQ(combo[2], club.GetNextSkillWithAlternative());
    club.OnUseSkill(*combo[2]);

    AddStat("Evade", 0.5f);
    // With a chance of 0.5, a draw of 0.49 takes the alternative combo and a draw of exactly 0.5
    // does not.
    SystemRandom().Script({0.49f, 0.5f});
    EXPECT_EQ(club.RuntimeAltCombo()[0], club.GetNextSkillWithAlternative());
    EXPECT_EQ(combo[0], club.GetNextSkillWithAlternative());

    const auto stuck = Rare<WeaponData>("stuck");
    // An index past the end lands on the second of the two skills. With none usable, the search
    // still returns that skill rather than nothing.
    stuck->SetNextSkillIndex(3);
    EXPECT_EQ(stuck->RuntimeCombo()[1], stuck->GetNextSkill());
}

TEST_F(EquipmentTest, AnArtifactsSkillFollowsItsRankAndLevel) {
    const auto charm = Rare<ArtifactData>("charm", 7);
    // The skill has its level before the charm is worn, and equipping must not change it.
    EXPECT_EQ(charm->RuntimeSkill()->Power(), 7);
    Profile().EquipEquipment(SlotIndex::Artifacts2, *charm, false);
    EXPECT_EQ(charm, Hero().Artifact(SlotIndex::Artifacts2));
    EXPECT_EQ(charm->RuntimeSkill()->Power(), 7);
    EXPECT_EQ(charm->RuntimeSkill()->Rank(), EquipmentRank::Rare);
    EXPECT_EQ(charm->RuntimeSkill()->BaseStat(), 10);
}

TEST_F(EquipmentTest, ASkinReplacesOnlyWhatItLists) {
    const auto& skin = Get<CharacterSkinData>("costume");
    const auto configs = skin.GetAlternativeAttachConfig({{WeaponAttachSlotType::Axe}, {WeaponAttachSlotType::Bow}});
    // The costume lists no axe, so that config keeps its empty template.
    EXPECT_FALSE(configs[0].weaponTemplate);
    EXPECT_EQ(configs[1].weaponTemplate, &Get<Weapon>("weapons/objects/staff"));

    const WeaponCombo own{Get<Skill>("swing")};
    EXPECT_EQ(skin.GetWeaponSkill("club", own), WeaponCombo{Get<Skill>("never")});
    EXPECT_EQ(skin.GetWeaponSkill("other", own), own);
    // The costume gives the club a normal combo but no alternative one, so the weapon's own stays.
    EXPECT_EQ(skin.GetAltWeaponSkill("club", own), own);
}

} // namespace
} // namespace Quorvane2
