/*
 * Stages enemy skills against a hero at the origin and checks what the player would notice: the
 * markers on the ground, where the enemy ends up and how much health is lost. Most tests call
 * Stage, which loads made-up kinds together with a shared marker and room and then spawns the
 * hero; the spider and witch tests also use configured enemies. After that a test spawns its
 * enemy, steps until a state or marker shows up, and often moves the hero or staggers the enemy to
 * see what is cut short. The illusion and high guard fixtures build on the same stage with
 * summoned clones, or with a master, a guard and its orbs. Checks that follow an action without a
 * step in between demand that the effect is immediate.
 */
#include "engine/Level/Terrain.h"
#include "engine/Reflection/Describe.h"
#include "game/Actor/Enemy/Specifics/AIHighGuard.h"
#include "game/Actor/Enemy/Specifics/AIIllusion.h"
#include "game/Actor/States/DeadStates.h"
#include "game/GamePlay/Rooms/BaseRoom.h"
#include "game/Skills/Enemy/IllusionSkills.h"
#include "game/Skills/Indicator/MaterialIndicators.h"
#include "game/Skills/Missile/Missile.h"
#include "game/SubCombat/SmallEffects.h"
#include "tests/game/Enemies/EnemyFixture.h"

namespace Quorvane2 {
namespace {

using testing::IsEmpty;
using Testing::IsNear;
using testing::SizeIs;

// A room that does nothing, for skills that need a current room. It reports itself as not clear,
// whatever it is told.
class EmptyRoom : public BaseRoom {
public:
    bool IsClear() const override { return false; }
    void SetIsClear(bool) override {}

protected:
    // The co_return makes this a coroutine that ends as soon as it runs, so the room has no loop
    // of its own.
    Routine IELoop() override { co_return; }
};
// The YAML below names this type, so it has to be registered under that name.
ENGINE_TYPE(EmptyRoom, BaseRoom) {}

// The marker stands in wherever a skill asks for an indicator, so its scale and direction tell
// what area the skill has announced. The room is used by the illusion tests.
constexpr auto SkillProps = R"(
marker: {MeshRenderer: {mesh: models/weapons/arrow}, MaterialModifyIndicator: {indicatorRenderer: ., valueName: _Fill, colorName: _Color}}
room: {EmptyRoom: {player: variables/player}}
)";

/// Replaces the clip of the state "slash" by one of two seconds with these events.
std::string SlashWith(const std::string& events) {
    // Returns one entry for a children map, so the caller supplies the braces around it. Sixty
    // frames in two seconds are 30 a second, so an event at frame 20 fires after about 0.67 s.
    return "Body: {Animator: {controller: {base: clips/enemies/goblins, states: {slash: {clip: {base: clips/humanoid, "
           "frames: 60, events: [" +
           events + "]}}}}}}";
}

class EnemySkillTest : public Testing::EnemyFixture {
protected:
    // The kinds must be loaded before anything is spawned from them. Text in `more` is appended at
    // the top level of the YAML, so its entries must start without indentation.
    void Stage(const std::vector<Kind>& kinds, const std::string& more = "") {
        LoadKinds(kinds, SkillProps + more);
        SpawnHero();
    }

