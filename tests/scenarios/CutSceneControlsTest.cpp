/*
 * Plays the first mission into a cutscene with simulated input and checks that walking and skills
 * are shut off while it runs and come back afterwards, whether it ends by itself or the mission is
 * restarted in the middle of it. Both tests start from the same helper, which stops as soon as a
 * scene is playing. Input is pressed after that point, so the first test covers keys that go down
 * during the scene and are still down when it ends.
 */
#include "engine/Input/Input.h"
#include "engine/Input/InputAction.h"
#include "game/CutScenes/CutScene.h"
#include "tests/support/GameTest.h"

namespace {

using namespace Quorvane2;

class CutSceneControlsTest : public Testing::GameTest {
protected:
    static constexpr auto FirstMission = "missions/mission_1/config";
    static constexpr int StonesTask = 10; // taking them brings on the baron's entrance

    static bool IsCutScenePlaying() { return !FindObjectsOfType<CutScene>().empty(); }

    void PlayToTheBaronsEntrance() {
        BootToHome();
        StartMission(FirstMission);
        FinishTasks(StonesTask);
        // The scene is looked for before a task is forced, so no further task is pushed once the
        // entrance is up.
        ASSERT_TRUE(StepUntil(
            [&] {
                if (IsCutScenePlaying()) return true;
                ForceCurrentTask();
                return false;
            },
            120));
    }

    // Both ways in at once: keys, and the controls that the on-screen stick and buttons write.
    static void HoldEverything() {
        for (const char* key : {"W", "D", "Space", "J", "K", "1"}) Input::SetKey(key, true);
        for (const char* control : {"screen/roll", "screen/attack", "screen/attack_range", "screen/artifact1"})
            Input::SetControl(control, 1.0f);
        Input::SetControl("screen/move", Vec2(1, 0));
    }
};

TEST_F(CutSceneControlsTest, TheHeroStandsStillThroughATasksCutsceneAndAnswersAgainAfterIt) {
    PlayToTheBaronsEntrance();
    const Vec3 before = Hero().Position();
    HoldEverything();
    bool sawASkill = false;
    // Stops early if the scene ends, and the assertion after the loop then fails; otherwise a hero
    // who was rightly free to move could be taken for one who moved during the scene.
    for (int frame = 0; frame < 60 && IsCutScenePlaying(); ++frame) {
        Step();
        sawASkill |= Hero().CurrentSkill() != nullptr;
    }
    ASSERT_TRUE(IsCutScenePlaying()) << "the entrance was over too soon to tell";
    EXPECT_LT(Distance(Hero().Position(), before), 0.05f);
    EXPECT_FALSE(sawASkill);

    ASSERT_TRUE(StepUntil([] { return !IsCutScenePlaying(); }));
    const Vec3 after = Hero().Position();
    // Nothing has released the keys since HoldEverything, so the walk measured here needs no new
    // key press.
    Step(30);
    EXPECT_GT(Distance(Hero().Position(), after), 1) << "the keys still held should move him once it is over";
}

// The controls belong to the player, not to the scene: leaving in the middle of a cutscene must not take them along.
TEST_F(CutSceneControlsTest, ControlsComeBackWhenTheMissionIsLeftDuringACutscene) {
    PlayToTheBaronsEntrance();
    Step();
    EXPECT_FALSE(Get<InputAction>("input/move").Enabled());

    Monitor().OnRestart();
    WaitForRoom(FirstMission);
    EXPECT_FALSE(IsCutScenePlaying());
    for (const char* action : {"input/move", "input/roll", "input/attack", "input/ally_buff"})
        EXPECT_TRUE(Get<InputAction>(action).Enabled()) << action;
    const Vec3 before = Hero().Position();
    Input::SetKey("W", true);
    Step(30);
    EXPECT_GT(Distance(Hero().Position(), before), 1);
}

} // namespace
