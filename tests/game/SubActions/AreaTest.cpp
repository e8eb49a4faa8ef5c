/*
 * Triggers area sub-actions, staff zones and related effects, and checks who is hit, how often and
 * for how much. A Spot stands in for the missile or skill that would normally supply position and
 * damage source; Trigger hands it to a fresh copy of the named action, and OpenZone sets up a zone
 * without any action. Tests then step time and read the hits on dummies, the hero's health or the
 * objects left in the scene.
 */
#include "game/SubActions/Area/AreaOfEffectAction.h"
#include "game/SubActions/Area/TikStaffArea.h"
#include "game/SubActions/Area/TomeBloomBuffFx.h"
#include "game/SubActions/Area/VineHitRoot.h"
#include "tests/support/CombatTest.h"

namespace {

using namespace Quorvane2;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// An owner of sub-actions that supplies what a test has put in it.
struct Spot : Object, ISubActionDataProvider<AreaOfEffectActionData>, ISubActionDataProvider<ExplodeActionData> {
    AreaOfEffectActionData area;
    ExplodeActionData blast;

    // C++ cannot overload on return type alone, so the unnamed Wanted argument selects which
    // record is returned.
    AreaOfEffectActionData Get(Wanted<AreaOfEffectActionData>) override { return area; }
    ExplodeActionData Get(Wanted<ExplodeActionData>) override { return blast; }
};

class AreaTest : public Testing::CombatTest {
protected:
    static constexpr Vec3 Middle{0, 0, 4};

    Ref<Spot> SpotOf(IActor& actor, const Vec3& position = Middle) {
        const auto spot = New<Spot>();
        spot->area = {.position = position, .sourceData = actor.GetDamageSourceData()};
        spot->blast = {.position = position, .sourceData = actor.GetDamageSourceData()};
        return spot;
    }

    // Each call copies the action, so state kept in a copy does not carry over between calls.
    // Tests that depend on such state, like the dagger and buff tests, hold one copy and trigger
    // it themselves.
    void Trigger(const std::string& action, IActor& actor, const Vec3& position = Middle) {
        Get<SubAction>(action).CreateCopy<SubAction>()->Trigger(*SpotOf(actor, position), &actor);
    }

    // Fills in the source and the hit layer itself, overwriting whatever the caller put in those
    // two fields.
    TikStaffArea& OpenZone(StaffAreaData data) {
        data.sourceData = Hero().GetDamageSourceData();
        data.damageLayer = LayerMask::Named({"Hitbox_2"});
        auto& zone = SharedPools().Spawn(Get<TikStaffArea>("skills/areas/staff_zone"));
        zone.Setup(std::move(data));
        return zone;
    }
};

// The patch has three records with distinct damages, so the list of hits shows which record was
// used on which tick. Raw damage keeps the hero's weapon out of the numbers.
constexpr auto AreaContent = R"(
raw: {abstract: true, damageScaleType: Raw}
patch:
  base: skills/actions/fire_patch
  areaOfEffectData: {tickInterval: 0.1, damageData: [{base: raw, damage: 1}, {base: raw, damage: 2}, {base: raw, damage: 3}]}
  endAction: blast
blast: {type: ExplodeAction, radius: 1, radiusBonus: LotusSkillBonusRadius, damageConfig: {base: raw, damage: 50}}
empty: {base: skills/actions/fire_patch, areaOfEffectData: {damageData: []}}
heal: {type: HealAction, healType: BaseOnDamage, amount: 1}
buff: {type: BuffAction, duration: 1, buffs: [{attackId: 1}]}
)";

TEST_F(AreaTest, AnAreaDealsEachRecordOnceThenExplodesOnItsSourcesSide) {
    Load(AreaContent);
    Player& hero = SpawnHero(CharacterClass::VezaRozudora, Middle + Axis::Right);
    auto& inside = SpawnDummy(Middle);
    auto& outside = SpawnDummy({-4, 0, 4});
    Trigger("patch", hero);
    EXPECT_THAT(Damages(inside), ElementsAre(1));
    // A single long frame must catch up on the ticks due at 0.1 and 0.2 seconds and then run the
    // end action, in that order. The first record was already dealt by the trigger.
    Step(1, 0.33);
    EXPECT_THAT(Damages(inside), ElementsAre(1, 2, 3, 50));
    EXPECT_THAT(Leftovers(), IsEmpty());
    EXPECT_THAT(inside.hits, SizeIs(4));
    EXPECT_THAT(outside.hits, IsEmpty());
    // The hero stands one unit from the centre, so unharmed health here comes from being on the
    // source's side and not from distance.
    EXPECT_EQ(hero.Hp(), hero.MaxHp());
}

