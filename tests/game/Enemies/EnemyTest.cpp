/*
 * Checks the rules that ordinary enemies share: how they spawn, choose a combo, decide from idle,
 * patrol, take hits, carry buffs and die. Each test writes its kinds as YAML through the fixture,
 * spawns a hero at the origin when one is needed, and then moves time on in steps. Timing rules
 * are pinned from both sides, with one check just before a limit and one just after it. Random
 * choices are made repeatable by scripting the engine's next draws. The small types defined
 * between the tests record raised events and drops, or cut an enemy or boss down to the few states
 * that its test needs.
 */
#include "engine/Animation/Animator.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/MeshRenderer.h"
#include "framework/Events/Events.h"
#include "game/Actor/Enemy/AIBoss.h"
#include "game/Actor/States/CommonStates.h"
#include "game/Actor/States/DeadStates.h"
#include "game/Combat/TeamConfig.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/Events/ActorEvent.h"
#include "game/GamePlay/Rewards/IDropExecutor.h"
#include "game/Variables/RunVariables.h"
#include "tests/game/Enemies/EnemyFixture.h"

namespace Quorvane2 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsNear;

// Keeps a copy of each payload in the order raised, so tests can check how often an event came as
// well as what it carried. The payload type has to be that of the event it listens to.
template <class Payload>
class RaiseLog : public Object, public IEventListener<Payload> {
public:
    void OnEventRaised(const Payload& payload) override { raised.push_back(payload); }
    std::vector<Payload> raised;
};

class EnemyTest : public Testing::EnemyFixture {
protected:
    // A hit that sets nothing but a knock-back, so the reaction to being pushed can be seen apart
    // from damage.
    static DamageConfig Push() { return {.damageForceData = {DamageForceType::KnockBack, 0.3f, 1}}; }

    // Clears the current combo first, so that preparing has to choose afresh, and returns the name
    // chosen or "none". A draw has effects: a forced combo, for one, is used up by it.
    static std::string Draw(AIEnemy& enemy) {
        enemy.SetCurrentSkillCombo(nullptr);
        enemy.PrepareCurrentComboSkill(false);
        return enemy.CurrentSkillCombo() ? enemy.CurrentSkillCombo()->SkillName() : "none";
    }
};

TEST_F(EnemyTest, FirstSpawnWaitsForItsDetailAndASlideWaitsForItsEnd) {
    LoadKinds({{.config = "dmg: 7, damageReduction: 0.1"}});
    EnterArena();
    const auto spawns = New<RaiseLog<ActorData>>();
    Get<ActorEvent>("enemies/kit/spawned").AddListener(spawns.Get());
    std::vector<Ref<AIEnemy>> arrived;
    const auto onArrival = [&](AIEnemy& enemy) {
        EXPECT_TRUE(enemy.Initialized());
        // The log and the list must be equally long at this point. If the event had come first,
        // the log would be one ahead.
        EXPECT_EQ(spawns->raised.size(), arrived.size()) << "announced before its spawner has it";
        arrived.push_back(enemy);
    };
    EnemySpawn spawn{.teamConfig = Get<TeamConfig>("actors/teams/enemies"),
                     .isMutant = true,
                     .appearAnim = true,
                     .onCompleted = {nullptr, onArrival}};

    // The first spawn returns before the kind's detail is there, so the enemy comes through the
    // callback in a later step.
    Get<AIConfig>("foe").SpawnAsync(spawn);
    EXPECT_TRUE(arrived.empty());
    ASSERT_TRUE(StepUntil([&] { return !arrived.empty(); }, 1));
    EXPECT_TRUE(IsIn<AppearState>(*arrived[0]));
    // The mutant's factors show here: damage 7 * 3 = 21, hit points 100 * 2 = 200 and damage
    // reduction 0.1 * 2 = 0.2.
    EXPECT_EQ(arrived[0]->WeaponDamage(), 21);
    EXPECT_EQ(arrived[0]->Hp(), 200);
    EXPECT_FLOAT_EQ(arrived[0]->DamageReduction(), 0.2f);

    // The same request is used again, now sliding from x = 5 to x = 7 in half a second. The
    // arrival is still missing at 0.4 s and has come by 0.55 s.
    spawn.position = {5, 0, 0};
    spawn.spawnMoveAnim = {true, {7, 0, 0}, 0.5f};
    Get<AIConfig>("foe").SpawnAsync(spawn);
    StepSeconds(0.4);
    EXPECT_EQ(arrived.size(), 1);
    StepSeconds(0.15);
    ASSERT_EQ(spawns->raised.size(), 2);
    // The appear animation is still asked for, yet after a slide the enemy goes straight to idle.
    EXPECT_TRUE(arrived[1]->IsIdle());
    EXPECT_THAT(arrived[1]->Position(), IsNear(Vec3(7, 0, 0), 0.1f));
}

