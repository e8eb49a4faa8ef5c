/*
 * Plays the loop from the first start through home, missions and victory, and checks what each
 * step leaves behind for the next. Tests reach a mission through BootToHome and StartMission, or
 * by tapping through the interface, then finish its tasks and leave, restart or quit. Restart
 * followed by Boot stands for closing and reopening the game, so what is checked after it must
 * have been saved. Tests of single missions also use the navigation mesh and the room's named
 * markers to show that ways open and shut at the right task.
 */
#include "app/ContentCheck.h"
#include "engine/Audio/Audio.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Effects/CameraShaker.h"
#include "engine/Effects/Haptics.h"
#include "engine/Input/Input.h"
#include "engine/Navigation/NavMesh.h"
#include "game/CutScenes/CutScene.h"
#include "game/Data/CharacterClassManager.h"
#include "game/Data/SettingsData.h"
#include "game/GamePlay/Interactables/Locks.h"
#include "game/GamePlay/Missions/MissionConfigManager.h"
#include "game/GamePlay/Rewards/RewardData.h"
#include "game/GamePlay/Zones/ZoneTriggerInteractable.h"
#include "game/Items/WeaponData.h"
#include "game/UI/Hud/Minimap.h"
#include "tests/support/GameTest.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/Touch.h"

namespace {

using namespace Quorvane2;

class RunLoopTest : public Testing::GameTest {
protected:
    static constexpr auto FirstMission = "missions/mission_1/config";

    // Asks about threat 0 alone, so it suits runs started without a threat of their own.
    bool IsWon(const char* mission) { return Get<MissionConfigData>(mission).IsThreatCompleted(0, 0); }

    // Takes the first line of the first-time reward to be the crystals, so the reward list must
    // not be empty and must keep that line in front.
    int FirstClearCrystals() {
        return ToInt(PlayerProfile().GetMissionConfigManager().FirstTimeReward()->Rewards().front().Value());
    }

    static bool IsBoss(const AIEnemy* enemy) { return enemy->Type() == ActorType::Boss; }
};

TEST_F(RunLoopTest, ANewPlayerTapsFromTheOpeningMissionThroughHomeIntoTheNext) {
    Testing::Touch finger(*this);
    Boot();
    EXPECT_EQ(Scenes::Active().Name(), "missions/opening");
    EXPECT_TRUE(CurrentRun().infiniteLives);
    EXPECT_FALSE(Monitor().IsOnBase());
    FinishTasks();
    // A tap lands on whatever is there at that moment, so each one waits until its button can be
    // touched. Below, each button belongs to a screen that the tap before it brings up.
    ASSERT_TRUE(StepUntil([] { return Testing::CanTouch("Safe/Leave"); }));
    finger.Tap("Safe/Leave");

    WaitForRoom("missions/home/config");
    EXPECT_TRUE(Monitor().IsOnBase());
    EXPECT_FALSE(CurrentRun().infiniteLives);
    for (const char* button : {"Play/Adventure", "Island/Mission1", "Info/Start"}) {
        ASSERT_TRUE(StepUntil([&] { return Testing::CanTouch(button); })) << button;
        finger.Tap(button);
    }
    WaitForRoom(FirstMission);
    EXPECT_EQ(Scenes::Active().Name(), "missions/mission_1");

    // The game is closed in the middle of mission 1, yet the next start leads home: neither back
    // into the mission nor into the opening again.
    Restart();
    Boot();
    EXPECT_EQ(Scenes::Active().Name(), "missions/home");
}

// The game is started on content that the check refuses: it names the mistakes first, keeps the hero at home when
// the mission asked for could never be won, and plays the rest.
TEST_F(RunLoopTest, OnRefusedContentTheGameNamesTheMistakesAndStartsNoMissionThatCannotBeWon) {
    // Must match the shipped file character for character, indentation included, so a change to
    // that mission's task list has to be made here too.
    const std::string tasks =
        "    tasks: [./Graveyard, ./Yard, ./Key, ./Crypt, ./Tower, ./Scriptorium, ./Gate, ./Cloister, "
        "./Nave, ./Crusader]";
    const std::string broken = Testing::Replaced(Testing::Shipped("missions/mission_2.yaml"), tasks, "    tasks: []");
    // Loaded under the shipped file's own name, which is the name the mistake must then carry. Its
    // line number is looked up in the changed text, so it survives edits elsewhere in the file.
    Load(broken, "missions/mission_2.yaml");
    Quit();
    LogContentMistakes(settings);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("missions/mission_2.yaml:" + Testing::LineOf(broken, "tasks: []") +
                                                   ": missionTasks must list at least one task"));