    static std::vector<MaterialModifyIndicator*> Markers() { return FindObjectsOfType<MaterialModifyIndicator>(); }
    // Measured from full health, so it is the total lost so far and not that of the latest hit.
    float HpLost() const { return Hero().MaxHp() - Hero().Hp(); }
};

TEST_F(EnemySkillTest, ADashEndsOnceItHasPassedItsTargetAndLeavesNoMarker) {
    Stage(
        {{.components =
              "AIMelee: {}, ActorNavmeshAgentMovement: {isNoneQuality: true}, children: {" +
              SlashWith("{frame: 0, calls: OnBeginTracking}, {frame: 10, calls: [OnStopTracking, OnBeginTrail]}") + "}",
          .detail = "skillCombos: {skills: dash}"}},
        R"(
dash:
  type: AIDashPositionSkill
  playerVariable: variables/player
  animation: slash
  clip: {base: clips/humanoid, frames: 60}
  radius: 4
  dashSpeed: 50
  dashBehaviour: PassThroughTarget
  passThroughOffset: 3.05
  indicatorTemplate: marker
  indicatorDuration: 0.3
  hitDatas: {damageConfig: {damageScaleType: Raw, damage: 10}}
  hurtBoxGroupTemplates: {HurtBoxGroup: {}, children: {Box: {HurtBox: {radius: 1.5, startFrame: 0, endFrame: 60}}}}
)");
    // It starts 8 m away, twice the skill's radius, so it has to walk to 4 m before it attacks.
    AIEnemy& enemy = SpawnAt(8);
    StepUntilAttack(enemy);
    Step(3);
    const Vec3 start = enemy.Position();
    EXPECT_NEAR(Length(start), 4, 0.1f);
    ASSERT_THAT(Markers(), SizeIs(1));
    // The marker covers the whole dash: 4 m to the hero and 3.05 m past him make 7.05.
    EXPECT_NEAR(Markers()[0]->GetTransform().LocalScale().z, 7.05f, 0.1f);

    // The clip lasts two seconds but the skill must be over within one, so it is the end of the
    // dash that ends it and not the end of the clip.
    ASSERT_TRUE(StepUntil([&] { return enemy.IsCanMoveNextSkill(); }, 1));
    // Projected on the direction of the dash, a positive value lies beyond the hero. Anything from
    // 2.8 to 4.0 m past him is accepted.
    EXPECT_NEAR(Dot(enemy.Position(), -Normalized(start)), 3.4f, 0.6f);
    // The hurt box is open from the first frame to the last, yet one dash may hit once only.
    EXPECT_EQ(HpLost(), 10);

    ASSERT_TRUE(StepUntil([&] { return !Markers().empty(); }));
    // The stagger comes while a marker is showing and has to remove it within this call, as no
    // step follows before the check.
    Stagger(Hero(), enemy);
    EXPECT_THAT(Markers(), IsEmpty());
}

TEST_F(EnemySkillTest, AFanIsAsWideAsItsShotAndItsAimFreezes) {
    Stage({{.components = "AIRange: {}, children: {Launcher: {base: enemies/kit/launcher}}",
            .detail = "skillCombos: {skills: {base: enemies/gunner/blast, range: 8, spreadAngleStep: 10}}"}});
    SpawnAt(6);
    ASSERT_TRUE(StepUntil([&] { return !Markers().empty(); }));
    // The length is the range of 8, and the width is the chord of a 40-degree fan: 2 * 8 * sin(20
    // degrees) = 5.47.
    EXPECT_THAT(Markers()[0]->GetTransform().LocalScale(), IsNear(Vec3(5.47f, 1, 8), 0.01f));
    StepSeconds(0.7);
    // The hero jumps to the enemy's side, well out of a fan that points at the origin. If the aim
    // still followed him at this point, he would be hit.
    Hero().Warp({6, 0, 6});
    EXPECT_TRUE(StepUntil([&] { return Markers().empty(); }, 1));
    // The marker goes before the shots have landed, so they get a second to fly before the damage
    // is counted.
    StepSeconds(1);
    EXPECT_EQ(HpLost(), 0);
}

TEST_F(EnemySkillTest, ABouncingShotShowsItsPathUntilItIsInterrupted) {
    Stage({{.components = "AIRange: {}, children: {Launcher: {base: enemies/kit/launcher}}",
            .detail = "skillCombos: {skills: bounce}"}},
          R"(
wall: {layer: Wall, position: [0, 1, -3.5], BoxCollider: {size: [9, 4, 1]}}
bounce:
  base: enemies/moves/shot
  type: TwinRatsShootSkill
  animation: aim
  releaseAnim: fire
  holdDuration: 2
  cancelTrackTime: 1
  bounceCount: 2
  shootIndicatorTemplate: marker
)");
    Spawn("wall");
    AIEnemy& enemy = SpawnAt(4);
    ASSERT_TRUE(StepUntil([&] { return !Markers().empty(); }));
    ASSERT_THAT(Markers(), SizeIs(2));
    // The wall's near face is at z = -3.5 + 0.5 = -3, which is 7 m from the enemy's centre. The
    // first leg comes out a little shorter than that.
    EXPECT_NEAR(Markers()[0]->GetTransform().LocalScale().z, 6.3f, 0.1f);
    // The second leg points back along +z, the way the shot came from.
    EXPECT_THAT(Markers()[1]->GetTransform().Forward(), IsNear(Axis::Forward, 0.05f));
    // The shot is held for two seconds, so the enemy is still aiming when it is staggered, and
    // both legs must vanish at once.
    Stagger(Hero(), enemy);
    EXPECT_THAT(Markers(), IsEmpty());
}

TEST_F(EnemySkillTest, ASpiderThatMissesDoesNotGoOnToBite) {
    SpawnHero();
    AIEnemy& spider = SpawnEnemy("enemies/spider/config");
    ASSERT_TRUE(StepUntil([&] { return spider.DealingDamage(); }));
    // Kept so that the end of this skill can be told by comparing pointers.
    const Skill* web = spider.CurrentSkill();
    Hero().Warp({5, 0, 5});
    ASSERT_TRUE(StepUntil([&] { return spider.CurrentSkill() != web; }, 3));
    // A changed skill alone would not prove a miss, because going on to the bite changes it too.
    // Having left the attack state rules that out.
    EXPECT_FALSE(IsIn<AIAttackState>(spider));
}

TEST_F(EnemySkillTest, AWitchsBuffEndsWhenSheIsInterruptedAndHerSpellWhenTheAllyDies) {
    // The ally stays still, so it neither wanders off nor chases the hero while the witch casts.
    Stage({{.components = "AIMelee: {stayStill: true}"}});
    AIEnemy& witch = SpawnEnemy("enemies/witch/config");
    // The witch's custom condition turns from 0 to 1 once there is another enemy to support.
    EXPECT_EQ(witch.GetCustomSkillCondition(1), 0);
    AIEnemy& ally = SpawnEnemy("foe", {.position = {2, 0, 4}});
    EXPECT_EQ(witch.GetCustomSkillCondition(1), 1);

    // The interruption has to come first, since the second pass kills the only ally.
    for (const bool interrupted : {true, false}) {
        // Choosing the combo by hand keeps the draw by weight and cooldown out of the test.
        witch.SetCurrentSkillCombo(witch.SkillCombos()[0]);
        witch.TriggerAttack();
        StepSeconds(2);
        EXPECT_GT(ally.DamageBonus(), 0);
        EXPECT_THAT(FindObjectsOfType<ConnectFx>(), SizeIs(1));
        interrupted ? Stagger(Hero(), witch, 1) : ally.InstantDead({});
        Step(2);
        EXPECT_EQ(ally.DamageBonus(), 0);
        EXPECT_THAT(FindObjectsOfType<ConnectFx>(), IsEmpty());
        // Covers both ways out: the one-second stagger has to wear off, and a spell without its
        // ally must not hold her in the attack.
        EXPECT_TRUE(StepUntil([&] { return witch.IsIdle(); }, 2));
    }
}

TEST_F(EnemySkillTest, AWitchsHexCrawlsOnThroughTheHeroAndFadesWithoutStrikingTwice) {
    SpawnHero();
    AIEnemy& witch = SpawnEnemy("enemies/witch/config", {.position = {0, 0, 8}});
    ASSERT_TRUE(StepUntil([&] { return HpLost() > 0; }, 10));
    // Without this a second hex could take off, which would spoil both the count of missiles and
    // the check for a second strike.
    HoldAttack(witch);
    const float lost = HpLost();
    // Counts only missiles in the air, leaving out those not yet shot and those already despawned.
    const auto flying = [] {
        std::vector<Missile*> missiles = FindObjectsOfType<Missile>();
        std::erase_if(missiles, [](const Missile* missile) { return !missile->Shooted() || missile->Despawned(); });
        return missiles;
    };
    ASSERT_THAT(flying(), SizeIs(1));
    Missile& hex = *flying()[0];
    const Vec3 touched = hex.GetTransform().Position();

    StepSeconds(0.5);
    EXPECT_FALSE(hex.Despawned());
    // Moving 0.6 m in half a second is a crawl of about 1.2 m/s, measured from where the hex first
    // did damage.
    EXPECT_NEAR(Distance(hex.GetTransform().Position(), touched), 0.6f, 0.15f);
    // Each of the hero's colliders that it touches holds it back a little longer.
    EXPECT_TRUE(StepUntil([&] { return hex.Despawned(); }, 1));
    EXPECT_EQ(HpLost(), lost);
}

TEST_F(EnemySkillTest, ANomadLeapsAwayOnlyFromAPlayerWhoIsNear) {
    Stage({{.components = "AINomad: {bossVariable: enemies/kit/boss, playervariable: variables/player}",
            .detail = "skillCombos: {skills: [retreat, swing]}"}},
          "retreat: {type: AINomadSmokeSkill, jumpAnim: shoot, playerVariable: variables/player, distance: 4, "
          "jumpHeight: 2, jumpTime: 0.2}");
    // From 3 m the leap of 4 m ends at 7. At 5 m the hero is not near enough, so the enemy stays
    // at 5 and goes straight on to the second skill.
    for (const auto [from, to] : {std::pair(3.0f, 7.0f), std::pair(5.0f, 5.0f)}) {
        AIEnemy& nomad = SpawnAt(from);
        StepUntilAttack(nomad);
        // The position is read as soon as the swing becomes current, when the leap is over or has
        // been skipped.
        ASSERT_TRUE(StepUntil([&] { return nomad.CurrentSkill() == nomad.SkillCombos()[0]->Skills()[1].Get(); }, 2));
        EXPECT_THAT(nomad.Position(), IsNear(Vec3(0, 0, to), 0.1f));
        nomad.Despawn({});
    }
}

// Sets up an illusion with a combo of three skills: summon the clones, pose among them, then fire
// together.
class IllusionTest : public EnemySkillTest {
protected:
    /// She summons seven clones around the hero, `range` metres off, then swaps places with one.
    AIIllusion& StageIllusion(float range, float distance) {
        Stage({{.components =
                    "AIIllusion: {bossVariable: enemies/kit/boss}, children: {" +
                    SlashWith("{frame: 2, calls: OnCustomEvent, index: 50}, {frame: 20, calls: OnCustomEvent}") + "}",
                .config = "needSpawnAnimation: false",
                .detail = "skillCombos: {skills: [summon, pose, volley]}"},
               {.name = "clone", .components = "AIIllusionClone: {}", .config = "needSpawnAnimation: false"}},
              fmt::format(R"(
summon: {{type: AIIllusionSummonSkill, animation: slash, spawnCount: 7, range: {}, config: clone, runData: profile/run, curRoom: run/state/room}}
pose: {{type: AIIllusionRandomPoseSkill, chaseAnim: rush, teaseAnim: cheer, duration: 1}}
volley: {{base: enemies/moves/shot, type: AIIllusionRangedSkill}}
)",
                          range));
        // The summon skill reads the current room from this variable, so a room is put there
        // before she is spawned.
        Get<RoomVariable>("run/state/room").SetValue(Spawn<BaseRoom>("room"));
        return dynamic_cast<AIIllusion&>(SpawnAt(distance));
    }
};