TEST_F(EnemyTest, CombosAreForcedOnceAndOtherwiseDrawnByWeightWhenReady) {
    LoadKinds({{.components = "AIMelee: {stayStill: true}", .detail = R"(skillCombos: [
      {skillName: never, skills: swing, weight: 100, condition: {use: false}},
      {skillName: light, skills: swing, cooldown: 4, initialCooldown: 1},
      {skillName: heavy, skills: swing, cooldown: 4, initialCooldown: 1, weight: 3},
      {skillName: rage, skills: swing, cooldown: 99, initialCooldown: 99, condition: [{type: HpRatio, operatorCondition: Lesser, value: 0.5}]}])"}});
    SpawnHero();
    AIEnemy& enemy = SpawnAt(8);
    StepSeconds(0.9);
    // Both ordinary combos have an initial cooldown of one second, so nothing can be drawn at 0.9
    // s. The one named never would win nearly every draw by its weight if its condition did not
    // bar it.
    EXPECT_EQ(Draw(enemy), "none");
    StepSeconds(0.2);
    // Light has 1 of a total weight of 4, which is the range below 0.25. A draw of 0.2 falls
    // inside it and 0.3 falls to heavy.
    EngineRandom().Script({0.2f, 0.3f});
    EXPECT_EQ(Draw(enemy), "light");
    EXPECT_EQ(Draw(enemy), "heavy");

    // At 49 of 100 the ratio drops below 0.5, and rage is forced although its own cooldown of 99 s
    // has hardly begun. The second draw shows that it is forced once only.
    enemy.SetHp(49);
    EXPECT_EQ(Draw(enemy), "rage");
    EXPECT_NE(Draw(enemy), "rage");
}

TEST_F(EnemyTest, ConditionsMeasureTheEnemy) {
    using Condition = SkillWrapperCondition::Condition;
    using enum Condition::Type;
    using enum Condition::Operator;
    LoadKinds({{.components = "AIMelee: {stayStill: true}"}});
    SpawnHero();
    AIEnemy& enemy = SpawnEnemy("foe", {.position = {0, 0, 6}, .isMutant = true});
    // Without a target neither condition holds, not even a distance below 999 or the absence of a
    // stun. The extra parentheses keep the commas in the braces from splitting the macro's
    // arguments.
    EXPECT_FALSE((Condition{EnemyDistance, Lesser, 999}.IsMatch(enemy)));
    EXPECT_FALSE((Condition{EnemyStun, False}.IsMatch(enemy))) << "there is no target yet";
    Step();
    enemy.SetPhase(2);

    // The limits lie close to the true values: the distance is 6, between 5.9 and 6.1. Compared as
    // an integer, phase 2 still equals 2.5 but no longer 2.6. A melee enemy answers -1 for the
    // second custom condition.
    const std::pair<Condition, bool> cases[] = {{{EnemyDistance, Lesser, 6.1f}, true},
                                                {{EnemyDistance, Lesser, 5.9f}, false},
                                                {{HpRatio, GreaterOrEqual, 1}, true},
                                                {{Phase, EqualInt, 2.5f}, true},
                                                {{Phase, EqualInt, 2.6f}, false},
                                                {{Mutant, EqualInt, 1}, true},
                                                {{Difficulty, EqualInt, 0}, true},
                                                {{SkillCondition2, EqualInt, -1}, true},
                                                {{EnemyStun, False}, true},
                                                {{EnemyStun, True}, false}};
    for (const auto& [condition, holds] : cases) {
        EXPECT_EQ(condition.IsMatch(enemy), holds) << "type " << static_cast<int>(condition.type);
    }
    // True is an operator for the stun condition and not for a number such as the phase, so asking
    // for it throws.
    EXPECT_THROW((Condition{Phase, True}.IsMatch(enemy)), std::out_of_range);
}

TEST_F(EnemyTest, EachKindDecidesByItsTable) {
    enum Situation { NoTarget, ReadyInRange, ReadyFar, WaitingClose, WaitingFar, StaggeredClose, StaggeredFar };
    struct Row {
        std::string components;
        std::vector<std::string> states; ///< By situation.
    };
    // A row may stop before the last situation, and those left out are not played. An empty name
    // means that the enemy stays idle.
    const Row rows[] = {
        {"AIMelee: {}", {"Patrol", "Attack", "WalkChase", "Strafe", "Strafe"}},
        {"AIMelee: {useRunaway: true, useFastChase: true}", {"Patrol", "Attack", "Chase", "RunAway", "RunAway"}},
        {"AIMelee: {stayStill: true}", {"", "", "", "", ""}},
        {"AIRange: {}", {"Patrol", "Attack", "Chase", "RunAway", "Patrol"}},
        {"AIRange: {stayStill: true}", {"", "Attack", "", "Attack", ""}},
        {"AISlime: {splitCount: 0, runData: profile/run}", {"Patrol", "Attack", "WalkChase", "Strafe", "WalkNoSkill"}},
        {"AISpider: {}", {"Patrol", "Attack", "Chase", "RunAway", "Patrol", "", "WalkNoSkill"}},
        {"AISpiderDungeon: {}", {"Patrol", "Attack", "Chase", "Strafe", "Patrol"}},
        {"AISuicide: {fxParticleExplodeIdle: ./Fx/Slow}", {"Patrol", "Attack", "WalkChase", "", ""}},
        {"AIWitch2: {}", {"Patrol", "Attack", "", "RunAway", "Patrol"}}};
    // In the order of the situations, against an aim range of 9, a reach of 4 and a close range of
    // 2. The staggered pair repeats the distances of the waiting pair.
    const float distances[] = {9.5f, 3, 7, 1.5f, 7, 1.5f, 7};

    for (const Row& row : rows) {
        LoadKinds({{.components = row.components, .config = "aimToEnemyRange: 9"}});
        Player& hero = SpawnHero();
        for (int situation = 0; situation < std::ssize(row.states); ++situation) {
            AIEnemy& enemy = SpawnAt(distances[situation]);
            // The staggered situations come later in the enum, so they are held back from
            // attacking as well.
            if (situation >= WaitingClose) HoldAttack(enemy);
            // The hero's stagger lasts five seconds and each situation at most 0.7, so this one
            // also covers the far case that follows.
            if (situation == StaggeredClose) Stagger(enemy, hero);
            // The suicide kind decides before it has looked for a target.
            enemy.SetLastTimePatrol(Time::Now() - 1.9f);
            // Not asserted, because some rows expect the enemy to stay idle. The time allowed is
            // longer than the first idle's wait.
            StepUntil([&] { return !enemy.IsIdle(); }, 0.7);

            const State* state = enemy.GetStateMachine().CurrentState();
            ASSERT_TRUE(state);
            const std::string& expected = row.states[situation];
            // With the prefix added, Chase stands for AIChaseState and cannot be met by
            // AIWalkChaseState.
            EXPECT_THAT(state->ToString(), HasSubstr(expected.empty() ? "IdleState" : "AI" + expected + "State"))
                << row.components << " in situation " << situation;
            enemy.Despawn({});
        }
    }
}

TEST_F(EnemyTest, PlaysItsSpawnSkillsAtOnceAndItsComboStepByStep) {
    // Of the special skills, greet and bow are due after the spawn. The second has another id and
    // the third is barred by its condition.
    LoadKinds({{.detail =
                    R"(specialSkills: [{id: AfterSpawn, skill: {base: swing, title: greet}}, {id: Wakeup, skill: swing},
        {id: AfterSpawn, skill: {base: swing, title: never}, condition: {use: false}},
        {id: AfterSpawn, skill: {base: swing, title: bow}}],
      skillCombos: {cooldown: 50, skills: [{base: swing, title: one}, {base: swing, title: two}]})"}});
    SpawnHero();
    AIEnemy& enemy = SpawnAt(3);
    Step();
    EXPECT_TRUE(IsIn<AIAttackState>(enemy));

    std::vector<std::string> played;
    // The condition returns false throughout, so this runs the full 14 s and looks at the current
    // skill after every step. A title is noted when it differs from the last one, which turns a
    // skill lasting many steps into one entry.
    StepUntil(
        [&] {
            const Skill* skill = enemy.CurrentSkill();
            if (skill && (played.empty() || played.back() != skill->Title())) played.push_back(skill->Title());
            return false;
        },
        14);
    EXPECT_THAT(played, ElementsAre("greet", "bow", "one", "two"));

    // The cooldown of 50 s is far from over after 14, so the trigger finds no combo to play.
    enemy.TriggerAttack();
    EXPECT_TRUE(enemy.IsIdle()) << "its only combo is cooling down";
}

TEST_F(EnemyTest, AnAttackMovesItsHomeToWhereItBeganAndItsComboCoolsDownAfresh) {
    LoadKinds({{.detail = "skillCombos: {cooldown: 3, skills: swing}"}});
    SpawnHero();
    // Two metres beyond the reach of 4, so it has to walk and its starting point differs from
    // where it attacks.
    AIEnemy& enemy = SpawnAt(6);
    StepUntilAttack(enemy);
    const Vec3 attackedFrom = enemy.Position();
    EXPECT_LT(attackedFrom.z, 5) << "it walked into reach first";
    // The home moves along with the attack, so later patrols do not lead back to the place where
    // it was spawned.
    EXPECT_THAT(enemy.DefaultPos(), IsNear(attackedFrom, 0.1f));

    ASSERT_TRUE(StepUntil([&] { return !IsIn<AIAttackState>(enemy); }, 5));
    const SkillCombo& combo = *enemy.SkillCombos().at(0);
    EXPECT_FALSE(combo.Available());
    // Counted from the end of the attack, the combo is still closed after 2.9 s and open after
    // 3.1. If the three seconds ran from its start, it would be open too early here.
    StepSeconds(2.9f);
    EXPECT_FALSE(combo.Available());
    StepSeconds(0.2f);
    EXPECT_TRUE(combo.Available());
}

TEST_F(EnemyTest, SleepsWhileTheHeroIsFarAndObeysTheTutorial) {
    // With an aim range of 2 the hero stays unseen, so a patrol is the sign that the sleeper is
    // awake.
    LoadKinds({{.config = "aimToEnemyRange: 2"},
               {.name = "exempt", .components = "AIMelee: {bypassTutFeature: {disableAIChase: true, priority: 1}}"}});
    SpawnHero();
    AIEnemy& sleeper = SpawnEnemy("foe", {.position = {12.5f, 0, 0}});
    StepSeconds(1);
    EXPECT_TRUE(sleeper.IsIdle());
    // One metre nearer is enough to wake it: the limit lies between 11.5 and 12.5 m.
    sleeper.Warp({11.5f, 0, 0});
    EXPECT_TRUE(StepUntil([&] { return IsIn<AIPatrolState>(sleeper); }, 1));

    // A reference into the shared variable, so the assignments below reach the enemies without
    // another call.
    TutorialFeatureData& tutorial = Get<TutorialFeature>("profile/tutorial_feature").value;
    tutorial = {.priority = 1, .disableAIChase = true, .preventPatrol = true};
    AIEnemy& exempt = SpawnAt(5, "exempt");
    Step();
    EXPECT_TRUE(sleeper.IsIdle());
    EXPECT_TRUE(exempt.AimedEnemy());
    // The exemption has priority 1. It holds against a tutorial of the same priority and gives way
    // to a higher one.
    tutorial.priority = 2;
    Step();
    EXPECT_FALSE(exempt.AimedEnemy());
}

TEST_F(EnemyTest, StopsWhereItIsWhenTheHeroVanishes) {
    LoadKinds({{}});
    SpawnHero();
    AIEnemy& enemy = SpawnAt(3);
    // An enemy that could attack would do so at 3 m. Held back, it strafes, which gives it a
    // movement to stop.
    HoldAttack(enemy);
    StepSeconds(1);
    ASSERT_TRUE(IsIn<AIStrafeState>(enemy));
    Hero().SetIsInvisible(true);
    const Vec3 position = enemy.Position();
    StepSeconds(1);
    EXPECT_THAT(enemy.Position(), IsNear(position, 0.1f));
}

// A patrol lasts three seconds at least unless something cuts it short.
TEST_F(EnemyTest, APatrolEndsEarlyWhenStuckAstrayOrCloseToItsTarget) {
    enum class Cut { Stuck, Astray, TargetClose };
    // Both kinds see only 2 m, so at 8 m they have no target and patrol. The one with a walking
    // speed of 0 cannot get anywhere and therefore counts as stuck.
    LoadKinds({{.components = "AIRange: {}", .config = "aimToEnemyRange: 2"},
               {.name = "rooted", .components = "AIRange: {}", .config = "aimToEnemyRange: 2, walkSpeed: 0"}});
    SpawnHero();
    for (const Cut cut : {Cut::Stuck, Cut::Astray, Cut::TargetClose}) {
        AIEnemy& enemy = SpawnAt(8, cut == Cut::Stuck ? "rooted" : "foe");
        HoldAttack(enemy);
        // The rest between patrols is long over, so the next idle may start one at once.
        enemy.SetLastTimePatrol(Time::Now() - 10);
        ASSERT_TRUE(StepUntil([&] { return IsIn<AIPatrolState>(enemy); }, 1));
        const float started = Time::Now();
        // Five and a half metres from home is too far to go on with the patrol.
        if (cut == Cut::Astray) enemy.Warp(enemy.DefaultPos() + Vec3(5.5f, 0, 0));
        // At 1.5 m the hero is within the aim range and the close range, both 2.
        if (cut == Cut::TargetClose) Hero().Warp(enemy.Position() + Vec3(1.5f, 0, 0));

        // One second is well short of the shortest full patrol, so an end within it must be an
        // early one.
        EXPECT_TRUE(StepUntil([&] { return !IsIn<AIPatrolState>(enemy); }, 1)) << static_cast<int>(cut);
        // A patrol cut short also marks its time, so the rest that follows starts from now and not
        // from the value set above.
        EXPECT_GE(enemy.LastTimePatrol(), started);
        enemy.Despawn({});
        // The next pass counts on the hero being at the origin again, 8 m from its enemy.
        Hero().Warp({});
    }
}

TEST_F(EnemyTest, OnlyTheFirstIdleAfterASpawnWaits) {
    LoadKinds({{.config = "aimToEnemyRange: 2"}});
    SpawnHero();
    AIEnemy& enemy = SpawnAt(8);
    // The first idle is still waiting at 0.4 s and over by 0.7 s.
    StepSeconds(0.4);
    EXPECT_TRUE(enemy.IsIdle());
    ASSERT_TRUE(StepUntil([&] { return IsIn<AIPatrolState>(enemy); }, 0.3));
    // Going back to idle by hand gives a second idle in the same life, which has to decide within
    // a single step.
    enemy.GetStateMachine().ChangeState<IIdleState>();
    Step();
    EXPECT_TRUE(IsIn<AIPatrolState>(enemy)) << "a melee enemy patrols again as soon as it is back";
}

TEST_F(EnemyTest, AStrafingEnemyKeepsItsSideForThreeSeconds) {
    // A kind that stays still does not strafe by itself, so the strafes below are the only ones.
    LoadKinds({{.components = "AIMelee: {stayStill: true}"}});
    SpawnHero();
    AIEnemy& enemy = SpawnAt(3);
    HoldAttack(enemy);
    // Lets more than three seconds pass since the spawn, so the first strafe is free to draw a
    // side.
    StepSeconds(3.1f);
    // Scripts one draw, strafes for 0.3 s and tells whether x has grown. Returning to idle lets
    // the next call enter the state anew.
    const auto stepsRight = [&](float draw) {
        EngineRandom().Script({draw});
        enemy.GetStateMachine().ChangeState<AIStrafeState>();
        const float before = enemy.Position().x;
        StepSeconds(0.3f);
        enemy.GetStateMachine().ChangeState<IIdleState>();
        return enemy.Position().x > before;
    };
    const bool firstSide = stepsRight(0.2f);
    // A draw of 0.8 would give the other side, as the last check shows, but the side chosen
    // moments ago still holds.
    EXPECT_EQ(stepsRight(0.8f), firstSide) << "drew again within three seconds";
    StepSeconds(3);
    EXPECT_NE(stepsRight(0.8f), firstSide);
}

TEST_F(EnemyTest, AHitInterruptsAnAttackOnlyByItsChance) {
    LoadKinds({{.config = "stopAttackWhenHit: 0"}, {.name = "flincher", .config = "stopAttackWhenHit: 1"}});
    SpawnHero();
    for (const bool flinches : {false, true}) {
        AIEnemy& enemy = SpawnAt(3, flinches ? "flincher" : "foe");
        ASSERT_TRUE(StepUntil([&] { return enemy.Attacking(); }));
        Strike(Hero(), enemy, Push());
        // The push works on both kinds. The chance decides only whether the attack is broken off
        // for it.
        EXPECT_TRUE(enemy.IsKnockingBack());
        EXPECT_TRUE(flinches ? IsIn<GetHitState>(enemy) : IsIn<AIAttackState>(enemy));
        enemy.Despawn({});
    }
}

TEST_F(EnemyTest, AnEliteShrugsOffSlowsAndASecondStaggerAndPausesAfterTheFirst) {
    LoadKinds({{.components = "AIMelee: {stayStill: true}", .config = "actorType: Elite"}});
    SpawnHero();
    AIEnemy& elite = SpawnAt(3);
    Strike(Hero(), elite, {.slowChance = 1, .slowDuration = 5, .slowValue = 0.5f});
    Stagger(Hero(), elite, 2);
    // A stagger of two seconds still holds at 0.9 s but must be over by 1.4, so an elite recovers
    // well before the time asked for.
    StepSeconds(0.9);
    EXPECT_TRUE(IsIn<StaggerState>(elite));
    EXPECT_EQ(elite.SlowFactor(), 1);
    ASSERT_TRUE(StepUntil([&] { return elite.IsIdle(); }, 0.5));

    // Refused outright while the first is still recent, so it does not affect the pause measured
    // below.
    Stagger(Hero(), elite);
    EXPECT_FALSE(elite.IsStaggering());
    // The pause before it may attack again lasts about a second from the end of the stagger: not
    // yet at 0.9 s, ready at 1.1.
    StepSeconds(0.9);
    EXPECT_FALSE(elite.IsAttackTimeMatch());
    StepSeconds(0.2);
    EXPECT_TRUE(elite.IsAttackTimeMatch());
}

TEST_F(EnemyTest, BuffsRunOutAndNeverOutliveASpawn) {
    LoadKinds({{.components = "AIMelee: {stayStill: true}", .config = "walkSpeed: 2, runSpeed: 4"}});
    SpawnHero();
    AIEnemy& enemy = SpawnAt(5);
    enemy.SetHp(60);
    // Half of the 100 base points is added to both the maximum and the current value: 100 becomes
    // 150 and 60 becomes 110. The speed bonus lifts running from 4 to 5 and leaves walking alone.
    enemy.Buff({.damageBonus = 1, .movementSpeedBonus = 0.25f, .hpBonus = 0.5f, .duration = 1});
    EXPECT_EQ(enemy.MaxHp(), 150);
    EXPECT_EQ(enemy.Hp(), 110);
    EXPECT_EQ(enemy.RunSpeed(), 5);
    EXPECT_EQ(enemy.WalkSpeed(), 2);
    enemy.DeBuffDamageTaken({{1}, 0.25f});
    // A quarter more damage turns 8 into 10, so 110 drops to 100.
    Strike(Hero(), enemy, RawDamage(8));
    EXPECT_EQ(enemy.Hp(), 100);
    StepSeconds(1.1);
    EXPECT_EQ(enemy.MaxHp(), 100);
    EXPECT_EQ(enemy.FinalDamageTakenBonus(), 0);

    // This buff would last nine seconds and double the maximum, so it is still running when the
    // enemy is despawned.
    enemy.Buff({.hpBonus = 1, .duration = 9});
    enemy.Despawn({});
    EXPECT_FALSE(enemy.Alive());
    // The new spawn must be the very same object, or the checks below would say nothing about
    // leftovers from its former life.
    ASSERT_EQ(&SpawnAt(5), &enemy);
    EXPECT_EQ(enemy.MaxHp(), 100);
    EXPECT_EQ(enemy.Hp(), 100);
}

TEST_F(EnemyTest, ASlimeSplitsEvenlyAndPassesOnWhatItWas) {
    LoadKinds({{}, {.name = "slime", .components = "AISlime: {splitConfig: foe, runData: profile/run}"}});
    EnterArena();
    SpawnEnemy("slime", {.position = {0, 0, 4}, .isMutant = true, .zoneIndex = 2}).InstantDead({});
    // Waits for exactly three on the enemy side, so the dead slime is no longer counted and the
    // division by three below holds.
    ASSERT_TRUE(StepUntil([&] { return Get<DamageTakerCollection>("actors/teams/enemy_side").Count() == 3; }, 1));

    Vec3 center;
    for (const Ref<IAIEnemy>& each : Get<AICollection>("enemies/kit/all")) {
        const AIEnemy& child = *each.As<AIEnemy>();
        EXPECT_TRUE(child.GetEnemyStat().isMutant);
        EXPECT_EQ(child.ZoneIndex(), 2);
        EXPECT_NEAR(Distance(child.Position(), Vec3(0, 0, 4)), 0.75f, 0.1f);
        // Adds up the mean of the three positions. Children spread evenly around the slime cancel
        // out to the place where it died.
        center += child.Position() / 3.0f;
    }
    EXPECT_THAT(center, IsNear(Vec3(0, 0, 4), 0.1f));
}

TEST_F(EnemyTest, TheCheckRejectsWhatWouldHangAnEnemy) {
    const std::string boss = "bossVariable: enemies/kit/boss";
    const std::pair<Kind, std::string> cases[] = {
        {{.components = "AIIllusion: {" + boss + "}"}, "needSpawnAnimation must be off"},
        {{.components = "AIIllusionClone: {}", .config = "canBeStagger: false"}, "canGetHitAnim must be off"},
        {{.components = "AIIllusionClone: {}", .config = "canGetHitAnim: false"}, "canBeStagger must be off"},
        {{.components = "AIRange: {stayStill: true}"}, "needs a cooldown"},
        {{.detail = "skillCombos: {skills: [swing, {type: AIChaseSkill}]}"}, "must not end with"},
        {{.detail = "skillCombos: {skills: []}"}, "at least one skill"},
        {{.detail = "skillCombos: {skills: swing, weight: 0}"}, "weight must be above 0"},
        {{.detail = "skillCombos: {skills: swing, condition: [{type: Phase, operatorCondition: 'True'}]}"},
         "EnemyStun"},
        {{.detail = "skillCombos: {skills: {type: AIDashPositionSkill, playerVariable: variables/player, clip: "
                    "clips/moves/run}}"},
         "indicatorTemplate"},
        {{.components = "AINomad: {playervariable: variables/player, " + boss + "}",
          .detail = "skillCombos: {skills: {base: swing, aimAssistAngle: 0}}"},
         "holds without a target"},
        {{.components = "AIIllusion: {" + boss + "}",
          .config = "needSpawnAnimation: false",
          .detail = "skillCombos: {skills: {type: AIIllusionSummonSkill, config: foe, runData: profile/run, curRoom: "
                    "run/state/room}}"},
         "the clones' shot"}};
    // The default kind passes the check, so a complaint further down comes from what its row
    // changes.
    LoadKinds({{}});
    EXPECT_THAT(Mistakes(), testing::IsEmpty());
    for (const auto& [kind, complaint] : cases) {
        LoadKinds({kind});
        // Exactly one complaint is allowed, which is why each row is otherwise complete.
        EXPECT_THAT(Mistakes(), ElementsAre(HasSubstr(complaint)));
    }
}

// An enemy with three states only: it can hold a pose, idle and flee, but has no attack, chase or
// patrol to move on to.
class Lurker : public AIEnemy {
protected:
    std::vector<Ref<State>> MakeStates() override {
        return StatesOf<BaseAIIdleState, AIPreSpawnState, TwinRatsRunAwayState>(*this);
    }
};
ENGINE_TYPE(Lurker, AIEnemy) {}

TEST_F(EnemyTest, HoldsAPoseUntilItHasATargetAndFleesAsAGhost) {
    LoadKinds({{.components = "Lurker: {}", .config = "preSpawnAnims: cheer, aimToEnemyRange: 5"}});
    SpawnHero();
    AIEnemy& enemy = SpawnAt(8);
    // At 8 m the hero is beyond the aim range of 5, so the pose has to last. At 2 m he becomes a
    // target and it ends.
    enemy.GetStateMachine().ChangeState<AIPreSpawnState>();
    StepSeconds(1);
    EXPECT_EQ(enemy.GetAnimator()->CurrentState(), "cheer");
    EXPECT_TRUE(enemy.CalculateBounds().Contains(enemy.LockPosition()));
    enemy.Warp({0, 0, 2});
    Step(2);
    EXPECT_TRUE(enemy.IsIdle());

    // A reference to the renderer's live values, so each reading below shows the current look.
    const ShaderValues& look = enemy.GetComponentInChildren<SkinnedMeshRenderer>()->Values();
    // Starts the wait for the next attack over, because the flight ends once an attack is ready
    // again. Shortening that wait further down is what ends it.
    enemy.ResetLastTimeAttack();
    enemy.GetStateMachine().ChangeState<TwinRatsRunAwayState>();
    enemy.BlinkGetHit();
    EXPECT_EQ(look.GetFloat("_GetHitEmissionRate"), 1);
    // Time enough for the flash of the hit to die down, while the ghost look is already under way.
    StepSeconds(0.3);
    EXPECT_EQ(look.GetFloat("_GetHitEmissionRate"), 0);
    EXPECT_LT(look.GetFloat("_GhostValue"), 1);
    enemy.ReduceAttackCooldown();
    Step();
    EXPECT_TRUE(enemy.IsIdle());

    enemy.StopPreview();
    EXPECT_EQ(EnemyCount(), 0);
}

// Takes the place of real drops and keeps only where they were asked for; the rewards and the
// radius are ignored.
class DropLog : public BaseSO, public IDropExecutor {
public:
    void SetOverrideRadius(float) override {}
    void Drop(const std::vector<RewardConfig>&, const Vec3& pos, int, DropSource) override { places.push_back(pos); }
    std::vector<Vec3> places;
};
ENGINE_TYPE(DropLog, BaseSO) {}

TEST_F(EnemyTest, DropsWhereItDiedAndOnlyIfItsSpawnAllowedIt) {
    LoadKinds({{.detail = "dropConfig: {type: DropConfig, common: drops}"}}, "drops: {type: DropLog}");
    // Both die on the same spot, so a single entry in the log means that the second dropped
    // nothing. The place lies 1 m above the ground.
    for (const bool canDrop : {true, false})
        SpawnEnemy("foe", {.position = {3, 0, 4}, .canDrop = canDrop}).InstantDead({});
    EXPECT_THAT(Get<DropLog>("drops").places, ElementsAre(IsNear(Vec3(3, 1, 4), 0.1f)));
}

// A boss without moves of its own, so what the test sees comes from the base class.
class PlainBoss : public AIBoss {
protected:
    std::vector<Ref<State>> MakeStates() override { return StatesOf<BaseAIIdleState, DeadExplodeState>(*this); }
};
ENGINE_TYPE(PlainBoss, AIBoss) {}

TEST_F(EnemyTest, ABossRaisesItsBarOnceAndTakesItsFollowersAlong) {
    LoadKinds({{},
               {.name = "boss",
                .components = "PlainBoss: {bossVariable: enemies/kit/boss, showBossHp: enemies/kit/show_boss_hp}",
                .config = "actorType: Boss, title: Tyrant, exp: 50"}});
    SpawnHero();
    const auto bars = New<RaiseLog<std::string>>();
    Get<StringEvent>("enemies/kit/show_boss_hp").AddListener(bars.Get());
    AIEnemy& follower = SpawnAt(8);
    AIEnemy& boss = SpawnAt(5, "boss");
    // Several steps go by, and the bar must still have been raised a single time.
    Step(5);
    EXPECT_THAT(bars->raised, ElementsAre("Tyrant"));
    AIEnemy& otherBoss = SpawnAt(-5, "boss");
    // The variable keeps the first boss; a second one does not take it over.
    EXPECT_EQ(Get<BossVariable>("enemies/kit/boss").Value(), &boss);

    const double expBefore = Profile().CurrentLevelEXP();
    // One blow for all 100 hit points. The follower dies in the same call, but another boss is
    // spared.
    Strike(Hero(), boss, RawDamage(100));
    EXPECT_FALSE(follower.Alive());
    EXPECT_TRUE(otherBoss.Alive());
    // Cleared although the other boss is still alive.
    EXPECT_FALSE(Get<BossVariable>("enemies/kit/boss").Value());
    // Fifty is the boss's own reward, and the 20 on top of it arrives within the same strike.
    EXPECT_EQ(Profile().CurrentLevelEXP() - expBefore, 50 + 20);
}

} // namespace
} // namespace Quorvane2