    Restart();
    BootToHome();
    StartMission("missions/mission_2/config");
    EXPECT_EQ(Scenes::Active().Name(), "missions/home");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("missions/mission_2/config: its tasks cannot all be done, so the "
                                                   "mission is not started"));
    // The mistake in mission 2 must not hold back a mission that is sound.
    StartMission(FirstMission);
    EXPECT_EQ(Scenes::Active().Name(), "missions/mission_1");
}

TEST_F(RunLoopTest, TheIntroIsShownOnceEvenIfTheGameIsClosedDuringIt) {
    // The first pass stops during the intro and restarts; the second must go straight to the
    // opening. The intro therefore has to count as seen once it begins, not when it ends.
    for (const char* scene : {"cutscenes/intro", "missions/opening"}) {
        LoadScene("scenes/first");
        ASSERT_TRUE(StepUntil([] {
            const std::string& name = Scenes::Active().Name();
            return !name.starts_with("scenes/") && name != "Temp empty scene"; // the curtain's, between two
        }));
        EXPECT_EQ(Scenes::Active().Name(), scene);
        Restart();
    }
}

// On a slow device the skip button answers while the curtain is still going, and a curtain takes no new scene until it
// has gone.
TEST_F(RunLoopTest, TheIntroSkippedAtItsFirstChanceStillLeadsIntoTheOpening) {
    constexpr double SlowFrameSeconds = 0.2;
    Testing::Touch finger(*this);
    LoadScene("scenes/first");
    // Stops at the first frame on which the button answers, or after 100 frames, which is 20
    // seconds of game time. Waiting any longer before the tap could let the curtain finish and
    // miss the case.
    for (int frame = 0; frame < 100 && !Testing::CanTouch("Skip"); ++frame) Step(1, SlowFrameSeconds);
    finger.Tap("Skip");
    WaitForRoom("missions/opening/config");
    EXPECT_EQ(Scenes::Active().Name(), "missions/opening");
}

TEST_F(RunLoopTest, EveryMissionCanBeWonAndWonAgain) {
    BootToHome();
    for (const auto& mission : PlayerProfile().GetMissionConfigManager().Missions()) {
        // The repeated 0 is the replay of a mission already won, and 6 tries a higher threat.
        // LeaveVictorious has to end each round so that the next mission can be started.
        for (const int threat : {0, 0, 6}) {
            SCOPED_TRACE(mission->ContentName());
            StartMission(mission->ContentName(), threat);
            FinishTasks();
            LeaveVictorious();
            EXPECT_TRUE(mission->IsThreatCompleted(threat, 0));
            EXPECT_THAT(LivingEnemies(), testing::IsEmpty());
        }
    }
}

TEST_F(RunLoopTest, TheFirstMissionsArenaCannotBeReachedBeforeItsTask) {
    BootToHome();
    StartMission(FirstMission);
    // Taken before the tasks are finished, since finishing them may move the hero, and the path is
    // to be measured from the same place both times.
    const Vec3 start = Hero().Position();
    const Vec3 arena = Only<ZoneTriggerInteractable>().GetTransform().Position();
    const auto isOpen = [&] { return NavMesh::CalculatePath(start, arena).status == NavMeshPathStatus::Complete; };
    EXPECT_FALSE(isOpen());
    FinishTasks();
    EXPECT_TRUE(StepUntil(isOpen));
}

