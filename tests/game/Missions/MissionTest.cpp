/*
 * Loads small missions written as inline YAML, starts them from home and drives the hero, the
 * enemies and the clock to check how tasks, zones, arenas, cutscenes and room endings work
 * together. Most tests go through Play, then move the game on with GoTo, Slay and the Step calls,
 * and read the result from the live room through TaskName, EnemyCount and IsBarred. Raises on
 * event channels are gathered by a listener, which has to be attached before the step that should
 * raise them. The test at the end needs no mission and works on a Square alone.
 */
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Core/Frame.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Render/Camera.h"
#include "framework/UI/Screens/Overlays.h"
#include "framework/Variables/MediaVariables.h"
#include "game/GamePlay/Bounty/BountyManager.h"
#include "game/GamePlay/Chests/ChestManager.h"
#include "game/GamePlay/Interactables/InteractableManager.h"
#include "game/GamePlay/Interactables/WarpGateInteractable.h"
#include "game/GamePlay/Zones/ZoneConfig.h"
#include "game/GamePlay/Zones/ZoneTriggerInteractable.h"
#include "game/Tutorial/Tutorial.h"
#include "tests/game/Missions/SmallMission.h"
#include "tests/support/GameTest.h"
#include "tests/support/Touch.h"

namespace {

using namespace Quorvane2;
using testing::ElementsAre;
using Testing::IsNear;

/// Keeps every raise of a channel.
template <class T>
struct HeardRaises : Object, IEventListener<T> {
    // Appends a copy in order of arrival and drops no repeats, so a test can tell one raise from
    // two.
    void OnEventRaised(const T& payload) override { payloads.push_back(payload); }
    std::vector<T> payloads;
};

class MissionTest : public Testing::GameTest {
protected:
    // The mission's content is loaded before the boot and the run starts after it. A test that has
    // to set something up between those steps, such as the running tutorial, calls them itself.
    // The threat goes to the run and decides which of the zones fit it.
    void Play(const std::string& with, const std::string& children, const std::string& entries = "", int threat = 0) {
        Load(Testing::SmallMission(with, children, entries));
        BootToHome();
        StartMission("config", threat);
    }

    template <class T>
    Ref<HeardRaises<T>> Listen(const char* channel) {
        const auto heard = New<HeardRaises<T>>();
        // The channel is given a plain pointer, so the caller has to keep the returned Ref for as
        // long as it wants to read the payloads. Raises from before this call are not recorded.
        Get<BaseEvent<T>>(channel).AddListener(heard.Get());
        return heard;
    }

    // The name is that of the scene object which carries the task, so the entry ./First in a
    // mission's task list reads as "First" here.
    std::string TaskName() { return Mission().CurrentTask().GetSceneObject().Name(); }
    std::size_t EnemyCount() { return LivingEnemies().size(); }
    // A raised barrier leaves no navigation mesh within 0.3 of its own position, so a failed
    // sample means that the way is shut. The room needs a child named Bar, as the result of Find
    // is used unchecked.
    bool IsBarred() { return !NavMesh::SamplePosition(CurrentRoom().GetTransform().Find("Bar")->Position(), 0.3f); }

    // The extra steps let triggers and tasks notice the hero on the mark. Use WarpHeroTo alone
    // where the exact time matters.
    void GoTo(const std::string& mark) {
        WarpHeroTo(mark);
        Step(10);
    }

    // Waits for exactly this many living enemies in the whole room, so a wave must be slain before
    // the next one can be awaited by its own size.
    bool UntilEnemies(std::size_t count) {
        return StepUntil([&] { return EnemyCount() == count; });
    }