TEST_F(IllusionTest, SheHidesAmongClonesThatFireWithHerAndDieWithHer) {
    AIIllusion& illusion = StageIllusion(6, 3);
    StepUntilAttack(illusion);
    StepSeconds(0.5);
    // After half a second only the event at frame 2, index 50, has fired, and it brings no clones.
    // They come with the event at frame 20, at about 0.67 s.
    EXPECT_THAT(illusion.CloneList(), IsEmpty());
    ASSERT_TRUE(StepUntil([&] { return illusion.CloneList().size() == 7; }, 1));
    Step(3);
    // She began 3 m from the hero while the clones stand some 6 m from him, so being farther than
    // 3.9 m means she has taken a clone's place.
    EXPECT_GT(Length(illusion.Position()), 3.9f) << "it has not swapped places with a clone";

    ASSERT_TRUE(StepUntil([&] { return IsIn<AIAttackState>(*illusion.CloneList()[0]); }, 2));
    // No step runs after the first clone is seen attacking, so the others must have begun in that
    // same step.
    for (const Ref<AIEnemy>& clone : illusion.CloneList()) EXPECT_TRUE(IsIn<AIAttackState>(*clone));
    illusion.InstantDead({});
    EXPECT_EQ(EnemyCount(), 0);
}

TEST_F(IllusionTest, AClonePastTheEdgeOfTheFloorOrBeyondAWallStandsWhereSheDoesUnlessThereIsNoFloor) {
    // The wall is only defined here and enters the scene further down. At 40 m it is wider than
    // the floor, so there is no way round it.
    Stage({}, "wall: {position: [0, 0, 6], NavMeshObstacle: {size: [40, 2, 0.6]}}");
    const Vec3 illusion(2, 0, 3);
    // The arena's floor reaches some 15 m to either side of the origin, and 10 m ahead of it.
    EXPECT_THAT(AIIllusionSummonSkill::CloneSpot({1, 0, 2}, 2, illusion), IsNear(Vec3(1, 0, 2), 0.1f));
    // Two metres past the edge is near enough to be drawn back to the floor.
    EXPECT_LT(AIIllusionSummonSkill::CloneSpot({0, 0, 12}, 3, illusion).z, 11.5f);
    // Twenty metres past the edge is too far for that, so the clone is put where the illusion
    // stands.
    EXPECT_THAT(AIIllusionSummonSkill::CloneSpot({0, 0, 30}, 3, illusion), IsNear(illusion, 0.01f));
    // A court shut behind the hero: the floor goes on past the wall, but neither he nor she can walk there.
    Spawn("wall");
    EXPECT_THAT(AIIllusionSummonSkill::CloneSpot({0, 0, 8}, 3, illusion), IsNear(illusion, 0.01f));
    EXPECT_THAT(AIIllusionSummonSkill::CloneSpot({1, 0, 2}, 2, illusion), IsNear(Vec3(1, 0, 2), 0.1f));
    // With no navigation mesh at all, nothing keeps her or the hero from anywhere.
    FindObjectOfType<Terrain>()->GetSceneObject().SetActive(false);
    // The same spot that fell back to her place above is now returned unchanged, hence the exact
    // comparison.
    EXPECT_EQ(AIIllusionSummonSkill::CloneSpot({0, 0, 30}, 3, illusion), Vec3(0, 0, 30));
}

