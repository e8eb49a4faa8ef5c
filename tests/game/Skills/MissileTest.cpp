/*
 * Fires missiles described by short pieces of content text, then checks where they fly, what they
 * hit and what stays behind. Most tests load a skill named shot through Arm, let Fire raise its
 * shoot callback, step the simulated clock, and read the live missiles or the hits noted on
 * dummies. Content is loaded before a skill is learned from it, and stats are added once the hero
 * exists. Tests that ask how a missile ended take a Ref to it while it still flies. Leftovers
 * moves time forward as well as reporting, so damage can be checked right after it.
 */
#include "engine/Effects/ParticleSystem.h"
#include "framework/Events/BaseEvent.h"
#include "game/Helper/Volley.h"
#include "game/Skills/Indicator/AttackIndicator.h"
#include "game/Skills/Indicator/SkillIndicator.h"
#include "game/Skills/RangedChargeSkills.h"
#include "game/SubActions/Area/AreaOfEffect.h"
#include "tests/support/CombatTest.h"

namespace {

using namespace Quorvane2;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using Testing::IsNear;
using testing::Pointwise;
using testing::SizeIs;

/// The hero shoots along +z, with a weapon of 17 damage and no critical hits.
class MissileTest : public Testing::CombatTest {
protected:
    // The missile text is pasted inside the braces of missileData, so a caller can append
    // overrides after the name, as in "orb, flyAction: {speed: 1}". The settings text lands one
    // level higher, among the skill's own fields.
    void Arm(const std::string& missile, const std::string& settings = "") {
        Load("shot: {base: skills/base/ranged, animation: bow_shot, missileData: {base: skills/missiles/" + missile +
             "}, " + settings + "}");
        SpawnHero();
        // A large negative bonus keeps random criticals out, so tests can compare damage with
        // exact multiples of 17.
        AddStat("CriticalChanceBonus", -10);
    }

    // Calls OnShoot directly instead of going through Use, so missiles can be inspected straight
    // after the call. Without an argument it also clears the enemy aimed at before.
    void Fire(IDamageTaker* target = nullptr) {
        Hero().SetAimedEnemy(target);
        Learn(Hero(), "shot").OnShoot(0);
    }

