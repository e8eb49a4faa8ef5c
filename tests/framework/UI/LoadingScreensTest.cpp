/*
 * Drives the loading curtain, the launching screen and the black fade through their events and
 * calls, and checks what they let happen at which moment. Two tiny scenes journal when their
 * object is enabled or disabled, so the journal shows when a scene was really entered or left.
 * Taking the journal also empties it, so each check covers only what happened since the one
 * before.
 */
#include "framework/Core/Ticker.h"
#include "framework/UI/Screens/FadingScreen.h"
#include "framework/UI/Screens/LaunchingScreen.h"
#include "framework/UI/Screens/Overlays.h"
#include "tests/engine/Canvas/CanvasTest.h"
#include "tests/framework/Probes.h"
#include "tests/support/Screenshot.h"

namespace Velmora {
namespace {

class LoadingScreensTest : public Testing::CanvasTest {
protected:
    LoadingScreensTest() {
        Load(R"(
curtain: {base: ui/overlays/fading_screen, FadingScreen: {timeScale: 0.5}}
one: {type: Scene, children: {One: {LifecycleProbe: {steps: [enable, disable]}}}}
two: {type: Scene, children: {Two: {LifecycleProbe: {steps: [enable, disable]}}}}
)");
    }

    template <class T>
    T& Initialized(const std::string& name) {
        // The screen is initialized before it is returned, so that the tests can raise its events
        // straight away.
        T& screen = Spawn<T>(name);
        screen.Initialize();
        return screen;
    }

    void Request(const std::string& scene, float minLoadTime = 0) {
        const Ref<LoadingScreenData> request = New<LoadingScreenData>();
        request->scene = AssetRef<SceneAsset>("test/" + scene);
        request->minLoadTime = minLoadTime;
        Get<LoadingScreenEvent>("ui/events/load_scene").Raise(request);
    }
};

// Time stands still at the start, so the curtain has to run on real time. Once the scene is in, it
// applies its own scale of 0.5, and dismissing it sets the scale to 1, not back to the 0 found at
// the start.
TEST_F(LoadingScreensTest, TheCurtainHidesTheChangeAndStaysUntilItIsDismissed) {
    const FadingScreen& curtain = Initialized<FadingScreen>("curtain");
    Time::SetScale(0);
    Request("one", 1);
    // This request arrives while the first is still being served and is dropped: Two is never
    // journaled.
    Request("two");
    StepSeconds(0.45);
    EXPECT_EQ(TakeJournal(), "");
    EXPECT_EQ(Testing::TextOf("Artwork/Loading"), "Loading.");
    StepSeconds(0.9);
    EXPECT_EQ(TakeJournal(), "One.enable");
    EXPECT_EQ(Time::Scale(), 0);
    StepSeconds(0.3);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(The<CanvasGroup>("Curtain").Alpha(), 1);
    // The artwork still catches touches here, which keeps them from the new scene until the
    // curtain is dismissed.
    EXPECT_TRUE(Testing::CanTouch("Artwork"));
    Testing::SaveScreenshot("curtain");

    Get<Event>("ui/events/hide_fading_screen").Raise();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Testing::CanTouch("Artwork"));
    // A request made while the curtain is fading out is dropped as well.
    Request("two");
    StepSeconds(0.6);
    EXPECT_FALSE(curtain.IsLoading());

    Request("one");
    EXPECT_TRUE(StepUntil([] { return Scenes::Active().Name() == "Temp empty scene"; }, 1));
    Step(3);
    // Loading the active scene again goes through the empty scene, so One is disabled and then
    // enabled afresh.
    EXPECT_EQ(TakeJournal(), "One.disable One.enable");
    EXPECT_EQ(Scenes::All().size(), 2u);
}

// So that the memory of the two is never held at once.
TEST_F(LoadingScreensTest, TheSceneThatIsLeftIsGoneBeforeTheNextIsBuilt) {
    Initialized<FadingScreen>("curtain");
    Request("one");
    StepSeconds(0.7);
    Get<Event>("ui/events/hide_fading_screen").Raise();
    StepSeconds(0.6);
    // The reference does not keep the scene alive; it turns false once the scene is destroyed,
    // which is what the check below relies on.
    const Ref<Scene> one(Scenes::Active());
    TakeJournal();

    Request("two");
    EXPECT_TRUE(StepUntil([] { return Scenes::Active().Name() == "Temp empty scene"; }, 1));
    EXPECT_FALSE(one);
    // Only the disabling is journaled so far: Two is not enabled until the frames that follow.
    EXPECT_EQ(TakeJournal(), "One.disable");
    Step(3);
    EXPECT_EQ(TakeJournal(), "Two.enable");
    EXPECT_EQ(Scenes::Active().Name(), "test/two");
}

TEST_F(LoadingScreensTest, ASceneThatFailsToLoadIsNamed) {
    Initialized<FadingScreen>("curtain");
    Request("missing");
    StepSeconds(0.7);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("test/missing")));
}

TEST_F(LoadingScreensTest, TheLaunchingScreenStaysUntilItsBarHasCaughtUp) {
    const Transform& screen = *Initialized<LaunchingScreen>("ui/title/launching_screen").GetTransform().Find("Screen");
    Get<LoadingScreenEvent>("ui/events/launching_screen").Raise(New<LoadingScreenData>());
    StepSeconds(1);
    Get<FloatVariable>("services/loader/progress").SetValue(1);
    Get<Event>("ui/events/hide_launching_screen").Raise();
    StepSeconds(0.9);
    EXPECT_TRUE(screen.GetSceneObject().ActiveSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(screen.GetSceneObject().ActiveSelf());
}

TEST_F(LoadingScreensTest, ABlackFadeThatIsCutShortNeverCompletes) {
    Get<Ticker>("shared/ticker").Validate();
    BlackScreen& black = Initialized<BlackScreen>("ui/overlays/black_screen");
    const SceneObject& image = black.GetTransform().Find("Black")->GetSceneObject();
    black.Hide(1, {nullptr, [] { Journal("hidden"); }});
    StepSeconds(0.5);
    // The new fade replaces the one that is halfway through, and the callback of the replaced fade
    // is not run, so "hidden" stays out of the journal.
    black.Show(1, {nullptr, [] { Journal("shown"); }});
    StepSeconds(1.1);
    EXPECT_EQ(TakeJournal(), "shown");
    EXPECT_TRUE(image.ActiveSelf());
    black.Hide(0.1f);
    StepSeconds(0.2);
    EXPECT_FALSE(image.ActiveSelf());
}

} // namespace
} // namespace Velmora