// Builds a master with one guard and keeps hold of the master, because the guard's falls and rises
// show in the master's hit points too.
class HighGuardTest : public EnemySkillTest {
protected:
    /// One guard that can rise that often, and smashes 2 and 3 m ahead of itself. Its orbs fly out 4 m, times
    /// `orbRatio`.
    AIHighGuard& StageGuard(const std::string& orbRatio = "1", int revivals = 1) {
        // With no spawn animation, hit reaction or stagger, the strikes of a test change hit
        // points without interrupting what the guard is doing.
        const std::string inert = "needSpawnAnimation: false, canGetHitAnim: false, canBeStagger: false";
        Stage({{.components = "AIHighGuardMaster: {bossVariable: enemies/kit/boss, runData: profile/run, childConfig: "
                              "guard, count: 1}",
                .config = inert},
               {.name = "orb", .components = "AIHighGuardReviveOrb: {channeling: marker}", .config = inert},
               {.name = "guard",
                .components =
                    R"(AIHighGuard: {reviveOrbConfig: orb, runData: profile/run, fxReviveTemplate: effects/combat/spawn,
                  totalRevive: )" +
                    std::to_string(revivals) + R"(, orbRatio: )" + orbRatio +
                    R"(, orbDistance: 4, paralyzeDuration: 2, paralyzePrepDuration: 0.5,
                  hurtBoxes: [./Boxes/Box1, ./Boxes/Box2], localHitPoints: [./Near, ./Far]},
                  children: {Near: {position: [0, 0, 2]}, Far: {position: [0, 0, 3]},
                    Boxes: {HurtBoxGroup: {}, children: {Box: {repeat: 2, HurtBox: {radius: 1.5}}}}, )" +
                    SlashWith("{frame: 0, calls: OnBeginTracking}, {frame: 5, calls: [OnStopTracking, OnBeginTrail]}, "
                              "{frame: 6, calls: OnBeginTrail, index: 1}, {frame: 20, calls: OnShoot}, "
                              "{frame: 25, calls: OnShoot, index: 1}") +
                    "}",
                .detail = "skillCombos: {skills: smash}"}},
              "smash: {type: HighGuardSmashSkill, animation: slash, indicatorTemplate: marker, fxSmash: "
              "effects/combat/slam, "
              "hitsData: {damageConfig: {damageScaleType: Raw, damage: 10}}}");
        // The master's kind has no name of its own and so is the default foe, which is what this
        // spawns. It is stored before the guard is there because Fell reads it.
        master = dynamic_cast<AIHighGuardMaster&>(SpawnAt(2.5f));
        master->DisableMovement();
        // The child arrives some steps after its master. If it never did, the at(0) below would
        // throw instead of returning a bad reference.
        StepUntil([&] { return !master->Children().empty() && master->Children()[0]->IsIdle(); });
        return *master->Children().at(0).As<AIHighGuard>();
    }

    // Takes the guard's 100 hit points in one blow and returns its four orbs once they can be
    // hurt. The master stays alive with 0 hit points as long as the guard may still rise. Strikes
    // on the orbs before the wait would be ignored. StageGuard must have run first.
    std::vector<AIHighGuardReviveOrb*> Fell(AIHighGuard& guard) {
        Strike(Hero(), guard, RawDamage(100));
        EXPECT_EQ(master->Hp(), 0);
        EXPECT_TRUE(master->Alive());
        const auto orbs = FindObjectsOfType<AIHighGuardReviveOrb>();
        EXPECT_THAT(orbs, SizeIs(4));
        EXPECT_TRUE(orbs.at(0)->IgnoreDamage());
        EXPECT_TRUE(StepUntil([&] { return !orbs[0]->IgnoreDamage(); }, 2));
        return orbs;
    }

    Ref<AIHighGuardMaster> master;
};