    // Ring and Hold are given the same identity, won, so the task ends when the arena's waves have
    // been beaten.
    static constexpr auto Arena = R"(
    Level/Mission/Hold: {base: missions/kit/signal_task, with: {signal: won}}
    Level/Room/Bar: {base: missions/kit/barrier, with: {at: C}}
    Level/Room/Ring:
      base: missions/kit/arena
      with: {at: A, won: won, radius: 2}
      ZoneTriggerInteractable:
        zoneBlockers: ../Bar
        spawnWaves: [{zoneConfigList: first}, {zoneConfigList: too_hard}, {zoneConfigList: second}])";
    // The sizes tell the waves apart: first brings the two enemies of own_zone and second brings
    // three archers. The middle one wants threat 5, and a run that Play starts without a threat
    // has 0, so it is passed over.
    static constexpr auto Waves = R"(
won: {type: Identity}
first: {base: own_zone}
too_hard: {base: own_zone, threatLevel: 5}
second: {base: own_zone, enemyDatas: {enemyConfig: enemies/archer/config, baseCount: 3}})";
};

TEST_F(MissionTest, TheHeroStartsOnTheMarkAndTasksGoInOrder) {
    Play("tasks: [./First, ./Last]", R"(
    Level/Mission/First: {base: missions/kit/reach_task, with: {at: A, radius: 1}})");
    EXPECT_THAT(Hero().Position(), IsNear(Vec3(0), 0.2f));
    EXPECT_EQ(CurrentRoom().GetMapBound().bound, Vec2(34, 30));

    // D is where Last ends. Going there while First is current must change nothing, since a task
    // that is not yet current takes no notice of the hero.
    GoTo("D");
    EXPECT_EQ(TaskName(), "First");
    GoTo("A");
    EXPECT_EQ(TaskName(), "Last");
    const auto completed = Listen<int>("run/events/mission_completed");
    GoTo("D");
    // Completion shows on the mission at once, while the channel is raised later, within the
    // second stepped below. Listeners must not count on both happening together.
    EXPECT_TRUE(Mission().IsCompleted());
    EXPECT_THAT(completed->payloads, testing::IsEmpty());
    StepSeconds(1);
    EXPECT_THAT(completed->payloads, ElementsAre(1));
}

TEST_F(MissionTest, AKillTaskBarsTheWayUntilItsOwnEnemiesAreDead) {
    Play("tasks: [./Kill, ./Last], zones: [easy, hard, harder]", R"(
    Level/Room/Bar: {base: missions/kit/barrier, with: {at: C}}
    Level/Mission/Kill:
      base: missions/kit/kill_task
      with: {enemies: [easy, hard, harder]}
      KillEnemiesMissionTask: {listZoneBlockers: ~Bar})",
         R"(
easy: {base: own_zone}
hard: {base: own_zone, threatLevel: 2, enemyDatas: {enemyConfig: enemies/raider/config, baseCount: 3}}
harder: {base: own_zone, threatLevel: 4})",
         3);
    // The run's threat is 3, so easy and hard (2) fit and harder (4) does not. The highest that
    // fits wins, which gives the three raiders of hard.
    ASSERT_EQ(EnemyCount(), 3u);
    EXPECT_TRUE(IsBarred());
    Slay(*LivingEnemies().front());
    // Each living target is a focus point, so three less the one just slain leaves two.
    EXPECT_EQ(Mission().CurrentTask().GetFocusPoints().size(), 2u);
    SlayEnemies();
    EXPECT_EQ(TaskName(), "Last");
    StepSeconds(1);
    EXPECT_FALSE(IsBarred());
}

TEST_F(MissionTest, TargetsThatSpawnWithTheRoomCountWheneverTheyDie) {
    Play("tasks: [./Now, ./Later, ./Last], zones: [now, later]", R"(
    Level/Mission/Now: {base: missions/kit/kill_task, with: {enemies: now}, KillEnemiesMissionTask: {spawnOnInit: true}}
    Level/Mission/Later: {base: missions/kit/kill_task, with: {enemies: later}, KillEnemiesMissionTask: {spawnOnInit: true}})",
         "now: {base: own_zone, zoneIndex: 1}\nlater: {base: own_zone, zoneIndex: 2}");
    EXPECT_EQ(TaskName(), "Now") << "its enemies were still on their way when it began";

    const auto begun = Listen<Ref<MissionTask>>("run/events/task_begun");
    // Zone 2 goes first, so the targets of Later die while Now is still the current task.
    for (const int zone : {2, 1}) {
        // The loop runs over a copy, because a death may change the room's own list while it is
        // being walked.
        for (const Ref<AIEnemy>& enemy : std::vector(*CurrentRoom().GetEnemiesOfZone(zone))) Slay(*enemy);
    }
    EXPECT_EQ(TaskName(), "Last");
    // Later had no targets left when Now ended, so it is passed over without being announced and
    // the one raise is for Last.
    EXPECT_THAT(begun->payloads, ElementsAre(&Mission().CurrentTask()));
}

