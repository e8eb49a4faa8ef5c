/*
 * Plays the arrival cutscene from the pool and the intro as a scene of its own, and checks how
 * each ends. `Play` starts the arrival with two callbacks that write to `calls`, so a test can see
 * their order and that neither comes twice. The constructor loads the profile and spawns the popup
 * controller before any cutscene starts.
 */
#include "engine/Scene/Scene.h"
#include "framework/ObjectPooling/Pools.h"
#include "game/CutScenes/CutScene.h"
#include "game/Skills/Weapons/Armor.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Profile.h"
#include "tests/support/Touch.h"

namespace {

using namespace Quorvane2;
using testing::ElementsAre;

class CutSceneTest : public Testing::EngineTest {
protected:
    CutSceneTest() {
        Load(R"(
popups: {base: ui/popups/controller, GamePopupController: {popupTemplates: cutscenes/kit/popup}}
once: {base: cutscenes/arrival, CutScene: {playOnce: true}}
done: {EventListener: {event: run/events/intro_done, response: {on: ., call: SetActive, arg: false}}}
)");
        Testing::LoadProfile();
        Spawn("popups");
        Step();
    }

    CutScene& Play() {
        CutScene& scene = Get<Pools>("shared/pools").Spawn(Get<CutScene>("cutscenes/arrival"));
        scene.Play({nullptr, [this] { calls.push_back("end"); }},
                   {nullptr, [this](Transform* at) { calls.push_back(at ? "hand back" : "nowhere"); }});
        return scene;
    }

    std::vector<std::string> calls;
};

TEST_F(CutSceneTest, IsWatchedThroughOnceAndCanBeSkippedFromThenOn) {
    CutScene& first = Play();
    StepSeconds(0.5);
    EXPECT_FALSE(Testing::CanTouch("Safe/Skip"));
    // `once` is not played itself. It inherits from the arrival, and a full viewing of that counts
    // for it, as the check after `Restart` shows.
    EXPECT_TRUE(Get<CutScene>("once").ShouldPlay());
    StepSeconds(2.5);
    first.Stop();
    EXPECT_THAT(calls, ElementsAre("hand back", "end"));
    // The finished cutscene goes back to its pool, so the next `Play` may hand out the same
    // object.
    EXPECT_TRUE(Get<Pools>("shared/pools").Contains(first.GetSceneObject()));

    calls.clear();
    Play();
    StepSeconds(0.5);
    Testing::Touch(*this).Tap("Safe/Skip");
    EXPECT_THAT(calls, ElementsAre("hand back", "end"));
    // Runs past the usual end: a skipped cutscene must not call back again.
    StepSeconds(3);
    EXPECT_EQ(calls.size(), 2u);

    Restart();
    EXPECT_FALSE(Get<CutScene>("once").ShouldPlay());
    EXPECT_TRUE(Get<CutScene>("cutscenes/arrival").ShouldPlay());
}

TEST_F(CutSceneTest, ThePlayersHeroFollowsTheStandInAndGoesWithTheCutscene) {
    CutScene& scene = Play();
    StepSeconds(0.4);
    const Armor* hero = scene.GetComponentInChildren<Armor>();
    ASSERT_TRUE(hero);
    EXPECT_THAT(hero->GetTransform().FindDescendant("footR")->Position(),
                Testing::IsNear(scene.GetTransform().Find("Hero")->FindDescendant("footR")->Position()));
    scene.Stop();
    // Removal takes a few frames. Searching inactive objects too shows that the hero is gone and
    // not merely hidden.
    Step(3);
    EXPECT_FALSE(scene.GetComponentInChildren<Armor>(Inactive::Include));

    CutScene& cutShort = Play();
    // Switching the object off bypasses `Stop`, and the borrowed hero must still go.
    cutShort.GetSceneObject().SetActive(false);
    Step(3);
    EXPECT_FALSE(cutShort.GetComponentInChildren<Armor>(Inactive::Include));
}

TEST_F(CutSceneTest, TheIntroEndsByItselfOrWhenSkipped) {
    for (const bool skip : {false, true}) {
        LoadScene("cutscenes/intro");
        // This object switches itself off when the intro raises its done event, which makes the
        // end visible to the test.
        const Ref<SceneObject> waiting = &Spawn("done");
        StepSeconds(1);
        EXPECT_TRUE(waiting->ActiveSelf());
        if (skip) Testing::Touch(*this).Tap("Screen/Skip");
        // A skip has to work within 0.1 seconds, while the unskipped intro gets 12 seconds to
        // finish.
        EXPECT_TRUE(StepUntil([&] { return !waiting->ActiveSelf(); }, skip ? 0.1 : 12));
    }
}

} // namespace