TEST_F(HighGuardTest, ItsSmashMarksEveryPointAndHitsOnce) {
    AIHighGuard& guard = StageGuard();
    ASSERT_TRUE(StepUntil([&] { return Markers().size() == 2; }));
    // The width of 3 m is twice the hurt boxes' radius of 1.5.
    EXPECT_THAT(Markers()[0]->GetTransform().LocalScale(), IsNear(Vec3(3, 2, 3)));
    ASSERT_TRUE(StepUntil([&] { return Markers().empty(); }));
    // The two smashes land at frames 20 and 25, so the damage is counted only after the attack is
    // over. Ten then means that one of them hit, not both.
    ASSERT_TRUE(StepUntil([&] { return !IsIn<AIAttackState>(guard); }));
    EXPECT_EQ(HpLost(), 10);
}

TEST_F(HighGuardTest, ItRisesWithAQuarterForEachOrbLeftAndFallsForGoodTheSecondTime) {
    AIHighGuard& guard = StageGuard();
    // One of four orbs is destroyed, so three are left at 25 hit points each, which gives 75.
    Strike(Hero(), *Fell(guard)[0], RawDamage(100));
    ASSERT_TRUE(StepUntil([&] { return guard.Alive(); }));
    EXPECT_EQ(guard.Hp(), 75);
    EXPECT_EQ(master->Hp(), 75);
    // The master and the guard; the orbs are gone once it has risen.
    EXPECT_EQ(EnemyCount(), 2);

    // Its single revival is spent, so this blow leads to the final death state instead of new
    // orbs.
    Strike(Hero(), guard, RawDamage(100));
    EXPECT_TRUE(IsIn<BossDeadAnimState>(guard));
    EXPECT_EQ(EnemyCount(), 1);
}