TEST_F(MissionTest, ATriggerSpawnsTheZoneOfTheRunsThreatOnceAndItIsClearWhenTheyHaveGone) {
    Play("tasks: [./Clear, ./Last], zones: [low, fitting, high, early]", R"(
    Level/Mission/Clear: {base: missions/kit/clear_task, with: {zone: 1}}
    Level/Room/Near: {base: missions/kit/zone_trigger, with: {at: A, zone: 1, radius: 2}})",
         R"(
low: {base: zone, zoneIndex: 1, threatLevel: 1}
fitting: {base: low, threatLevel: 3, enemyDatas: {enemyConfig: enemies/raider/config, baseCount: 3}}
high: {base: low, threatLevel: 5}
early: {base: zone, zoneIndex: 7, threatLevel: 3, forcePreSpawn: true})",
         4);
    // Zone 7 is there from the start because of forcePreSpawn, while zone 1 waits for its trigger.
    EXPECT_THAT(CurrentRoom().GetEnemyZones(), ElementsAre(7));
    EXPECT_EQ(TaskName(), "Clear");

    GoTo("A");
    // The trigger at A has already spawned zone 1, so this second request must add nothing: three
    // raiders, not six. They come from fitting, whose level 3 is the highest within the run's
    // threat of 4; high wants 5.
    CurrentRoom().SpawnByZoneIndex(1);
    ASSERT_EQ(CurrentRoom().GetEnemiesOfZone(1)->size(), 3u);
    Slay(*CurrentRoom().GetEnemiesOfZone(1)->front());
    StepSeconds(1);
    // One death out of three does not clear the zone, even after a second's wait.
    EXPECT_EQ(TaskName(), "Clear");
    SlayEnemies();
    EXPECT_TRUE(StepUntil([this] { return TaskName() == "Last"; }));
}

TEST_F(MissionTest, APeriodicZoneSpacesItsEnemiesAndSpawnsEachOnlyOnce) {
    Play("tasks: ./Last, zones: steady", "",
         "steady: {base: own_zone, usePeriodicSpawn: true, spawnInterval: 1, enemyDatas: "
         "[{enemyConfig: enemies/raider/config, baseCount: 2}, {enemyConfig: enemies/archer/config, baseCount: 1}]}");
    auto& zone = Get<ZoneConfig>("steady");
    std::vector<double> arrivals;
    for (std::size_t count = 1; count <= 3; ++count) {
        // Both calls come before the first wait and in the same step. The second must be ignored
        // while the first is under way, or more than the two raiders and one archer would arrive.
        if (count == 1) {
            zone.SpawnEnemies(CurrentRoom(), 999, {});
            zone.SpawnEnemies(CurrentRoom(), 999, {});
        }
        ASSERT_TRUE(UntilEnemies(count)) << count;
        arrivals.push_back(Time::Now());
    }
    // The gap from the second enemy to the third crosses from the raiders to the archer, so equal
    // gaps show that the interval runs on across the entries of enemyDatas.
    EXPECT_NEAR(arrivals[1] - arrivals[0], arrivals[2] - arrivals[1], 0.05);
    EXPECT_GE(arrivals[1] - arrivals[0], 1);
    // Three seconds at an interval of one would let any enemies of the ignored call turn up late.
    StepSeconds(3);
    EXPECT_EQ(EnemyCount(), 3u);
}