TEST_F(AreaTest, AnAreaNeedsGroundAndRecords) {
    Load(AreaContent);
    Player& hero = SpawnHero();
    auto& dummy = SpawnDummy(Middle);
    // There is no ground at this spot, so no area is made at all. The second trigger has ground
    // but an empty record list, and must finish without a hit.
    Trigger("patch", hero, {500, 0, 0});
    EXPECT_EQ(FindObjectOfType<AreaOfEffect>(), nullptr);
    Trigger("empty", hero);
    EXPECT_THAT(Leftovers(1.5), IsEmpty());
    EXPECT_THAT(dummy.hits, IsEmpty());
}

TEST_F(AreaTest, OnlyAnEnemysAreaIsAnObstacle) {
    Player& hero = SpawnHero();
    auto& enemy = SpawnDummy({-6, 0, 0});
    const auto& obstacles = Get<CircleObstacleCollection>("skills/areas/obstacles");
    Trigger("skills/actions/poison_pool", hero);
    Trigger("skills/actions/poison_pool", enemy);
    // Both pools exist at this point, yet one obstacle is registered. It has to be withdrawn again
    // when the enemy's pool ends.
    EXPECT_EQ(obstacles.Count(), 1);
    EXPECT_THAT(Leftovers(5), IsEmpty());
    EXPECT_EQ(obstacles.Count(), 0);
}

TEST_F(AreaTest, TheDaggersPoolComesOnceAndIsStrongerWithThePerk) {
    Player& hero = SpawnHero();
    AddStat("PoisonousDagger", 1);
    const auto action = Get<SubAction>("skills/actions/dagger_pool").CreateCopy<SubAction>();
    action->Trigger(*SpotOf(hero), &hero);
    // The same copy is triggered twice on purpose; a second copy would not show whether the action
    // remembers its first use.
    action->Trigger(*SpotOf(hero), &hero);
    const auto pools = FindObjectsOfType<AreaOfEffect>();
    ASSERT_THAT(pools, SizeIs(1));
    const StatusEffectData poison = pools[0]->GetDamageConfig(99).statusDamageEffectDatas.at(0);
    EXPECT_FLOAT_EQ(poison.damageValue, 0.12f);
    EXPECT_FLOAT_EQ(poison.dotEffectData.poisonDeBuffDamage, 0.15f);
}

TEST_F(AreaTest, ABlastTakesBothRadiusBonusesAndItsOwnersDamage) {
    Load(AreaContent);
    Player& hero = SpawnHero();
    AddStat("LotusSkillBonusRadius", 1);
    auto& within = SpawnDummy(Middle + Axis::Left * 3.3f);
    auto& beyond = SpawnDummy(Middle + Axis::Right * 3.6f);
    const Ref<Spot> spot = SpotOf(hero);
    // The stat adds one bonus to the base radius of 1 and the supplied data adds another. The two
    // dummies, at 3.3 and 3.6 on opposite sides, bracket the reach that results.
    spot->blast.radiusBonus = 0.5f;
    spot->blast.useCustomDamage = true;
    // Custom damage scales the action's own raw damage: 50 × 2 = 100.
    spot->blast.customDamage.damage = 2;
    Get<SubAction>("blast").CreateCopy<SubAction>()->Trigger(*spot, &hero);
    EXPECT_THAT(Damages(within), ElementsAre(100));
    EXPECT_THAT(beyond.hits, IsEmpty());
}