// The chief's fall brings on the baron's entrance, and only once that has played does he come, with the hero shut in
// the stones with him.
TEST_F(RunLoopTest, TheFirstMissionEndsInTheBaronAfterHisEntrance) {
    BootToHome();
    StartMission(FirstMission);
    // The current task is told by the name of its scene object, so renaming "Baron" or "Stones" in
    // the room breaks this test.
    const auto isBaronsTurn = [&] { return Mission().CurrentTask().GetSceneObject().Name() == "Baron"; };
    bool sawEntrance = false;
    bool bossDuringEntrance = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Looked at before anything is forced; otherwise the baron's own task would be
            // completed along with the rest.
            if (isBaronsTurn()) return true;
            if (Mission().CurrentTask().GetSceneObject().Name() == "Stones" && !FindObjectsOfType<CutScene>().empty()) {
                // Done once, on the first frame of the entrance. Sending the hero away makes the
                // later distance check meaningful: he can be at "Challenger" just because the game
                // brought him back.
                if (!std::exchange(sawEntrance, true)) WarpHeroTo("C"); // as if off to the ruins' chest
                bossDuringEntrance |= std::ranges::any_of(LivingEnemies(), IsBoss);
                // Nothing is forced while the entrance plays, so it runs its full length and the
                // next task follows by itself.
                return false;
            }
            ForceCurrentTask();
            return false;
        },
        120));
    EXPECT_TRUE(sawEntrance);
    EXPECT_FALSE(bossDuringEntrance);
    EXPECT_LT(Distance(Hero().Position(), CurrentRoom().GetTransform().Find("Challenger")->Position()), 1)
        << "the stones shut with the hero outside";

    // The boss may need a few frames after his task begins, so his arrival is waited for; the
    // barrier must be up by then, with the mission still open.
    ASSERT_TRUE(StepUntil([&] { return std::ranges::any_of(LivingEnemies(), IsBoss); }, 5));
    EXPECT_TRUE(CurrentRoom().GetTransform().Find("StonesBarrier")->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(Mission().IsCompleted());
    FinishTasks();
    EXPECT_TRUE(Mission().IsCompleted());
}

TEST_F(RunLoopTest, TheGlassmeresLamplighterCanBeReachedOnlyOnceTheCryptsShrineIsHeld) {
    BootToHome();
    StartMission("missions/mission_6/config");
    // FinishTasks is given the task to stop at: with 4 the shrine is still to be held, with 5 it
    // has been.
    constexpr int Shrine = 4;
    FinishTasks(Shrine);
    ASSERT_TRUE(StepUntil([] { return FindObjectOfType<CageInteractable>() != nullptr; }));
    StepSeconds(1);
    EXPECT_GT(Hero().Position().x, 200) << "down in the crypt";
    EXPECT_EQ(FindObjectOfType<MinimapPopup>(), nullptr) << "the map of the mere is put away below";
    // Beside the lamplighter's cage, behind the door of his cell.
    const Vec3 cell = Only<CageInteractable>().GetTransform().Position() + Vec3(-2, 0, 0);
    // Measured from wherever the hero stands at the time, and a path that stops short at the door
    // does not count, since its status is not Complete.
    const auto canReachCell = [&] {
        return NavMesh::CalculatePath(Hero().Position(), cell).status == NavMeshPathStatus::Complete;
    };
    EXPECT_FALSE(canReachCell());

    FinishTasks(Shrine + 1);
    EXPECT_TRUE(StepUntil(canReachCell));
    FinishTasks(Shrine + 3); // freed, and out by the stair
    StepSeconds(1);
    EXPECT_LT(Hero().Position().x, 200) << "back on the shore";
    EXPECT_NE(FindObjectOfType<MinimapPopup>(), nullptr);
}

// The hero ends the fight on the mere wherever its last foe falls. Mirabel comes only once her entrance has played,
// and her court shuts with both of them inside it.
TEST_F(RunLoopTest, TheGlassmeresCourtShutsWithMirabelAndTheHeroInside) {
    BootToHome();
    StartMission("missions/mission_6/config");
    constexpr int Mere = 8;
    FinishTasks(Mere);
    bool sawEntrance = false;
    bool bossDuringEntrance = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The order matters: first see whether her fight has begun, then leave a playing
            // entrance alone, and just otherwise fight on. Slaying during the entrance would hide
            // a boss who came too early.
            if (Mission().CurrentTask().GetSceneObject().Name() == "Illusion") return true;
            if (!FindObjectsOfType<CutScene>().empty()) {
                sawEntrance = true;
                bossDuringEntrance |= std::ranges::any_of(LivingEnemies(), IsBoss);
                return false;
            }
            // The hero goes to the task's first goal and fights there instead of having the task
            // forced, so the entrance finds him where play would have left him. A task without
            // goals leaves him in place.
            if (const std::vector<Vec3> goals = Mission().CurrentTask().GetFocusPoints(); !goals.empty())
                Hero().Warp(goals.front());
            SlayEnemies();
            return false;
        },
        60));
    EXPECT_TRUE(sawEntrance);
    EXPECT_FALSE(bossDuringEntrance);
    ASSERT_TRUE(StepUntil([&] { return std::ranges::any_of(LivingEnemies(), IsBoss); }, 5));
    const Transform& barrier = *CurrentRoom().GetTransform().Find("CourtBarrier");
    EXPECT_TRUE(barrier.GetSceneObject().ActiveSelf());
    // The court lies on the greater z side of its barrier.
    EXPECT_GT(Hero().Position().z, barrier.Position().z) << "the court shut with the hero outside";
    // Kept in a variable because the iterator found below points into it. The wait above has
    // already shown that a boss is among the living, so the search cannot come back empty.
    const std::vector<AIEnemy*> living = LivingEnemies();
    EXPECT_EQ(NavMesh::CalculatePath(Hero().Position(), (*std::ranges::find_if(living, IsBoss))->Position()).status,
              NavMeshPathStatus::Complete);
}