TEST_F(MissionTest, AnArenaSendsItsWavesInTurnAndSkipsOneThatIsTooHard) {
    Play("tasks: [./Hold, ./Last], zones: [first, too_hard, second]", Arena, Waves);
    // The barrier stays open until the hero steps into the ring, or the arena could not be reached
    // through it.
    EXPECT_FALSE(IsBarred());
    EXPECT_EQ(Mission().CurrentTask().GetFocusPoints().size(), 1u);
    GoTo("A");
    EXPECT_TRUE(IsBarred());
    // Two and then three: the wave between them is skipped without holding up the one after it.
    for (const std::size_t count : {2, 3}) {
        ASSERT_TRUE(UntilEnemies(count));
        EXPECT_EQ(TaskName(), "Hold");
        SlayEnemies();
    }
    // The task and the barrier may change in different steps, so both are awaited together.
    EXPECT_TRUE(StepUntil([this] { return TaskName() == "Last" && !IsBarred(); }));
}

TEST_F(MissionTest, AResetArenaClearsItsEnemiesAfterThreeSecondsAndCanBeFoughtAgain) {
    Play("tasks: [./Hold, ./Last], zones: [first, too_hard, second]", Arena, Waves);
    auto& arena = Only<ZoneTriggerInteractable>();
    // The address is kept so that the check after the reset can tell this very wave from another
    // one with equal contents.
    const SpawnWave* first = &arena.CurrentWave();
    GoTo("A");
    ASSERT_TRUE(UntilEnemies(2));
    arena.StartRoutine(arena.IEDelayDespawnAll());
    // The despawn is due after 3 seconds: at 2.5 + 0.4 = 2.9 both enemies still stand, and at 3.1
    // they are gone.
    StepSeconds(2.5);
    // The hero has to be out of the ring before it can be entered again. GoTo would add ten steps
    // and spoil the timing.
    WarpHeroTo("D");
    StepSeconds(0.4);
    EXPECT_EQ(EnemyCount(), 2u);
    StepSeconds(0.2);
    EXPECT_EQ(EnemyCount(), 0u);
    EXPECT_FALSE(IsBarred());
    EXPECT_TRUE(arena.Interactable());
    EXPECT_EQ(&arena.CurrentWave(), first);

    // The second fight has to bring both waves again in full, which shows that the reset also
    // cleared what the waves had counted.
    GoTo("A");
    EXPECT_TRUE(IsBarred());
    for (const std::size_t count : {2, 3}) {
        ASSERT_TRUE(UntilEnemies(count)) << "wave of " << count;
        SlayEnemies();
    }
    EXPECT_TRUE(StepUntil([this] { return TaskName() == "Last" && !IsBarred(); }));
}

TEST_F(MissionTest, AWaveThatSubscribesLateStillCountsEachEnemyOnce) {
    Play("tasks: [./Hold, ./Last], zones: [first, too_hard, second]", Arena, Waves);
    GoTo("A");
    ASSERT_TRUE(UntilEnemies(2));
    // Should this leave a death counted twice, the single kill below would clear a wave of two,
    // and the three archers would push the count above one.
    Only<ZoneTriggerInteractable>().CurrentWave().DelayRegisterEvent();
    StepSeconds(1);
    Slay(*LivingEnemies().front());
    StepSeconds(1);
    EXPECT_EQ(EnemyCount(), 1u) << "the second wave came before the first was cleared";
    SlayEnemies();
    EXPECT_TRUE(UntilEnemies(3));
}

TEST_F(MissionTest, AMissionLeftInMidWaveLeavesNothingBehind) {
    Play("tasks: [./Hold, ./Last], zones: [first, too_hard, second]", Arena, Waves);
    GoTo("A");
    ASSERT_TRUE(UntilEnemies(2));
    Monitor().OnExit();
    WaitForRoom("missions/home/config");
    EXPECT_EQ(EnemyCount(), 0u);

    // The same mission is started again because anything left over from the broken-off wave would
    // show up as a task that cannot be finished.
    StartMission("config");
    FinishTasks();
}