TEST_F(HighGuardTest, AnOrbWithNowhereToGoIsNotMadeButCountsAsLeftWhenTheGuardRises) {
    // The first orb would fly 100 * 4 = 400 m, while the other three keep to 4 m.
    AIHighGuard& guard = StageGuard("[100, 1, 1, 1]"); // far behind it there is no floor
    Strike(Hero(), guard, RawDamage(100));
    const auto orbs = FindObjectsOfType<AIHighGuardReviveOrb>();
    ASSERT_THAT(orbs, SizeIs(3));
    ASSERT_TRUE(StepUntil([&] { return !orbs[0]->IgnoreDamage(); }, 2));
    Strike(Hero(), *orbs[0], RawDamage(100));
    ASSERT_TRUE(StepUntil([&] { return guard.Alive(); }));
    // Two orbs survive and the one never made counts as a third, so it rises with 75. Left out of
    // the sum, it would have given 50.
    EXPECT_EQ(guard.Hp(), 75);
}

TEST_F(HighGuardTest, EachRiseUsesOneRevivalOnly) {
    AIHighGuard& guard = StageGuard("1", 2);
    // No orb is touched, so each rise is at full health. If one rise used up both revivals, the
    // second pass would wait in vain.
    for (int fall = 0; fall < 2; ++fall) {
        Fell(guard);
        ASSERT_TRUE(StepUntil([&] { return guard.Alive(); })) << fall;
        EXPECT_EQ(guard.Hp(), 100);
    }
    Strike(Hero(), guard, RawDamage(100));
    EXPECT_TRUE(IsIn<BossDeadAnimState>(guard));
}

TEST_F(HighGuardTest, DestroyingEveryOrbEndsItAndItsMaster) {
    AIHighGuard& guard = StageGuard();
    // The last orb to go settles the guard's fate, and the checks below find it decided without
    // another step.
    for (AIHighGuardReviveOrb* orb : Fell(guard)) Strike(Hero(), *orb, RawDamage(100));
    EXPECT_FALSE(guard.TrueAlive());
    EXPECT_FALSE(master->Alive());
    EXPECT_THAT(Markers(), IsEmpty());
    // Being dead and leaving the collection are separate: the bodies may take some steps to go.
    EXPECT_TRUE(StepUntil([&] { return EnemyCount() == 0; }));
}

} // namespace
} // namespace Quorvane2