    template <class Read>
    std::vector<float> OfEachMissile(Read read) {
        std::vector<float> values;
        for (const Ref<Missile>& missile : Missiles()) values.push_back(read(*missile));
        return values;
    }
    // Headings in degrees around the up axis. Flat drops the vertical part first, so a climbing or
    // falling missile still gives its ground heading; 0 is +z and positive angles turn towards +x.
    std::vector<float> Yaws() {
        return OfEachMissile(
            [](Missile& each) { return SignedAngle(Axis::Forward, Flat(each.CurrentDirection()), Axis::Up); });
    }
    std::vector<float> Bonuses() {
        return OfEachMissile([](Missile& each) { return each.SourceData().damageBonus; });
    }
    static auto Are(const std::vector<float>& values) { return Pointwise(FloatNear(0.01f), values); }
};

struct SignalCounter : Object, IEventListener<> {
    int count = 0;
    void OnEventRaised(IEvent<>&) override { ++count; }
};

// Four missiles at a step of 10 span 30 degrees, so the first starts at -15. The second one, at
// -5, keeps its full damage while the other three lose half.
TEST_F(MissileTest, AFanIsCentredAndSparesOneMissileItsReduction) {
    Arm("orb", "spreadCount: 4, spreadAngleStep: 10, spreadDamageBonus: -0.5");
    Fire();
    EXPECT_THAT(Yaws(), Are({-15, -5, 5, 15}));
    EXPECT_THAT(Bonuses(), Are({-0.5f, 0, -0.5f, -0.5f}));
}

TEST_F(MissileTest, LaterVolleysAreWeakerOnceReachFartherAndComeFromStats) {
    // At a speed of 1 the missiles cover less than one unit during the test, so the first is still
    // alive when the last volley is read.
    Arm("orb, flyAction: {speed: 1}",
        "range: 8, shootTimeBonus: RangedSpreadBonus, shootTimeDelay: 0.2, shootTimeDamageBonus: -0.25, "
        "shootTimeRangeBonus: 1");
    // The 1.6 yields two extra volleys, three missiles in all.
    AddStat("RangedSpreadBonus", 1.6f);
    Fire();
    // The first delay of 0.2 seconds has not passed yet, so a single missile is out. After 0.75
    // seconds the volleys due at 0.2 and 0.4 have joined it.
    StepSeconds(0.15);
    EXPECT_THAT(Missiles(), SizeIs(1));
    StepSeconds(0.6);
    // The damage loss is flat: the third volley has -0.25 like the second, not -0.5. Range does
    // add up, one unit per volley: 8, 9, 10.
    EXPECT_THAT(Bonuses(), Are({0, -0.25f, -0.25f}));
    EXPECT_THAT(
        OfEachMissile([](Missile& each) { return SubAction::Get<MissileSetupActionData>(each).setupData.range; }),
        Are({8, 9, 10}));
    // Later volleys may stray by up to 5 degrees, so only the first heading is compared exactly.
    EXPECT_THAT(Yaws(), ElementsAre(0, FloatNear(0, 5), FloatNear(0, 5)));
}

// With two lines at a step of 10 the angles are 0 and 10, not -5 and 5, so one line lies on the
// aim itself. Three lines at a step of 15 stay symmetric.
TEST_F(MissileTest, AnAimingLineForEachMissileSitsHalfAStepOffInAnEvenFan) {
    Load(R"(
fan: {base: skills/base/ranged, animation: bow_shot, missileData: {base: skills/missiles/arrow}, indicatorPerSpread: true,
      indicatorTemplate: skills/indicators/aim_line}
pair: {base: fan, spreadCount: 2, spreadAngleStep: 10}
trio: {base: fan, spreadCount: 3, spreadAngleStep: 15}
)");
    SpawnHero();
    for (const auto& [name, yaws] : {std::pair("pair", std::vector<float>{0, 10}), {"trio", {-15, 0, 15}}}) {
        auto& shot = Learn(Hero(), name);
        shot.Use();
        shot.OnBeginTracking(0);
        Step();
        std::vector<float> shown;
        for (const auto* line : FindObjectsOfType<DirectionSkillIndicator>()) {
            shown.push_back(SignedAngle(Axis::Forward, line->GetTransform().Forward(), Axis::Up));
        }
        // Sorting makes the comparison independent of the order in which the lines are found.
        std::ranges::sort(shown);
        EXPECT_THAT(shown, Are(yaws)) << name;
        // Stopping has to remove the lines, or those of the first skill would be counted again on
        // the next pass.
        shot.Stop();
        EXPECT_THAT(FindObjectsOfType<DirectionSkillIndicator>(), IsEmpty());
    }
}

TEST_F(MissileTest, BonusShotsGoToTheTargetsNeighbours) {
    Arm("orb", "bonusShotParameterSelector: RangedBonusShot, bonusShotCountParameterSelector: RangedBonusShotCount");
    // The 0.5 acts as the share of damage a bonus shot carries: 17 × 0.5 is 8.5, recorded as 8.
    AddStat("RangedBonusShot", 0.5f);
    AddStat("RangedBonusShotCount", 3);
    auto& target = SpawnDummy({0, 0, 4});
    auto& neighbour = SpawnDummy({-4, 0, 4});
    // This dummy stands almost 13 units from the target. The count allows three bonus shots, but
    // just one is fired, at the neighbour, which makes two missiles with the main shot.
    SpawnDummy({-8, 0, -6});
    Fire(&target);
    EXPECT_THAT(Missiles(), SizeIs(2));
    StepSeconds(1);
    EXPECT_THAT(Damages(target), ElementsAre(17));
    EXPECT_THAT(Damages(neighbour), ElementsAre(8));
}

TEST_F(MissileTest, AFastMissileHitsWhatItPassesAndPiercesAsOftenAsSet) {
    // At 45 units per second and 30 frames per second the missile moves 1.5 units a frame, so hits
    // must come from the path swept between frames. Two pierces allow three hits, and the bonus of
    // 1 grows with each pierce: 17, 34, 51. The fourth dummy is within range but is never reached.
    Arm("orb, flyAction: {speed: 45, flyRange: 30}, hitAction: {basePenetrateTime: 2, penetrateDamageBonus: 1}");
    std::vector<Testing::TrainingDummy*> rank;
    for (const float z : {2.0f, 4.0f, 6.0f, 8.0f}) rank.push_back(&SpawnDummy({0, 0, z}));
    Fire();
    Step(10, 1.0 / 30);
    for (const int place : {0, 1, 2}) EXPECT_THAT(Damages(*rank[place]), ElementsAre(17 * (place + 1)));
    EXPECT_THAT(rank[3]->hits, IsEmpty());
    EXPECT_THAT(Leftovers(), IsEmpty());
}

TEST_F(MissileTest, ASimpleHitOnlyShowsItselfAndEndsTheMissileUnlessToldToGoOn) {
    for (const bool despawnOnHit : {true, false}) {
        // Doubled braces are fmt escapes for literal ones; the single pair near the end receives
        // the bool, printed as true or false.
        Arm(fmt::format(
            "orb, flyAction: {{speed: 20, flyRange: 12}}, "
            "hitAction: {{type: MissileSimpleHitAction, damageConfig: remove, hitFeedback: remove, despawnOnHit: {}}}",
            despawnOnHit));
        auto& dummy = SpawnDummy({0, 0, 4});
        Fire();
        // At a speed of 20 the missile covers 6 units, past the dummy at 4 but short of its range
        // of 12. If it is still listed here, it survived the hit.
        StepSeconds(0.3);
        EXPECT_THAT(dummy.hits, IsEmpty()) << "it deals no damage";
        EXPECT_THAT(Missiles(), SizeIs(despawnOnHit ? 0 : 1)) << despawnOnHit;
        EXPECT_THAT(Leftovers(), IsEmpty());
    }
}

TEST_F(MissileTest, AnEnemyBodyWithAHitEffectShowsItWhereTheMissileEntered) {
    Load(R"(
shot: {base: skills/base/ranged, animation: bow_shot, missileData: {base: skills/missiles/orb}}
spark: {base: effects/parts/pooled, ParticleSystem: {burst: 1, lifetime: 2}, children: {Mark: {}}}
shield: {layer: Hitbox_2, position: [0, 1.5, 4], BoxCollider: {size: [4, 3, 0.2]}, ColliderHitFx: {hitFxTemplate: spark}}
)");
    SpawnHero();
    Spawn("shield");
    Fire();
    StepSeconds(0.5);
    std::vector<Vec3> sparks;
    for (const ParticleSystem* system : FindObjectsOfType<ParticleSystem>()) {
        if (system->GetTransform().Find("Mark")) sparks.push_back(system->GetTransform().Position());
    }
    ASSERT_THAT(sparks, SizeIs(1));
    // The box is centred on z = 4 and is 0.2 deep, so the face towards the hero lies at 3.9.
    EXPECT_NEAR(sparks[0].z, 3.9f, 0.35f);
    EXPECT_NEAR(sparks[0].x, 0, 0.1f);
}

TEST_F(MissileTest, AGrowingShotSwellsAndHitsHarder) {
    Arm("orb, flyAction: {speed: 8}");
    AddStat("RangedGrowingShot", 1);
    auto& dummy = SpawnDummy({0, 0, 7});
    Fire();
    // The size is read while the shot is still short of the dummy. Scale and damage both end up
    // doubled: 17 becomes 34.
    Step(15);
    EXPECT_NEAR(Missiles().at(0)->GetTransform().LocalScale().x, 2, 0.01f);
    StepSeconds(1);
    EXPECT_THAT(Damages(dummy), ElementsAre(34));
}

TEST_F(MissileTest, ASlowingOrbCrawlsOnForAWhileAfterItsHit) {
    Arm("slowing_orb");
    auto& dummy = SpawnDummy({0, 0, 3});
    Fire();
    ASSERT_TRUE(StepUntil([&] { return !dummy.hits.empty(); }));
    // The Ref keeps the orb reachable after it despawns, when its final position is read.
    const Ref<Missile> orb = Missiles().at(0);
    const float hitAt = orb->GetTransform().Position().z;
    // The second argument limits the wait to 1.3 seconds. In that time the orb must crawl about
    // 2.5 units past the hit without striking the dummy again.
    ASSERT_TRUE(StepUntil([&] { return orb->Despawned(); }, 1.3));
    EXPECT_NEAR(orb->GetTransform().Position().z - hitAt, 2.5f, 0.4f);
    EXPECT_THAT(dummy.hits, SizeIs(1));
}

TEST_F(MissileTest, ABouncerComesOffOneWallFewerThanItsCount) {
    Arm("bouncing_orb");
    AddWall({0, 0, 3}, {4, 0.2f});
    AddWall({0, 0, -3}, {4, 0.2f});
    Fire();
    const Ref<Missile> orb = Missiles().at(0);
    std::vector<float> headings;
    ASSERT_TRUE(StepUntil([&] {
        // A heading is stored at the start and whenever the sign of z flips; a negative product of
        // old and new means that the orb turned round. The list 1, -1, 1 therefore stands for two
        // bounces, and the orb ends when it meets the first wall again, near z = 2.8.
        if (headings.empty() || headings.back() * orb->CurrentDirection().z < 0)
            headings.push_back(orb->CurrentDirection().z);
        return orb->Despawned();
    }));
    EXPECT_THAT(headings, Are({1, -1, 1}));
    EXPECT_NEAR(orb->GetTransform().Position().z, 2.8f, 0.3f);
    EXPECT_THAT(Leftovers(), IsEmpty());
}

TEST_F(MissileTest, ARicochetJumpsToEachNewEnemyUntilItsJumpsAreSpent) {
    // Two jumps make three hits, and the damage bonus grows by 1 with each jump: 17, 34, 51. The
    // fourth foe stays unhurt because no jump is left for it.
    Arm("throwing_star, flyAction: {defaultJumpCount: 2, jumpDamageBonus: 1}");
    std::vector<Testing::TrainingDummy*> foes;
    for (const Vec3& place : {Vec3(0, 0, 3), {-3, 0, 4}, {-6, 0, 2}, {-7, 0, -2}}) foes.push_back(&SpawnDummy(place));
    Fire(foes[0]);
    // This call comes before the damage checks because it lets the star finish its flight.
    EXPECT_THAT(Leftovers(), IsEmpty());
    for (const int place : {0, 1, 2}) EXPECT_THAT(Damages(*foes[place]), ElementsAre(17 * (place + 1)));
    EXPECT_THAT(foes[3]->hits, IsEmpty());
}

TEST_F(MissileTest, ABoomerangHitsBothWaysTurnsAtAWallAndComesHome) {
    // The swapped config applies on the way back, so the dummy takes 17 going out and 17 × 2 = 34
    // on return.
    Arm("boomerang, hitAction: {swapDamageConfig: {damage: 2}}");
    AddWall({0, 0, 6}, {4, 0.2f});
    auto& dummy = SpawnDummy({0, 0, 3});
    // Stands behind the wall, so a hit here would mean that the boomerang flew through instead of
    // turning.
    auto& sheltered = SpawnDummy({0, 0, 7.5f});
    Fire();
    const Ref<Missile> boomerang = Missiles().at(0);
    ASSERT_TRUE(StepUntil([&] { return boomerang->Despawned(); }));
    EXPECT_THAT(boomerang->GetTransform().Position(), IsNear(Hero().LockPosition(), 0.2f));
    EXPECT_THAT(Damages(dummy), ElementsAre(17, 34));
    EXPECT_THAT(sheltered.hits, IsEmpty());
    EXPECT_THAT(Leftovers(), IsEmpty());
}

TEST_F(MissileTest, TheTutorialArrowSignalsOnceAsItNearsTheHero) {
    Arm("tutorial_arrow");
    const auto heard = New<SignalCounter>();
    Get<Event>("skills/missiles/tutorial_arrow_near").AddListener(heard.Get());
    auto& archer = SpawnDummy({0, 0, 7});
    // The archer shoots, not the hero, so the arrow starts at z = 7 and the event comes when it is
    // about 3 units from the hero at the origin.
    Learn(archer, "shot").OnShoot(0);
    ASSERT_TRUE(StepUntil([&] { return heard->count > 0; }));
    EXPECT_NEAR(Missiles().at(0)->GetTransform().Position().z, 3, 0.2f);
    // Another second lets the arrow come closer still, which must not raise the event a second
    // time.
    StepSeconds(1);
    EXPECT_EQ(heard->count, 1);
}

TEST_F(MissileTest, ABombWarnsWhereItLandsAndItsFragmentsScatterFromThere) {
    Arm("cluster_bomb");
    auto& dummy = SpawnDummy({-5, 0, 2});
    Fire(&dummy);
    const Ref<Missile> bomb = Missiles().at(0);
    // Read in mid-flight: the warning must already lie at the landing point, just above the
    // ground, while the bomb is still on its way.
    StepSeconds(0.7);
    const Transform& warning = FindObjectOfType<AttackIndicator>()->GetTransform();
    EXPECT_THAT(warning.Position(), IsNear(Vec3(-5, 0.1f, 2), 0.1f));
    EXPECT_FLOAT_EQ(warning.LocalScale().x, 2);

    ASSERT_TRUE(StepUntil([&] { return bomb->Despawned(); }));
    EXPECT_THAT(Flat(bomb->GetTransform().Position()), IsNear(Vec3(-5, 0, 2), 0.5f));
    EXPECT_THAT(dummy.hits, SizeIs(1));
    // The fragments are read one step after the bomb despawns.
    Step();
    const std::vector<float> yaws = Yaws();
    ASSERT_THAT(yaws, SizeIs(4));
    // Only the gaps between neighbours are checked, so the first fragment may point anywhere.
    // DeltaAngle handles the wrap at 180 degrees, where plain subtraction could give -270 instead
    // of 90.
    for (const int index : {1, 2, 3}) EXPECT_NEAR(DeltaAngle(yaws[index - 1], yaws[index]), 90, 0.1f);
    EXPECT_THAT(Leftovers(4), IsEmpty());
}

TEST_F(MissileTest, ABombWithNoArcDropsAndEnds) {
    // A range of 0 leaves no horizontal distance to build an arc from, even though the target is 3
    // units away. The bomb still has to come to an end.
    Arm("bomb", "range: 0, shootForward: false, snapDirectionToTarget: true");
    Fire(&SpawnDummy({0, 0, 3}));
    EXPECT_THAT(Leftovers(), IsEmpty());
}

TEST_F(MissileTest, MissilesOutliveTheirShooter) {
    for (const bool destroyed : {false, true}) {
        Arm("cluster_bomb");
        auto& thrower = SpawnDummy({0, 0, 5});
        thrower.SetAimedEnemy(&Hero());
        Learn(thrower, "shot").OnShoot(0);
        // False hands the thrower back to its pool and true destroys it, both while the bomb is in
        // the air. The hero's loss of health is checked just for the pooled case; the destroyed
        // case checks that nothing is left over.
        SharedPools().Despawn(thrower.GetSceneObject(), destroyed);
        EXPECT_THAT(Leftovers(5), IsEmpty());
        if (!destroyed) EXPECT_LT(Hero().Hp(), Hero().MaxHp());
    }
}

TEST_F(MissileTest, ADelayedExplosionGoesOffWhereTheMissileEnded) {
    Arm("lobbed, despawnAction: {base: skills/actions/delayed_explosion}");
    auto& dummy = SpawnDummy({0, 0, 5});
    Fire(&dummy);
    ASSERT_TRUE(StepUntil([&] { return Missiles().empty(); }));
    // Together the two waits bracket the delay: nothing at 0.9 seconds after the missile's end,
    // one hit by 1.1 seconds.
    StepSeconds(0.9);
    EXPECT_THAT(dummy.hits, IsEmpty());
    StepSeconds(0.2);
    EXPECT_THAT(dummy.hits, SizeIs(1));
    EXPECT_THAT(Leftovers(), IsEmpty());
}

TEST_F(MissileTest, AWallTradesItsMarkersForAreasAndEndsWithItsMissile) {
    Arm("fire_wave, flyAction: {flyRange: 5}", "range: 7");
    // Counts pooled objects by name prefix, since markers have no component type of their own to
    // search for here.
    const auto markers = [] {
        return std::ranges::count_if(FindObjectsOfType<PooledObjectId>(), [](const auto* each) {
            return each->GetSceneObject().Name().starts_with("marker");
        });
    };
    auto& dummy = SpawnDummy({0, 0, 3.2f});
    Fire();
    EXPECT_EQ(markers(), 4);
    // Halfway through, two of the four markers have given way to two areas. The dummy at 3.2 is
    // hit once, although more than one area now exists.
    StepSeconds(0.5);
    EXPECT_EQ(markers(), 2);
    EXPECT_THAT(FindObjectsOfType<AreaOfEffect>(), SizeIs(2));
    EXPECT_THAT(dummy.hits, SizeIs(1));
    StepSeconds(0.3);
    EXPECT_EQ(markers(), 0);
    EXPECT_THAT(Leftovers(4), IsEmpty());
}

TEST_F(MissileTest, AnAreaLetsGoOfAMissileThatHasBeenReused) {
    // The area follows the missile that made it, and the short flight of 4 units ends that missile
    // within half a second.
    Arm("orb, flyAction: {flyRange: 4}, shootAction: {base: skills/actions/fire_patch, followTarget: true}");
    Fire();
    const Ref<AreaOfEffect> area = FindObjectOfType<AreaOfEffect>();
    const Ref<Missile> first = Missiles().at(0);
    StepSeconds(0.5);
    const Vec3 left = area->GetTransform().Position();
    EXPECT_GT(left.z, 3);
    Fire();
    // Confirms that the pool handed out the same object again. Without that the test would prove
    // nothing, because an area still following its old missile would only be dragged back to the
    // hero if that very object flew again.
    ASSERT_EQ(Missiles().at(0), first);
    Step(2);
    EXPECT_THAT(area->GetTransform().Position(), IsNear(left));
}

TEST_F(MissileTest, SettingsThatWouldHangAreRefused) {
    // Each entry breaks one rule and must yield one recorded mistake: an area with no radius, an
    // arc without its settings, and a charge that takes no time.
    Load(R"(
wall: {base: skills/actions/fire_wall, areaOfEffectData: {radius: 0}}
arc: {type: MissileFlyTrajectoryAction}
bow: {base: skills/bow/charged_shot, chargeTime: 0}
)");
    EXPECT_THAT(Mistakes(), SizeIs(3));
}

TEST_F(MissileTest, AChargedArtifactScalesWithItsPower) {
    Load("relic: {base: skills/bow/charged_shot, type: RangedChargeArtifactSkill, levelScale: 2}");
    auto& relic = Learn(SpawnHero(), "relic");
    relic.SetPowerAndRank(3, EquipmentRank::Common, 1.5f);
    EXPECT_FLOAT_EQ(relic.GetDamageSourceData().damageBonus, 6);
}

// The same missiles, fired by a quick skill's actions.

TEST_F(MissileTest, AQuickShotFliesAlongTheAimWhereverItsOwnerStands) {
    Load(R"(
quick:
  type: QuickActionSkill
  actions: {type: RangedAttackAction, range: 8, useCurrentWeapon: false, missileData: {base: skills/missiles/orb}}
)");
    // The owner stands away from the origin on purpose. There, treating the aim direction as a
    // world point would give a slanted heading, while at the origin both readings agree.
    Learn(SpawnHero(CharacterClass::VezaRozudora, {-4, 0, 2}), "quick").Use();
    EXPECT_THAT(Missiles().at(0)->CurrentDirection(), IsNear(Axis::Forward));
}

TEST_F(MissileTest, ASeriesOfShotsGoesToEachEnemyOnce) {
    Load(R"(
quick:
  type: QuickActionSkill
  actions:
    {type: RangedAutoTargetAction, range: 9, shootTime: 3, isGetNearestTarget: true, launchPositionOffset: [0, 1, 0],
     missileData: {base: skills/missiles/orb, flyAction: {speed: 6}}}
)");
    SpawnHero();
    SpawnDummy({-5, 0, 0});
    SpawnDummy({4, 0, 0});
    Learn(Hero(), "quick").Use();
    // At a speed of 6 the shots cover less than 2 units, so all three are still flying. The enemy
    // at distance 4 comes first (90 degrees), then the one at 5 (-90); with no third enemy, the
    // last heading is left open.
    StepSeconds(0.3);
    EXPECT_THAT(Yaws(), ElementsAre(FloatNear(90, 1), FloatNear(-90, 1), testing::_));
}

} // namespace