TEST_F(MissionTest, AMissionLeftInMidWarpLeavesTheScreenClear) {
    Play("tasks: ./Last", R"(
    Level/Room/In: {base: objects/gates/pair, with: {to: ~Out}, AtMark: A}
    Level/Room/Out: {base: objects/gates/pair, with: {to: ~In}, AtMark: B})");
    // Each pass leaves a tenth of a second later than the one before, so that the exit falls at
    // different moments of the warp and its black screen.
    for (double seconds = 0; seconds < 1.3; seconds += 0.1) {
        // The gate is looked up anew because every pass plays in a freshly started room.
        WarpGateInteractable& gate = Only<WarpGateInteractable>();
        Hero().Warp(gate.OuterPosition());
        gate.Interact();
        StepSeconds(seconds);
        Monitor().OnExit();
        WaitForRoom("missions/home/config");
        StepSeconds(2);
        // A touch that reaches the home button shows that nothing invisible lies over it, and the
        // next check that the black screen holds no image.
        EXPECT_TRUE(Testing::CanTouch("Play/Adventure")) << "after " << seconds;
        EXPECT_FALSE(Only<BlackScreen>().GetComponentInChildren<Image>()) << "after " << seconds;
        StartMission("config");
    }
}

TEST_F(MissionTest, AnInteractTaskUnlocksItsThingsAndWaitsForEach) {
    Play("tasks: [./First, ./Nothing, ./Use, ./Last]", R"(
    Level/Mission/First: {base: missions/kit/reach_task, with: {at: C, radius: 1}}
    Level/Mission/Nothing: {base: missions/kit/interact_task, with: {things: []}}
    Level/Mission/Use: {base: missions/kit/interact_task, with: {things: [~One, ~Two]}}
    Level/Room/One: {base: missions/kit/arena, with: {at: A, won: {type: Identity}, radius: 1}}
    Level/Room/Two: {base: missions/kit/arena, with: {at: B, won: {type: Identity}, radius: 1}})");
    // One is still locked while First is current, so this visit must not count as using it. The
    // two focus points checked below prove that.
    GoTo("A");
    GoTo("C");
    // Nothing has an empty list of things, so it is done as soon as it begins and Use follows in
    // the same visit to C.
    EXPECT_EQ(TaskName(), "Use");
    EXPECT_EQ(Mission().CurrentTask().GetFocusPoints().size(), 2u);
    GoTo("A");
    EXPECT_EQ(Mission().CurrentTask().GetFocusPoints().size(), 1u);
    GoTo("B");
    EXPECT_EQ(TaskName(), "Last");
}

// A bridge stands over the water that it crosses, and is mended from the bank: that is where the task points.
TEST_F(MissionTest, AnInteractTaskLeadsToWhereItsThingIsUsed) {
    Play("tasks: [./Mend, ./Last]", R"(
    Level/Room/Bridge: {base: objects/crossings/broken_bridge, with: {used: used}, position: [0, 0, 14]}
    Level/Mission/Mend: {base: missions/kit/interact_task, with: {things: ~Bridge}})",
         "used: {type: Identity}");
    EXPECT_THAT(Mission().CurrentTask().GetFocusPoints(), ElementsAre(IsNear(Vec3(0, 0.1f, 10.6f), 0.01f)));
    // The point must be usable as well as near: the hero is put exactly on it, and two steps let
    // the bridge register before it is triggered.
    Hero().Warp(Mission().CurrentTask().GetFocusPoints().front());
    Step(2);
    Get<InteractableManager>("heroes/controls/interactables").TriggerLatest();
    EXPECT_EQ(TaskName(), "Last");
}