TEST_F(AreaTest, ABuffLastsFromItsLatestTrigger) {
    Load(AreaContent);
    Player& hero = SpawnHero();
    const auto buff = Get<SubAction>("buff").CreateCopy<SubAction>();
    buff->Trigger(hero, &hero);
    StepSeconds(0.6);
    buff->Trigger(hero, &hero);
    StepSeconds(0.6);
    // At 1.2 seconds the first trigger alone would have run out at 1.0; the second, at 0.6,
    // carries the buff to 1.6. The last check, at 1.7, lies just past that.
    EXPECT_TRUE(hero.IsBuffActivated(BuffData::BuffType::None));
    StepSeconds(0.5);
    EXPECT_FALSE(hero.IsBuffActivated(BuffData::BuffType::None));
}

TEST_F(AreaTest, AStaffsZoneHurtsHealsAndRootsOnce) {
    Load(AreaContent);
    Player& hero = SpawnHero();
    auto& dummy = SpawnDummy({0, 0, 2});
    hero.ForceSetHP(10);
    DamageConfig snare = RawDamage(100);
    snare.statusDamageEffectDatas = {{.type = StatusEffectType::Cinch, .chance = 1, .tickInterval = 1.5f}};
    OpenZone({.healAmount = 10,
              .duration = 1.2f,
              .tickInterval = 1,
              .radius = 3,
              .staffBalance = 0.4f,
              .damageConfigs = {snare},
              .healAction = Get<HealAction>("heal")});
    // Two ticks fit into this time, at the opening and at one second. Half of the 0.4 balance goes
    // to each side: damage is 100 × 1.2 = 120, and healing is 10 × 1.2 = 12 per tick, taking
    // health from 10 to 34.
    StepSeconds(1.1);
    EXPECT_THAT(Damages(dummy), ElementsAre(120, 120)) << "each side's bonus is halved by the other's presence";
    EXPECT_FLOAT_EQ(hero.Hp(), 34);
    // The snare has a chance of 1 on both ticks, but a target that is already rooted gets no
    // second root.
    EXPECT_THAT(FindObjectsOfType<VineHitRoot>(), SizeIs(1));
    EXPECT_THAT(Leftovers(5), IsEmpty());
}

TEST_F(AreaTest, AZoneWithNoIntervalTicksOnceAFrame) {
    SpawnHero();
    auto& dummy = SpawnDummy({0, 0, 2});
    TikStaffArea& zone = OpenZone({.duration = 9, .radius = 3, .damageConfigs = {RawDamage(1)}});
    // Three frames give four hits, counting the opening tick. The frames after Despawn add none.
    Step(3);
    zone.Despawn(true);
    Step(3);
    EXPECT_THAT(dummy.hits, SizeIs(4));
}

TEST_F(AreaTest, AVinesLateHitNeverReachesAReusedFighter) {
    Player& hero = SpawnHero();
    for (const bool reused : {false, true}) {
        // The two passes use opposite sides, so the dummy left from the first is not in the way of
        // the second.
        auto& dummy = SpawnDummy({reused ? -3 : 3, 0, 2});
        auto& root = SharedPools().Spawn(Get<VineHitRoot>("skills/areas/vine_root"));
        root.OnRooted(dummy);
        root.SetupPostCombineDamage(true, CombinedDamageData::Combine(hero.GetDamageSourceData(), RawDamage(5)), 0.5f);
        if (reused) {
            dummy.Despawn({});
            // The pool must return the same object for this pass to mean anything: the root's
            // delayed hit still refers to that address, but the fighter there has begun a new
            // life.
            ASSERT_EQ(&SpawnDummy({-3, 0, 2}), &dummy);
        }
        EXPECT_THAT(Leftovers(), IsEmpty());
        EXPECT_THAT(dummy.hits, SizeIs(reused ? 0 : 1));
    }
}

TEST_F(AreaTest, TheTomeShowsOnlyTheBonusesThatItGives) {
    auto& fx = Spawn<TomeBloomBuffFx>("skills/areas/tome_bloom");
    // The zero bonuses must leave their tokens hidden, so the search for particle systems finds
    // just two.
    fx.Setup({{5}, 0, 0.3f, 0, 0.1f}, {});
    std::vector<std::string> shown;
    for (const auto* token : fx.GetComponentsInChildren<ParticleSystem>())
        shown.push_back(token->GetSceneObject().Name());
    EXPECT_THAT(shown, ElementsAre("Guard", "Heal"));
}

} // namespace