TEST_F(RunLoopTest, TheAbbeysGateTellsTheHeroItsZoneAndItsCheckPointsAreReachedInTurn) {
    BootToHome();
    StartMission("missions/mission_2/config");
    const Vec3 before = CurrentRun().currentCheckPoint;
    const Transform& room = CurrentRoom().GetTransform();
    // The cloister is visited twice: before the gate it must change nothing, and after it the same
    // spot becomes the check point. The ten frames give the room time to notice the hero.
    WarpHeroTo("C");
    Step(10);
    EXPECT_EQ(CurrentRun().currentCheckPoint, before) << "the cloister counts only after the gate";
    WarpHeroTo("G");
    Step(10);
    EXPECT_EQ(Hero().ZoneIndex(), 4);
    EXPECT_EQ(CurrentRun().currentCheckPoint, room.Find("CloisterDoor")->Position());
    WarpHeroTo("C");
    Step(10);
    EXPECT_EQ(CurrentRun().currentCheckPoint, room.Find("Cloister")->Position());
}

TEST_F(RunLoopTest, AHeroWhoStandsStillInTheMeadowDies) {
    BootToHome();
    StartMission(FirstMission);
    WarpHeroTo("A");
    // The hero gets no input, so the meadow's dangers have to come to him. This is the other side
    // of the quiet mission start: standing still is harmless there but not here.
    EXPECT_TRUE(StepUntil([&] { return !Hero().Alive(); }, 40));
}

TEST_F(RunLoopTest, AHeroWhoWaitsAtTheFirstMissionsBridgeDies) {
    BootToHome();
    StartMission(FirstMission);
    WarpHeroTo("N");
    EXPECT_TRUE(StepUntil([&] { return !Hero().Alive(); }, 60));
}

TEST_F(RunLoopTest, TheVictoryRibbonMakesRoomForItsButton) {
    Boot();
    FinishTasks();
    StepSeconds(3.5);
    // Screen y grows upwards, so the ribbon's lowest edge has to be above the button's highest for
    // the two not to overlap.
    EXPECT_GT(Testing::FindWidget("Triumph/Ribbon").ScreenRect().Min().y,
              Testing::FindWidget("Safe/Leave").ScreenRect().Max().y);
}

TEST_F(RunLoopTest, TheHudShowsTheHeldWeaponAndTicksTheLastTask) {
    BootToHome();
    // The class is changed at home, before the mission starts, so the HUD is built for the new
    // weapon.
    PlayerProfile().GetCharacterClassManager().ChangeClass(CharacterClass::Forester);
    StartMission(FirstMission);
    const auto face = [] { return Testing::FindWidget("Attack/Icon").GetComponent<Image>()->GetSprite(); };
    EXPECT_EQ(face(), Hero().GetWeapon()->ButtonIcon().Get());
    // The check before this one would also pass if the hero held the wrong weapon; this one ties
    // the icon to the staff.
    EXPECT_EQ(face(), &Get<Sprite>("icons/staff"));

    FinishTasks();
    // FindWidget throws when there is no such widget, so the absence of an exception shows that
    // the tick is there, and the exception that the open mark is gone.
    EXPECT_NO_THROW(Testing::FindWidget("Safe/Task/Done"));
    EXPECT_THROW(Testing::FindWidget("Safe/Task/Mark"), std::runtime_error);
}

TEST_F(RunLoopTest, AFirstClearPaysOnce) {
    BootToHome();
    StartMission(FirstMission);
    // The balance is read after the tasks are done and again after the restart, so the difference
    // is what leaving the won mission pays: the full reward the first time, 0 the second.
    for (const int reward : {FirstClearCrystals(), 0}) {
        FinishTasks();
        const int before = PlayerProfile().PremiumCurrency();
        Monitor().OnRestart(); // The run still carries the reward the second time.
        WaitForRoom(FirstMission);
        EXPECT_EQ(PlayerProfile().PremiumCurrency() - before, reward);
    }
}