TEST_F(MissionTest, ADoorTaskOpensItsGateAndEndsInsideAndATaskCanLeaveAChest) {
    Play("tasks: [./First, ./Leave]", R"(
    Level/Room: {Room: {chestConfigs: [natural, prize]}}
    Level/Room/Exit: {base: objects/gates/exit, AtMark: B}
    Level/Mission/First:
      base: missions/kit/reach_task
      with: {at: C, radius: 1}
      ReachDestinationTask: {rewardChestConfig: prize}
    Level/Mission/Leave: {base: missions/kit/door_task, with: {gate: ~Exit}})",
         R"(
natural: {base: loot/chests/config, id: natural, spawnPosition: [4, 0, 0]}
prize: {base: natural, id: prize, spawnPosition: [-4, 0, 0], chestSpawnType: Manual})");
    WarpGateInteractable& gate = Only<WarpGateInteractable>();
    const ChestManager& chests = Get<ChestManager>("loot/chests/manager");
    // The gate stays shut until its door task begins, and the Manual chest is held back until
    // First hands it out, which leaves the natural one.
    EXPECT_FALSE(gate.Interactable());
    EXPECT_EQ(chests.ChestList().size(), 1u);

    GoTo("C");
    EXPECT_TRUE(gate.Interactable());
    EXPECT_EQ(chests.ChestList().size(), 2u);
    Hero().Warp(gate.OuterPosition());
    gate.Interact();
    // Using the gate only begins the way through it. The mission completes once the hero has gone
    // inside.
    EXPECT_FALSE(Mission().IsCompleted());
    EXPECT_TRUE(StepUntil([this] { return Mission().IsCompleted(); }));
}

TEST_F(MissionTest, CutscenesHoldTheRoomAndItsTasksBackAndCanBeLeftInTheMiddle) {
    Load(Testing::SmallMission("tasks: [./Staged, ./Last]", R"(
    Launcher: {RoomLauncher: {introCutSceneTemplate: arrival}}
    Level/Mission/Staged:
      base: missions/kit/reach_task
      with: {at: A, radius: 1}
      ReachDestinationTask: {introCutScene: aside, outroCutScene: aside, playerWarpPos: .})",
                               R"(
arrival: {base: cutscenes/arrival, position: [3, 0, 0]}
aside: {base: cutscenes/kit/cutscene, with: {sequence: {type: Sequence, length: 2, signals: [{time: 1.5, name: end}]}}})"));
    BootToHome();
    // A cutscene switches the main camera off while it plays, so the camera's state tells whether
    // the game is on screen.
    const auto isGameShown = [this] { return Get<CameraVariable>("heroes/controls/main_camera").Value()->Enabled(); };

    StartMission("config");
    EXPECT_THAT(Hero().Position(), IsNear(Vec3(3, 0, 0), 0.2f)) << "where the launcher's cutscene left the hero";
    // The arrival leaves the hero at x = 3, so a negative x can only come from the intro's warp to
    // the task's own place at A.
    ASSERT_TRUE(StepUntil([this] { return Hero().Position().x < 0; })) << "the task's intro ends with a warp";
    Step(2);
    EXPECT_FALSE(isGameShown());
    // The hero already stands on the mark, yet the task lasts until its outro has played.
    EXPECT_EQ(TaskName(), "Staged");
    EXPECT_TRUE(StepUntil([this] { return TaskName() == "Last"; }));
    EXPECT_TRUE(isGameShown());

    // This time the room is left during the arrival, and the camera must come back although the
    // cutscene never reached its end.
    StartMission("config");
    EXPECT_FALSE(isGameShown());
    Monitor().OnExit();
    WaitForRoom("missions/home/config");
    StepSeconds(2);
    EXPECT_TRUE(isGameShown());
}

