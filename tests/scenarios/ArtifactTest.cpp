/*
 * Runs each artifact and weapon through a simulated fight and checks its effect, its clean-up and
 * the talents that alter it. GearTest stages a hero wearing one item with a training dummy in
 * front; the tests then press buttons, step the clock by hand and read the hero, the dummy or the
 * scene. Two tables feed the parameterised tests, so a new item or talent needs a row there, while
 * special rules have tests of their own further down. Stage sets `gear` and `foe`, and the helpers
 * depend on both, so it comes first in each test. A test that loops over variants calls Restart
 * before staging again, so that nothing carries over.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "game/Actor/Enemy/AIEnemy.h"
#include "game/Actor/Player/HeroClasses.h"
#include "game/Collection/DamageTakerCollection.h"
#include "game/Data/Talents.h"
#include "game/GamePlay/Loot/PickupItem.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/Items/ArtifactData.h"
#include "game/Items/WeaponData.h"
#include "game/Skills/LeftyCount.h"
#include "game/Skills/Pets/PetSkills.h"
#include "game/Skills/Pets/SummonSkills.h"
#include "game/Skills/Special/StaffChargeSkill.h"
#include "game/Skills/Weapons/RangedWeapon.h"
#include "tests/support/CombatTest.h"
#include "tests/support/GameTest.h"
#include "tests/support/Profile.h"
#include "tests/support/Screenshot.h"

namespace {

using namespace Quorvane2;
using Engine::Ref;
constexpr auto AsHuntress = CharacterClass::VezaRozudora;
constexpr auto AsFlayer = CharacterClass::Flayer;
constexpr auto AsForester = CharacterClass::Forester;

// The helpers below return plain numbers or references, so that the case tables can name them as
// measures. They read the live scene at the moment of the call and keep no results.
class GearTest : public Testing::CombatTest {
public:
    /// A hero at half health and without its class's bonuses, wearing the item, with a dummy in front of it.
    void Stage(CharacterClass heroClass, const std::string& item, float distance = 2.2f) {
        // The bonuses are cancelled by adding their negatives before the item goes on. What the
        // item itself grants therefore stays: the ritual dagger's row can expect a life steal of
        // exactly 0.15.
        SpawnHero(heroClass);
        AddStat("CriticalChanceBonus", -1);
        AddStat("PetDamageBonus", -Hero().PetDamageBonus());
        AddStat("LifeSteal", -Hero().LifeSteal());
        gear = Equip("items/" + item);
        foe = SpawnDummy({0, 0, distance}, {.maxHp = 5000});
        // Half health leaves room for healing to show. It is set once the item is on, because
        // Healed() later subtracts half of the maximum then in force.
        Hero().SetHp(Hero().MaxHp() / 2);
        Step(2);
    }

    // Keeps the button down while the game runs, for attacks that grow with the time held. Tap is
    // the short form.
    void Hold(const std::string& button, double seconds) {
        Press(button);
        StepSeconds(seconds);
        Release(button);
    }

    // Valid only while `gear` is an artifact, as the cast gives nothing for a weapon and the
    // result is dereferenced at once.
    Skill& Artifact() const { return *gear.As<ArtifactData>()->RuntimeSkill(); }
    // Reads the damage from the first skill of the weapon's combo, which has to be a
    // StaffChargeSkill, so this suits staffs only. Talents show up in it without a blow being
    // struck.
    DamageConfig StaffZoneDamage() const {
        return gear.As<WeaponData>()->RuntimeCombo().at(0).As<StaffChargeSkill>()->GetDamageConfig();
    }
    // Goes by the slot and not by `gear`, so an artifact must have been put into Artifacts2 first.
    Skill& Second() const { return *Hero().Artifact(SlotIndex::Artifacts2)->RuntimeSkill(); }
    // Needs a pet that is already out. The reference cast throws std::bad_cast if the artifact's
    // skill does not summon, and a skill that spawns packs has no current pet to dereference.
    Pet& Summoned() const { return *dynamic_cast<SummonPetSkill&>(Artifact()).CurrentPet(); }
    void TakeOff() { Hero().UnEquipEquipment(*gear, false); }
    // Gives 0 while nothing has landed, so a miss fails as a wrong number and not as a read past
    // the end.
    int FirstHit() const { return foe->hits.empty() ? 0 : foe->hits.front().damage; }
    // Counts from the half health that Stage sets, so damage taken in between lowers the result.
    float Healed() const { return Hero().Hp() - Hero().MaxHp() / 2; }
    static int Bees() { return static_cast<int>(FindObjectsOfType<Bee>().size()); }
    // Counts all pickups in the scene, whatever they are, so it suits only a stage where nothing
    // else drops loot.
    float Apples() const { return static_cast<float>(FindObjectsOfType<PickupItem>().size()); }
    int Zones() { return Get<ObjectCollection>("skills/areas/staff_zones").Count(); }

    // Chooses the button by the kind of `gear`. For a ranged weapon it also writes to the run's
    // profile, setting the arrow bundle so that there is something to shoot; call it before the
    // tap, as Use does.
    std::string Button() {
        if (gear.As<ArtifactData>()) return "artifact1";
        if (!gear.As<WeaponData>()->IsRangedWeapon()) return "attack";
        Get<RunData>("profile/run").SetArrowBundle(1);
        return "attack_range";
    }

    /// What the use left behind, but for the loot on the ground, which is there to stay.
    std::vector<std::string> Leftovers() {
        std::vector<std::string> names = CombatTest::Leftovers(14);
        std::erase(names, "apple");
        return names;
    }

    // The item under test. Tests that equip a second item keep `gear` on the first, since
    // Artifact() and Summoned() look there.
    Ref<EquipmentData> gear;
    Ref<Testing::TrainingDummy> foe;
};

// One row for one item. The rows are filled by position, so the order of the fields matters, and
// `then` may be left out because it has a default.
struct GearCase {
    std::string item;
    CharacterClass heroClass;
    double seconds; ///< From the tap until `measure` is read.
    // Takes a lambda or a pointer to a const member such as &GearTest::FirstHit; std::function
    // calls either on the fixture and turns an int result into a float.
    std::function<float(GearTest&)> measure;
    float expected;
    std::function<void(GearTest&)> then = [](GearTest&) {}; ///< What the hero does right after the tap.
};

// GoogleTest finds this by argument lookup and prints the item's path for a failed case, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const GearCase& each, std::ostream* out) {
    *out << each.item;
}

// Paths are relative to items/. Some measures multiply a flag by the damage, so one number checks
// both: the bramble seed gives 30 only if the foe is held and the hit was 30, and 0 if either is
// missing. Those that call at(0) throw when the effect never took hold.
const GearCase GearCases[] = {
    {"artifacts/madcap_mushroom", AsForester, 0.6, [](GearTest& t) { return t.Hero().MeleeAttackSpeedBonus(); }, 0.5f},
    {"artifacts/steel_amulet", AsHuntress, 0.6, [](GearTest& t) { return t.Hero().DamageReduction(); }, 0.6f},
    {"artifacts/echo_chalice", AsFlayer, 0.6, [](GearTest& t) { return t.Hero().DamageReflectionAoe(); }, 0.25f},
    {"artifacts/ritual_dagger", AsFlayer, 0.6, [](GearTest& t) { return t.Hero().LifeSteal(); }, 0.15f},
    {"artifacts/mending_totem", AsFlayer, 1.8, &GearTest::Healed, 12},
    {"artifacts/pyre_brazier", AsFlayer, 1.3, [](GearTest& t) { return t.foe->HpLost(); }, 24},
    {"artifacts/widow_lotus", AsFlayer, 0.7, [](GearTest& t) { return t.foe->Poison().at(0)->Value(); }, 6},
    {"artifacts/bramble_seed", AsForester, 0.6, [](GearTest& t) { return t.foe->IsCinch() * t.FirstHit(); }, 30},
    {"artifacts/swallow_star", AsHuntress, 0.5, &GearTest::FirstHit, 31},
    {"artifacts/tethered_blades", AsFlayer, 0.6, &GearTest::FirstHit, 31},
    {"artifacts/wolf_horn", AsHuntress, 2, &GearTest::FirstHit, 9},
    {"artifacts/mossy_idol", AsForester, 1.1, &GearTest::FirstHit, 27},
    {"artifacts/wild_hive", AsForester, 1.4, &GearTest::FirstHit, 6},
    {"weapons/hazel_staff", AsForester, 0.8, &GearTest::FirstHit, 18},
    {"weapons/autumn_crook", AsForester, 0.6, &GearTest::FirstHit, 12},
    {"weapons/wayfarer_sword", AsHuntress, 0.6, &GearTest::FirstHit, 20},
    {"weapons/woodsman_axe", AsFlayer, 0.8, &GearTest::FirstHit, 28},
    {"weapons/alley_stiletto", AsFlayer, 0.5, &GearTest::FirstHit, 14},
    {"weapons/harvest_sickle", AsForester, 0.6, [](GearTest& t) { return t.foe->IsBleeding() * t.FirstHit(); }, 17},
    {"weapons/rib_splitter", AsFlayer, 0.8, &GearTest::FirstHit, 16},
    {"weapons/hunting_bow", AsHuntress, 0.8, &GearTest::FirstHit, 16},
    // Each of the hero's sword strikes carries a burn that deals the crown's value at every tick.
    {"artifacts/ember_crown", AsHuntress, 1, [](GearTest& t) { return t.foe->Burn().at(0)->Value(); }, 6,
     [](GearTest& t) { t.Tap("attack"); }},
    {"artifacts/orchard_basket", AsHuntress, 0.5, &GearTest::Apples, 2},
};

class EveryGearTest : public GearTest, public testing::WithParamInterface<GearCase> {
public:
    // The random number is scripted after Stage, so staging cannot use it up before the tap.
    // `then` follows the tap with no wait, which lets the crown's row strike while its charge is
    // fresh.
    void Use() {
        Stage(GetParam().heroClass, GetParam().item);
        SystemRandom().Script({0}); // the basket drops its fewest
        Tap(Button());
        GetParam().then(*this);
    }
};

TEST_P(EveryGearTest, HasItsEffectAndLeavesNothingOnceTakenOff) {
    Use();
    // Splits the wait in two for an early picture without changing its total: 0.6 s becomes 0.25
    // and 0.35. The minimum keeps the second part from going negative in a case shorter than 0.25
    // s.
    const double early = std::min(GetParam().seconds, 0.25);
    StepSeconds(early);
    Testing::SaveScreenshot("gear_" + gear->Id() + "_early");
    StepSeconds(GetParam().seconds - early);
    Testing::SaveScreenshot("gear_" + gear->Id());
    EXPECT_NEAR(GetParam().measure(*this), GetParam().expected, 1e-3);
    // A brace in the text shown to the player would be a placeholder that was never filled in.
    EXPECT_EQ(gear->GetDesc().find('{'), std::string::npos);

    // Effects that last as long as the item is worn end here, so the checks for leftovers have to
    // come after it.
    TakeOff();
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
    EXPECT_TRUE(FindObjectsOfType<Companion>().empty());
    EXPECT_EQ(LeftyCount(), 0);
}

// Here the item stays on, so the clean-up has to come from leaving the room. The use is cut off
// 0.6 s after the tap, with the hero alive in the first pass and dead since 0.5 s in the second.
TEST_P(EveryGearTest, LeavesNothingWhenTheRoomEndsInMidUseWhetherTheHeroLivesOrNot) {
    for (const bool dies : {false, true}) {
        Restart();
        Use();
        StepSeconds(0.1);
        if (dies) Hero().InstantDead({});
        StepSeconds(0.5);
        Hero().OnExitRoom(false);
        EXPECT_EQ(Leftovers(), std::vector<std::string>{}) << dies;
        EXPECT_TRUE(FindObjectsOfType<Companion>().empty()) << dies;
        EXPECT_EQ(LeftyCount(), 0) << dies;
    }
}

TEST_P(EveryGearTest, AStaggerInMidUseLeavesTheHeroFreeAfterwards) {
    Use();
    StepSeconds(0.1);
    // The damage is tiny so that the hero survives, and a chance of 1 makes the stagger certain.
    // It lasts 0.5 s, well within the 3 s waited before the hero must be idle again.
    Strike(*foe, Hero(), {.damage = 0.1f, .staggerChance = 1, .staggerDuration = 0.5f});
    Step(2);
    EXPECT_TRUE(Hero().IsStaggering());
    StepSeconds(3);
    EXPECT_TRUE(Hero().IsIdle());
    // Aiming marks and beams belong to an attack in progress; one still found here would mean that
    // the stagger ended the attack without closing them.
    EXPECT_TRUE(FindObjectsOfType<AttackIndicator>().empty());
    EXPECT_TRUE(FindObjectsOfType<LaserWeapon>().empty());
}

// Names each case by what follows the slash, so weapons/hazel_staff runs as hazel_staff.
// GoogleTest wants unique names made of letters, digits and underscores, so two items in different
// folders may not share a last part.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryGearTest, testing::ValuesIn(GearCases),
                         [](const auto& each) { return each.param.item.substr(each.param.item.find('/') + 1); });

// One row for one effect of a talent, measured once without it and once with it. The first part of
// `talent`, up to the slash, also decides which hero is staged.
struct TalentCase {
    std::string talent; ///< Within heroes/.
    std::string item;
    double seconds;
    std::function<float(GearTest&)> measure;
    float without;
    float with;
    std::function<void(GearTest&)> before = [](GearTest&) {}; ///< Between the staging and the tap.
    std::function<void(GearTest&)> then = [](GearTest&) {};   ///< Right after the tap.
};

void PrintTo(const TalentCase& each, std::ostream* out) {
    *out << each.talent;
}

/// What the foe took from the second blow, as the first is Lefty's landing.
float SecondHit(GearTest& t) {
    // With fewer than two blows the result is 0, which fails the comparison where an index would
    // read past the end.
    return t.foe->hits.size() < 2 ? 0 : static_cast<float>(t.foe->hits[1].damage);
}

// Hides the little that a cooldown runs down before it is read. The mushroom needs 22 s, so after
// half a second about 0.98 is left, which rounds to 1; with 0.3 taken off by the talent it is
// about 0.68, which rounds to 0.7.
float RoundedToTenths(float value) {
    return std::round(value * 10) / 10;
}

// A talent with several effects has several rows, as each row measures one number. A row with 0
// seconds reads a value such as a cooldown or a chance right after the tap.
const TalentCase TalentCases[] = {
    {"huntress/talents/searing_crown", "artifacts/ember_crown", 1,
     [](GearTest& t) { return t.foe->Burn().at(0)->BurnIncreaseTakenDamage(); }, 0, 0.2f,
     [](GearTest& t) { t.StepSeconds(2.5); }, [](GearTest& t) { t.Tap("attack"); }},
    {"huntress/talents/searing_crown", "artifacts/ember_crown", 0, [](GearTest& t) { return t.Artifact().Cooldown(); },
     10, 12},
    {"flayer/talents/pain_cycle", "artifacts/pyre_brazier", 7,
     [](GearTest& t) { return float(t.Artifact().Performing()); }, 0, 1},
    {"flayer/talents/blood_pact", "artifacts/ritual_dagger", 0.5,
     [](GearTest& t) { return RoundedToTenths(t.Second().CooldownRatio()); }, 1, 0.7f,
     [](GearTest& t) {
         // Starts the second artifact's cooldown before the dagger is used, since the talent can
         // shorten only one that is running. The two steps give the newly equipped skill time to
         // become ready.
         t.Equip("items/artifacts/madcap_mushroom", SlotIndex::Artifacts2);
         t.Step(2);
         t.Tap("artifact2");
     }},
    {"flayer/talents/black_bloom", "artifacts/widow_lotus", 0.7, [](GearTest& t) { return float(t.foe->IsSlowing()); },
     0, 1},
    {"flayer/talents/black_bloom", "artifacts/widow_lotus", 0.7,
     [](GearTest& t) { return float(t.foe->Poison().at(0)->Stack()); }, 1, 4},
    {"forester/talents/mire", "weapons/hazel_staff", 0.8, [](GearTest& t) { return float(t.foe->IsSlowing()); }, 0, 1},
    {"forester/talents/mire", "weapons/hazel_staff", 0,
     [](GearTest& t) { return t.StaffZoneDamage().statusDamageEffectDatas.at(0).chance; }, 0.1f, 0.3f},
    {"forester/talents/wide_circle", "weapons/hazel_staff", 0.8, &GearTest::FirstHit, 18, 23},
    {"forester/talents/deep_roots", "artifacts/bramble_seed", 3.2, [](GearTest& t) { return float(t.foe->IsCinch()); },
     0, 1},
    {"forester/talents/busy_hive", "artifacts/wild_hive", 0.5, [](GearTest&) { return float(GearTest::Bees()); }, 3, 5},
    {"forester/talents/deep_roots", "artifacts/bramble_seed", 4.5,
     [](GearTest& t) { return float(t.foe->hits.size()); }, 1, 2},
    {"forester/talents/stone_ward", "artifacts/mossy_idol", 1.5, [](GearTest& t) { return t.Hero().DamageReduction(); },
     0, 0.2f},
    {"forester/talents/stone_ward", "artifacts/mossy_idol", 4,
     [](GearTest& t) { return t.Summoned().DamageReduction(); }, 0, 0.3f},
    {"forester/talents/pack_leader", "artifacts/mossy_idol", 4, &SecondHit, 18, 27},
};

class EveryTalentTest : public GearTest, public testing::WithParamInterface<TalentCase> {};

TEST_P(EveryTalentTest, ChangesWhatItsItemDoes) {
    // The pass without the talent proves that the talent, and not the item alone, makes the
    // difference. The talent is unlocked after Restart and before Stage, so the hero is spawned
    // and equipped with it in place.
    for (const bool learnt : {false, true}) {
        Restart();
        if (learnt) Get<ClassSkillTalent>("heroes/" + GetParam().talent).Unlock();
        // Turns huntress/talents/searing_crown into huntress. Below, a prefix other than huntress
        // or flayer is staged as the forester.
        const std::string hero = GetParam().talent.substr(0, GetParam().talent.find('/'));
        Stage(hero == "huntress" ? AsHuntress : hero == "flayer" ? AsFlayer : AsForester, GetParam().item);
        GetParam().before(*this);
        Tap(Button());
        GetParam().then(*this);
        StepSeconds(GetParam().seconds);
        EXPECT_NEAR(GetParam().measure(*this), learnt ? GetParam().with : GetParam().without, 1e-3) << learnt;
    }
}

// The cases go by number, because talents repeat across the rows and GoogleTest refuses duplicate
// names. PrintTo tells which talent a failed number stands for.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryTalentTest, testing::ValuesIn(TalentCases));

TEST_F(GearTest, AFlameAuraOrALotusThatSparesNobodyHurtsItsOwnerAsWell) {
    for (const std::string name : {"pyre_brazier", "widow_lotus"}) {
        Restart();
        // Defines a variant that takes everything from the shipped skill except selfDamage. The
        // hero learns it directly and it is run with Use(), so the artifact worn stays unused.
        Load("reckless: {base: skills/artifacts/" + name + ", selfDamage: true}");
        Stage(AsFlayer, "artifacts/" + name);
        auto& reckless = Learn(Hero(), "reckless");
        reckless.SetPowerAndRank(1, EquipmentRank::Common, 10);
        const float before = Hero().Hp();
        reckless.Use();
        StepSeconds(1.2);
        EXPECT_LT(Hero().Hp(), before) << name;
        EXPECT_FALSE(foe->hits.empty()) << name;
    }
}

TEST_F(GearTest, TheCrownIsInUseUntilItsHitsAreSpent) {
    Stage(AsHuntress, "artifacts/ember_crown", 1.5f);
    Tap("artifact1");
    StepSeconds(12);
    Testing::SaveScreenshot("gear_ember_crown_charged");
    EXPECT_TRUE(Artifact().Performing());
    // The charge outlasts the 12 s wait and is ended by the fifth hit. The check at the top of
    // each round catches a charge that ends early, for instance after four.
    for (int hit = 0; hit < 5; ++hit) {
        EXPECT_TRUE(Artifact().Performing());
        // Struck directly and not through the attack button, so the damage type has to mark the
        // blow as a melee weapon hit.
        Strike(Hero(), *foe, {.damageType = DamageType::Melee | DamageType::Weapon, .damage = 1});
        Step(2);
    }
    EXPECT_TRUE(foe->IsBurning());
    EXPECT_FALSE(Artifact().Performing());
    EXPECT_FALSE(Artifact().Available());
}

TEST_F(GearTest, ACrownWaitsForItsOwnHitsEvenIfAnOlderChargeRanOutWhileItWasDelayed) {
    Load("slow_crown: {base: skills/artifacts/ember_crown, delayAttack: 0.3}");
    Stage(AsHuntress, "artifacts/ember_crown", 1.5f);
    auto& crown = Learn(Hero(), "slow_crown");
    crown.SetPowerAndRank(1, EquipmentRank::Common, 1);
    crown.Use();
    // Arrives during the 0.3 s delay, before the new charge exists. Half a second after the use
    // the new charge is out with no hit spent, so the skill must still be performing.
    crown.OnCustomEvent(0); // what the last hit of a charge from an earlier use does
    StepSeconds(0.5);
    EXPECT_TRUE(crown.Performing());
}

TEST_F(GearTest, APetFollowsIsRecalledOnlyNowAndThenAndStartsTheCooldownByDying) {
    Stage(AsFlayer, "artifacts/wolf_horn");
    // With no foe left the wolf has nothing to chase, so the distances below come from following
    // and recalling alone.
    foe->InstantDead({});
    Tap("artifact1");
    Pet& wolf = Summoned();
    const auto gap = [&] { return Distance(wolf.Position(), Hero().Position()); };
    wolf.Warp({10, 0, 0});
    // Comes right after the summoning, too soon for a recall, so the wolf stays about 10 away.
    // After 3.2 s it has walked back by itself, and the next tap brings it over at once.
    Tap("artifact1");
    EXPECT_GT(gap(), 9);
    StepSeconds(3.2);
    EXPECT_LT(gap(), 2.6f);
    wolf.Warp({10, 0, 0});
    Tap("artifact1");
    EXPECT_LT(gap(), 2.8f);

    wolf.InstantDead({});
    StepSeconds(1);
    EXPECT_FALSE(Artifact().Performing());
    EXPECT_FALSE(Artifact().Available());

    // The same body comes back from the pools.
    Artifact().ReduceCooldownPercent(1);
    // The first dummy was killed above, so the returning wolf gets a new one. Its first hit must
    // be 9 again, as in the table, which shows that dying and being reused left its damage
    // unchanged.
    foe = SpawnDummy();
    Tap("artifact1");
    StepSeconds(3);
    EXPECT_EQ(&Summoned(), &wolf);
    EXPECT_EQ(FirstHit(), 9);
}

TEST_F(GearTest, ASkillThatSummonsAPackEndsAtOnceAndLeavesEachPetToLive) {
    Load("pack: {base: skills/artifacts/wolf_horn, isMultiSpawn: true}");
    Stage(AsFlayer, "artifacts/wolf_horn");
    foe->InstantDead({});
    auto& call = Learn<SummonPetSkill>(Hero(), "pack");
    call.SetPowerAndRank(1, EquipmentRank::Common, 0);
    // Filters by Alive, so that a dead body still in the scene is not counted.
    const auto living = [] { return std::ranges::count_if(FindObjectsOfType<Pet>(), &Pet::Alive); };
    // Both uses share one scene: the second must add a pet and not recall the first, giving one
    // alive and then two.
    for (int use = 1; use <= 2; ++use) {
        call.Use();
        EXPECT_FALSE(call.CurrentPet());
        Step(2);
        EXPECT_FALSE(call.Performing()) << use;
        EXPECT_EQ(living(), use);
    }
}

TEST_F(GearTest, APetAddsUpItsOwnersBonusAndItsBuffsWhileTheyLast) {
    Stage(AsForester, "artifacts/mossy_idol");
    AddStat("PetDamageBonus", 0.5f);
    AddStat("LeftyDamageReflectionByMaxHp", 0.5f);
    AddStat("TomeOfBloomBuffAll", 2);
    Equip("items/artifacts/tome_of_bloom", SlotIndex::Artifacts2);
    Tap("artifact1");
    StepSeconds(2);
    Pet& lefty = Summoned();
    EXPECT_FLOAT_EQ(lefty.MaxHp(), 60 * 3.5f);

    // Leaves 1 of 210 health so that the tome's healing can be seen; a second later about 0.15 of
    // the maximum, some 31 points, is back.
    lefty.SetHp(1);
    Tap("artifact2");
    lefty.BuffDamageStaff({{2}, 1});
    // Without buffs the damage is 18 × 1.5 = 27, from the owner's bonus of 0.5. With both buffs
    // running it is 54, and it has to fall back to 27 once they end.
    EXPECT_EQ(lefty.WeaponDamage(), 18 * 3);
    StepSeconds(1);
    Testing::SaveScreenshot("gear_tome_of_bloom");
    EXPECT_NEAR(lefty.HpRatio(), 0.15f, 0.02f);
    StepSeconds(5.5);
    EXPECT_EQ(lefty.WeaponDamage(), 27);
    EXPECT_FALSE(lefty.GetComponentInChildren<TomeBloomBuffFx>());

    lefty.BuffTomeBloom({});
    Step();
    // The plain search passes over inactive objects. This one includes them, so a visual that was
    // merely hidden would be found too.
    EXPECT_FALSE(lefty.GetComponentInChildren<TomeBloomBuffFx>(Inactive::Include)) << "a spent buff keeps no visual";
}

/// A forester with two wolves out, one beside her and one further off, and the tome in her third slot.
class TomeTest : public GearTest {
protected:
    // Returns the near wolf first. Both are moved last, after the summoning, and they follow the
    // hero, so the caller should tap the tome at once, before the far one closes in.
    std::pair<Pet*, Pet*> CallTheWolves(float countBonus = 0) {
        Stage(AsForester, "artifacts/wolf_horn");
        foe->InstantDead({});
        AddStat("TomeOfBloomCountBonus", countBonus);
        // Kept apart from `gear`, which still holds the first horn; the second wolf can be reached
        // only through this item's skill.
        const Ref<EquipmentData> second = &Equip("items/artifacts/wolf_horn", SlotIndex::Artifacts2);
        Equip("items/artifacts/tome_of_bloom", SlotIndex::Artifacts3);
        Step(2);
        Tap("artifact1");
        Tap("artifact2");
        Pet& near = Summoned();
        Pet& far = *dynamic_cast<SummonPetSkill&>(*second.As<ArtifactData>()->RuntimeSkill()).CurrentPet();
        near.Warp(Hero().Position() + Axis::Right * 1.5f);
        far.Warp(Hero().Position() + Axis::Right * 6.0f);
        return {&near, &far};
    }
};

TEST_F(TomeTest, TheTomeGivesTheNearestPetOneBlessingDrawnAtRandom) {
    auto [near, far] = CallTheWolves();
    // Fixes the draw, so the near wolf's interval falls to 0.6 × 0.75 = 0.45. Its damage reduction
    // staying at 0 shows that no second blessing came along, and the far wolf keeps its 0.6.
    SystemRandom().Script({0.6f}); // the third blessing: attack speed
    Tap("artifact3");
    EXPECT_FLOAT_EQ(near->AttackInterval(), 0.6f * (1 - 0.25f));
    EXPECT_FLOAT_EQ(near->DamageReduction(), 0);
    EXPECT_FLOAT_EQ(far->AttackInterval(), 0.6f);
}

TEST_F(TomeTest, TheTomeReachesEveryPetOnlyWithAWholeCountBonus) {
    // Half a bonus still reaches one pet, a whole one reaches both. The draw is left to chance
    // here, so the test looks for the visual and not for a particular stat.
    for (const float bonus : {0.5f, 1.0f}) {
        Restart();
        auto [near, far] = CallTheWolves(bonus);
        Tap("artifact3");
        EXPECT_TRUE(near->GetComponentInChildren<TomeBloomBuffFx>()) << bonus;
        EXPECT_EQ(far->GetComponentInChildren<TomeBloomBuffFx>() != nullptr, bonus >= 1) << bonus;
    }
}

TEST_F(GearTest, ARollWhileAimingPlacesLeftyAndFreesTheHero) {
    Stage(AsForester, "artifacts/mossy_idol");
    // The button is held and not released, so the hero is still aiming when the roll comes; the
    // roll itself has to place the pet.
    Press("artifact1");
    StepSeconds(0.5);
    Tap("roll");
    StepSeconds(2);
    EXPECT_EQ(LeftyCount(), 1);
    EXPECT_NEAR(Summoned().Position().y, 0, 0.2f);
    EXPECT_TRUE(Hero().IsIdle());

    Summoned().InstantDead({});
    Step(2);
    EXPECT_EQ(LeftyCount(), 0);
}

TEST_F(GearTest, AHiveKeepsUpItsSwarmUntilItsTimeIsOver) {
    Stage(AsForester, "artifacts/wild_hive");
    AddStat("BeeHiveLimitBonus", 2);
    // Bees are used up by stinging, so the foe has to go before the swarm can be counted. The
    // bonus of 2 raises the usual three bees to five.
    foe->InstantDead({});
    Tap("artifact1");
    StepSeconds(0.5);
    ASSERT_EQ(Bees(), 5);
    EXPECT_EQ(Hero().AllyCollection().Count(), 2);

    // The hive replaces a lost bee after a pause: one second later there are still four, and after
    // 2.5 s five again.
    FindObjectsOfType<Bee>().front()->InstantDead({});
    StepSeconds(1);
    EXPECT_EQ(Bees(), 4);
    StepSeconds(1.5);
    EXPECT_EQ(Bees(), 5);
    StepSeconds(13);
    EXPECT_FALSE(Artifact().Performing());
}

TEST_F(GearTest, ABeeStingsAsOftenAsItsOwnerAllowsAndHoneyMakesItHealSlowAndHitHarder) {
    for (const float honey : {0.0f, 0.02f}) {
        Restart();
        Stage(AsForester, "artifacts/wild_hive", 5);
        AddStat("BeeAttackCountBonus", 2);
        AddStat("BeeHealToOwner", honey);
        // Summons a single bee without a hive, so all the hits on the foe come from it.
        Get<Bee>("pets/bee")
            .Summon(Get<PetConfig>("pets/bee/config"), *Hero().GetTeamConfig(), &Hero(), 11, EquipmentRank::Epic,
                    {0, 0, 1});
        ASSERT_TRUE(StepUntil([&] { return !foe->hits.empty(); }));
        Step(2);
        EXPECT_EQ(foe->IsSlowing(), honey > 0);
        StepSeconds(9);
        // Honey doubles each of the five stings from 13 to 26. The healing is 0.02 of the maximum
        // per sting, a tenth after five, which fits into the half that Stage left empty. The bee
        // is gone after its last sting.
        EXPECT_EQ(Damages(*foe), std::vector<int>(5, honey > 0 ? 26 : 13));
        EXPECT_NEAR(Healed(), Hero().MaxHp() * honey * 5, 1);
        EXPECT_EQ(Bees(), 0);
    }
}

TEST_F(GearTest, AStaffsZoneGrowsWithTheHoldAndReplacesTheOldest) {
    Stage(AsForester, "weapons/hazel_staff");
    AddStat("BeeSummonOnStaffCount", 2);
    foe->InstantDead({});
    // Takes the last zone of the collection, so at least one must exist when it is called.
    const auto newestZone = [&] {
        return Get<ObjectCollection>("skills/areas/staff_zones")
            .List()
            .back()
            .As<TikStaffArea>()
            ->GetTransform()
            .Position();
    };
    Tap("attack");
    StepSeconds(1);
    EXPECT_NEAR(newestZone().z, 3.5f, 0.1f);
    // Holding for 1.1 s throws the zone to 9 where a tap reached 3.5. The count stays at one
    // because the new zone replaces the old, and two casts leave two bees, not four.
    Hold("attack", 1.1);
    StepSeconds(0.7);
    EXPECT_NEAR(newestZone().z, 9, 0.1f);
    EXPECT_EQ(Zones(), 1);
    EXPECT_EQ(Bees(), 2);

    AddStat("ExtraStaffCount", 1);
    Tap("attack");
    StepSeconds(0.6);
    EXPECT_EQ(Zones(), 2);
}

TEST_F(GearTest, AStaffsExtraZoneTalentTakesHoldOnlyOnceItRoundsToOne) {
    // A bonus of 0.4 rounds to 0 and changes nothing; 0.6 rounds to 1, which allows a second zone
    // and halves the charge time.
    for (const auto& [extra, shorter, zones] : {std::tuple(0.4f, false, 1), std::tuple(0.6f, true, 2)}) {
        Restart();
        Stage(AsForester, "weapons/hazel_staff");
        const auto& staff = *gear.As<WeaponData>()->RuntimeCombo().at(0).As<StaffChargeSkill>();
        // Read before the stat is added, because ChargeTime() reflects the hero's stats at the
        // moment of the call.
        const float plain = staff.ChargeTime();
        AddStat("ExtraStaffCount", extra);
        EXPECT_FLOAT_EQ(staff.ChargeTime(), shorter ? plain / 2 : plain) << extra;
        EXPECT_EQ(staff.LimitAreaCount(), zones) << extra;
    }
}

TEST_F(GearTest, ABeamThatWasCutShortDoesNotHurtBeforeItsNextShot) {
    Stage(AsForester, "weapons/autumn_crook", 5);
    Tap("attack");
    StepSeconds(0.6);
    Testing::SaveScreenshot("gear_autumn_crook_beam");
    EXPECT_EQ(foe->hits.size(), 2u);
    // Cuts the beam after two hits. The count must still be two 0.2 s into the next shot, so
    // neither the old beam nor the new one's wind-up may hurt.
    Hero().ToIdleState();
    StepSeconds(0.5);
    Tap("attack");
    StepSeconds(0.2);
    EXPECT_EQ(foe->hits.size(), 2u);
    StepSeconds(2);
    EXPECT_GT(foe->hits.size(), 4u);
    EXPECT_TRUE(Hero().IsIdle());
}

TEST_F(GearTest, AnArtifactTappedDuringABeamEndsTheBeamAndLeavesTheHeroFreeToMove) {
    Stage(AsForester, "weapons/autumn_crook", 5);
    Equip("items/artifacts/mending_totem", SlotIndex::Artifacts1);
    Tap("attack");
    StepSeconds(0.3);
    Tap("artifact1");
    StepSeconds(2);
    EXPECT_TRUE(Hero().IsIdle());
}

TEST_F(GearTest, BattleRhythmDoublesASwingOnlyNowAndThenAndHastensTheArtifactsOnce) {
    Stage(AsHuntress, "weapons/wayfarer_sword", 1.5f);
    AddStat("BattleRhythm", 5);
    Equip("items/artifacts/madcap_mushroom", SlotIndex::Artifacts2);
    StepSeconds(5);
    // The cooldown has to be running before the swings, or there would be nothing for them to
    // hasten. The first swing deals 40, double the sword's 20, and the one 3 s later deals the
    // plain 20.
    Tap("artifact2");
    for (int swing = 0; swing < 2; ++swing) {
        Tap("attack");
        StepSeconds(3);
    }
    EXPECT_EQ(Damages(*foe), (std::vector{40, 20}));
    // 22 s to cool down: half of it is taken off once, and 6 s have run.
    EXPECT_NEAR(Second().CooldownRatio(), 1 - 0.5f - 6 / 22.0f, 0.01f);
}

TEST_F(GearTest, EveryBlowOfTheSickleIsTheOneItWasForgedWith) {
    const char* const told[] = {"draws blood", "poisons", "slows"};
    for (int index = 0; index < 3; ++index) {
        Restart();
        Stage(AsForester, "weapons/harvest_sickle", 1.5f);
        // Works on a copy, since SetRankAndLevel would otherwise change the shared item that later
        // tests load. The copy then takes the place of the sickle that Stage equipped.
        gear = Get<EquipmentData>("items/weapons/harvest_sickle").CreateCopy<EquipmentData>();
        gear->SetRankAndLevel({.specialIndex = index});
        Hero().EquipEquipment(gear->TargetSlot(), *gear, false);
        EXPECT_THAT(gear->SpecialUniqueDesc(), testing::HasSubstr(told[index]));
        for (int swing = 0; swing < 3; ++swing) {
            Tap("attack");
            StepSeconds(0.45);
        }
        // The special adds a status and leaves the damage at 17 for each blow. The three checks
        // below allow exactly one status for each index.
        EXPECT_EQ(Damages(*foe), std::vector<int>(3, 17)) << index;
        EXPECT_EQ(foe->IsBleeding(), index == 0);
        EXPECT_EQ(foe->IsPoisoning(), index == 1);
        EXPECT_EQ(foe->IsSlowing(), index == 2);
    }
}

TEST_F(GearTest, TalentsDeepenAnAxesBleedAndADaggersPoison) {
    Stage(AsFlayer, "weapons/viper_fang", 1.5f);
    AddStat("BleedingEdge", 1);
    AddStat("PoisonousDagger", 1);
    for (const char* finisher : {"skills/dagger/whirl", "skills/axe/quake"}) {
        // Puts the foe back within reach, wherever the previous finisher left it or the hero.
        foe->Warp(Hero().Position() + Axis::Forward * 1.5f);
        Hero().UseSkill(Learn(Hero(), finisher));
        StepSeconds(0.7);
    }
    EXPECT_FLOAT_EQ(foe->PoisonDeBuffDamage(), 0.15f);
    EXPECT_FLOAT_EQ(foe->BleedIncreaseTakenDamage(), 0.15f);
}

TEST_F(GearTest, TheCheckRejectsWhatWouldHangACompanion) {
    const std::pair<std::string, std::string> cases[] = {
        {"pets/wolf/config, canGetHitAnim: true", "canGetHitAnim must be off"},
        {"pets/hive/config, canBeStagger: true", "canBeStagger must be off"},
        {"pets/wolf/config, skills: []", "at least one"},
        {"pets/bee/config, skills: {base: pets/bee/sting, aimAssistAngle: 0}", "aimAssistAngle"},
        {"skills/artifacts/wolf_horn, hpStats: {rank: Common, value: 1}", "every rank"},
        {"skills/staff/circle, effectInterval: 0", "effectInterval"}};
    for (const auto& [entry, complaint] : cases) {
        Restart();
        // Each entry copies a shipped definition and spoils one field. Exactly one complaint is
        // expected, so the copied definition must raise none of its own.
        Load("faulty: {base: " + entry + "}");
        EXPECT_THAT(Mistakes(), testing::ElementsAre(testing::HasSubstr(complaint)));
    }
}

TEST_F(GearTest, ARollLoosesASpecialShotOnce) {
    Stage(AsFlayer, "artifacts/echo_chalice", 6);
    EquipBow("items/weapons/rib_splitter");
    // Rolls at once and then 0.35 s into the shot. Exactly one hit is wanted, so the arrow may be
    // neither lost nor loosed twice. The hits are cleared and the foe moved in front again, as
    // each roll shifts the hero.
    for (const double untilRoll : {0.0, 0.35}) {
        foe->hits.clear();
        foe->Warp(Hero().Position() + Axis::Forward * 6.0f);
        Tap("attack_range");
        StepSeconds(untilRoll);
        Tap("roll");
        StepSeconds(4);
        EXPECT_EQ(foe->hits.size(), 1u) << untilRoll;
    }
}

using GearInPlayTest = Testing::GameTest;

TEST_F(GearInPlayTest, TheBasketDropsApplesAndAWolfFightsRealEnemiesAndStaysBehind) {
    BootToHome();
    StartMission("missions/mission_1/config");
    ASSERT_TRUE(StepUntil([&] { return Hero().IsIdle(); }));
    Hero().SetGodMode(true);
    Hero().EquipEquipment(SlotIndex::Artifacts1, *Testing::MakeItem("items/artifacts/orchard_basket"), false);
    Hero().EquipEquipment(SlotIndex::Artifacts2, *Testing::MakeItem("items/artifacts/wolf_horn"), false);
    // The plain game fixture is used here, so the button is pressed through the arena, with steps
    // in between for the game to notice both the press and the release.
    const auto tap = [&](const char* button) {
        Testing::Arena::Press(button);
        Step(2);
        Testing::Arena::Release(button);
        Step(2);
    };
    Step(2); // a fresh skill gets its charge with its first tick
    // The mission may have pickups of its own, so only the difference counts. The draw is not
    // scripted here, hence two or three apples.
    const auto before = std::ssize(FindObjectsOfType<PickupItem>());
    tap("artifact1");
    EXPECT_THAT(std::ssize(FindObjectsOfType<PickupItem>()) - before, testing::AnyOf(2, 3));

    // The enemy may appear some steps later, which the StepUntil below allows for. The hero is
    // given no attack, so an enemy that loses health was hurt by the wolf.
    Get<AIConfig>("enemies/raider/config")
        .SpawnAsync({.teamConfig = Get<TeamConfig>("actors/teams/enemies"),
                     .position = Hero().Position() + Axis::Forward * 3.0f});
    tap("artifact2");
    EXPECT_TRUE(StepUntil(
        [&] { return std::ranges::any_of(LivingEnemies(), [](AIEnemy* enemy) { return enemy->HpRatio() < 1; }); }));
    FinishTasks();
    LeaveVictorious();
    EXPECT_TRUE(FindObjectsOfType<Companion>().empty());
}

} // namespace