TEST_F(RunLoopTest, QuittingInTheSecondBeforeVictoryLosesNothing) {
    BootToHome();
    StartMission(FirstMission);
    FinishTasks();
    const int before = PlayerProfile().PremiumCurrency();
    // Leaves right after the last task, without waiting for the victory screen; the win and its
    // crystals must still be in the save after the restart.
    Monitor().OnExit();
    WaitForRoom("missions/home/config");

    Restart();
    Boot();
    EXPECT_TRUE(IsWon(FirstMission));
    // Home is a mission config too, and the win must not be booked on it when the hero moves
    // there.
    EXPECT_FALSE(IsWon("missions/home/config"));
    EXPECT_EQ(PlayerProfile().PremiumCurrency() - before, FirstClearCrystals());
}

TEST_F(RunLoopTest, TheSettingsAreAppliedAgainAtTheNextStart) {
    BootToHome();
    EXPECT_FALSE(Audio::IsMuted(AudioTrack::Music));
    SettingsData& switches = Get<SettingsData>("run/state/settings");
    switches.OnAudioChanged(0);
    switches.OnCamShakeChanged(0);

    Restart();
    Boot();
    for (const AudioTrack track : {AudioTrack::Music, AudioTrack::Effects, AudioTrack::Interface})
        EXPECT_TRUE(Audio::IsMuted(track));
    EXPECT_FALSE(CameraShaker::Allowed());
    // Haptics were not switched off, so they must still be on; this catches settings that are
    // restored as one.
    EXPECT_TRUE(Haptics::Enabled());
}

// A hero who steers for the far side of a bridge from anywhere near its end slides onto it, and is not caught in a
// corner of the bank.
class BridgeCrossingTest : public RunLoopTest, public testing::WithParamInterface<std::pair<const char*, Vec3>> {
protected:
    // True if the hero gets within 1 unit of the goal, height ignored, in at most 240 frames.
    // Enemies are slain on each frame so that just the ground can hold him up.
    bool Crosses(const Vec3& from, const Vec3& to) {
        Hero().Warp(from);
        for (int frame = 0; frame < 4 * 60 && Distance(Flat(Hero().Position()), Flat(to)) > 1; ++frame) {
            SlayEnemies();
            // The loop runs while more than 1 unit remains, so the vector cannot be zero here. Its
            // dot products with the world directions of the two stick axes give the stick position
            // that leads the hero that way, however the camera is turned.
            const Vec3 way = Normalized(Flat(to - Hero().Position()));
            Input::SetControl("screen/move", Vec2(Dot(way, Hero().ConvertJoystickDirection({1, 0})),
                                                  Dot(way, Hero().ConvertJoystickDirection({0, 1}))));
            Step();
        }
        // Let go of the stick, or the next crossing would begin with the hero already moving.
        Input::SetControl("screen/move", Vec2(0));
        Step();
        return Distance(Flat(Hero().Position()), Flat(to)) <= 1;
    }
};

TEST_P(BridgeCrossingTest, FromEitherBankAtAnAngle) {
    const auto& [mission, middle] = GetParam();
    BootToHome();
    StartMission(mission);
    constexpr float Run = 8;
    for (const float side : {-1.0f, 1.0f}) {
        // Seven offsets on each bank, 14 crossings in all; 0.75 adds up exactly in binary, so 2.25
        // itself is included. For the middle (-8, 0, 1), side -1 and offset -2.25, the hero goes
        // from (-16, 0, -1.25) to (0, 0, 1).
        for (float offset = -2.25f; offset <= 2.25f; offset += 0.75f) {
            const Vec3 from = middle + Vec3(side * Run, 0, offset);
            EXPECT_TRUE(Crosses(from, middle - Vec3(side * Run, 0, 0))) << "from " << from.x << ", " << from.z;
        }
    }
}

// Each pair is a mission and the middle of one of its bridges. The test starts 8 units to either
// side along x, so a bridge added here must run along x and have walkable ground that far out.
INSTANTIATE_TEST_SUITE_P(Bridges, BridgeCrossingTest,
                         testing::Values(std::pair{"missions/opening/config", Vec3(-8, 0, 1)},
                                         std::pair{"missions/mission_1/config", Vec3(-18, 0, -8)},
                                         std::pair{"missions/mission_1/config", Vec3(-18, 0, -25)}));

} // namespace