TEST_F(MissionTest, TheRunningTutorialDecidesWhichTasksAndZonesThereAre) {
    Load(Testing::SmallMission("tasks: [./NeedsOther, ./Blocked, ./NeedsIt, ./Last], zones: held", R"(
    Level/Mission/NeedsOther: {base: task, ReachDestinationTask: {tutorialRequired: other}}
    Level/Mission/Blocked: {base: task, ReachDestinationTask: {tutorialBlockedList: [~, lesson]}}
    Level/Mission/NeedsIt: {base: task, ReachDestinationTask: {tutorialRequired: lesson, tutorialBlockedList: other}})",
                               R"(
task: {abstract: true, base: missions/kit/reach_task, with: {at: A, radius: 1}}
lesson: {type: Tutorial, id: lesson, condition: tutorials/opening_won}
other: {base: lesson, id: other}
held: {base: zone, blockTutList: lesson})"));
    BootToHome();
    TutorialVariable& running = Get<TutorialVariable>("tutorials/current");
    // Set before the mission starts, as tasks are chosen with the lesson running: NeedsOther wants
    // another tutorial and Blocked lists this one after an empty entry, so both are passed over
    // and NeedsIt comes first.
    running.SetValue(&Get<Tutorial>("lesson"));
    StartMission("config");
    EXPECT_EQ(TaskName(), "NeedsIt");
    EXPECT_EQ(EnemyCount(), 0u);

    FinishTasks();
    StepSeconds(1.1);
    // Finishing the mission ends the lesson, and the zone that it blocked can then spawn its two
    // enemies.
    EXPECT_FALSE(running.Value());
    CurrentRoom().SpawnByZoneIndex(0);
    EXPECT_TRUE(UntilEnemies(2));
}

TEST_F(MissionTest, TheBountysTargetWaitsInAMiddleZoneAndIsOrdinaryOnceReused) {
    Play("tasks: ./Last, zones: [first, middle, last]", "", R"(
first: {base: zone, zoneIndex: 1}
middle: {base: zone, zoneIndex: 2}
last: {base: zone, zoneIndex: 3})");
    BountyManager& bounty = Get<BountyManager>("quests/bounty");
    ASSERT_TRUE(bounty.IsInProgress());
    const auto target = [&] { return bounty.BountyIdentity()->Value().As<AIEnemy>(); };
    // The scripted roll makes the plan the same on every run.
    SystemRandom().Script({0});
    CurrentRoom().DetermineBountySpawn();
    // The middle zone is spawned last, so the check at the top of each pass proves that neither
    // the first nor the last zone brought the target.
    for (const int zone : {1, 3, 2}) {
        EXPECT_FALSE(target());
        CurrentRoom().SpawnByZoneIndex(zone);
        Step(10);
    }
    ASSERT_TRUE(target());
    EXPECT_EQ(target()->GetDropConfig(), bounty.CurrentRewardData().Get());
    // The target is one of the zone's usual two enemies, not a third.
    EXPECT_EQ(CurrentRoom().GetEnemiesOfZone(2)->size(), 2u);

    target()->Despawn(target()->Position());
    // An enemy of the same kind is spawned right after the target went, so that its body can be
    // reused. It joins the two in zone 1 and must not pass for the target.
    CurrentRoom().StartRoutine(CurrentRoom().IESpawnEnemy(bounty.GetSelectedBountyEnemy()->aiConfig, 1));
    EXPECT_EQ(CurrentRoom().GetEnemiesOfZone(1)->size(), 3u);
    EXPECT_FALSE(target());
}

TEST_F(MissionTest, ARoomWithoutZonesPlansNoBounty) {
    Play("tasks: ./Last", "");
    // The same roll plans a bounty in a room that has zones. Here there is none to choose from,
    // and both the plan and the spawn must do nothing.
    SystemRandom().Script({0});
    CurrentRoom().DetermineBountySpawn();
    CurrentRoom().SpawnByZoneIndex(1);
    Step(10);
    EXPECT_EQ(EnemyCount(), 0u);
}

TEST_F(MissionTest, AFallenHeroRevivesOrGoesHomeAndATrackedTaskReportsIt) {
    Play("tasks: ./Tracked", R"(
    Level/Mission/Tracked:
      base: missions/kit/reach_task
      with: {at: A}
      ReachDestinationTask: {missionId: 1, zoneId: far})");
    const auto reports = Listen<Ref<Dictionary>>("events/analytics");
    const auto ends = Listen<RoomEndData>("run/events/room_ended");
    // Other analytics share the channel, so reports without a task_result are left out. Each line
    // joins the result and the number of revives.
    const auto taskEnds = [&] {
        std::vector<std::string> lines;
        for (const Ref<Dictionary>& report : reports->payloads) {
            auto& entries = report->entries;
            if (!entries.contains("task_result")) continue;
            lines.push_back(entries["task_result"].ToString() + " " + entries["number_revive"].ToString());
        }
        return lines;
    };

    for (const bool revive : {true, false}) {
        Slay(Hero());
        StepSeconds(3.2);
        // The room does not end with the hero's death but waits for the decision, so the revived
        // pass leaves no end behind and the refused one leaves exactly one.
        EXPECT_THAT(ends->payloads, testing::IsEmpty());
        Get<BooleanEvent>("run/events/revive_decided").Raise(revive);
        Time::SetScale(1);
        Step(2);
        EXPECT_EQ(Hero().Alive(), revive);
    }
    ASSERT_EQ(ends->payloads.size(), 1u);
    EXPECT_FALSE(ends->payloads.front().isWin);
    EXPECT_EQ(GameData::Get<int>("tracking_d_0_m_9_t_0_z_far"), 1);
    WaitForRoom("missions/home/config");

    // Both visits lose focus and then win, yet together they add just one exit and one win to the
    // reports.
    for (int visit = 0; visit < 2; ++visit) {
        StartMission("config");
        Frame::OnFocus().Invoke(false);
        Frame::OnFocus().Invoke(true);
        FinishTasks();
        LeaveVictorious();
    }
    EXPECT_THAT(taskEnds(), ElementsAre("lose 1", "exit 0", "win 0"));
    EXPECT_EQ(GameData::Get<std::string>("last_task_properties"), "d_0_m_9_t_0_z_far");
}

TEST_F(MissionTest, TheRoomFollowsTheHeroThroughCheckPointsDoorsAndProps) {
    Play("tasks: ./Last", R"(
    Level/Room: {Room: {spawnWave: [./Near, ./Far]}}
    Level/Room/Near: {position: [55, 0, 0], PropSpawnWave: {env: ./Env}, children: {Env: {}}}
    Level/Room/Far: {position: [80, 0, 0], PropSpawnWave: {env: ./Env}, children: {Env: {}}}
    Level/Room/A: {AtMark: A}
    Level/Room/B:
      AtMark: B
      layer: Zone
      BoxCollider: {size: 3, isTrigger: true}
      ZoneDoorTrigger: {zoneIndex: 4}
      CheckPointManager: {checkPoints: [{transform: ../A, sqrRadius: 1}, {transform: ., sqrRadius: 1}]})");
    const Transform& room = CurrentRoom().GetTransform();
    // From the start, props 55 away are shown and those 80 away are hidden.
    EXPECT_TRUE(room.Find("Near/Env")->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(room.Find("Far/Env")->GetSceneObject().ActiveSelf());

    GoTo("B");
    EXPECT_EQ(Hero().ZoneIndex(), 4);
    // B is second in the list, so reaching it before A leaves the check point where the run began.
    // Taken in order, each one then becomes current.
    EXPECT_EQ(CurrentRun().currentCheckPoint, Vec3(0));
    for (const char* mark : {"A", "B"}) {
        GoTo(mark);
        EXPECT_EQ(CurrentRun().currentCheckPoint, room.Find(mark)->Position());
    }
}

TEST_F(MissionTest, ATurnedSquareSwapsItsExtents) {
    Square area;
    area.SetPosition({10, 0, 0});
    area.SetExtents({1, 4});
    area.SetAngle(90);
    // Rolls of 0 pick the corner at (-1, -4) from the centre. Turned by 90 degrees it lies at (-4,
    // 1), which gives x = 10 - 4 = 6 and z = 1.
    SystemRandom().Script({0, 0});
    EXPECT_THAT(area.GetRandomPoint(), IsNear(Vec3(6, 0, 1)));
}

} // namespace
