/*
 * Checks the shade that leaves only a lesson's targets touchable, and the swapper that turns pages
 * by time. Each test builds a small screen from an inline description, whose second argument
 * defines the assets the screen refers to, then calls the components or raises their events and
 * steps frames until the result can be touched or read. A target is named by its Identity or
 * handed over as a component, and a new request replaces the one before.
 */
#include "framework/Events/PopupEvents.h"
#include "framework/Events/RequestEvents.h"
#include "game/Tutorial/UIPeriodicSwapper.h"
#include "game/UI/Blockers/Blocker.h"
#include "game/UI/HeroSelection/CharacterClassSelectedPopup.h"
#include "tests/engine/Canvas/CanvasTest.h"

namespace Quorvane2 {
namespace {

using Testing::CanTouch;
using BlockerTest = Testing::CanvasTest;
using SwapperTest = Testing::CanvasTest;

TEST_F(BlockerTest, OnlyTheLatestTargetsCanBeTouchedUntilItIsCleared) {
    // First carries an identity and Second none, so Second can be reached only through the list of
    // components. One Shade object serves as both blocker and background.
    Show(R"(
    First: {base: ui/kit/button, RectTransform: {anchor: Left}, BlockerForceShowTarget: {identity: first}},
    Second: {base: ui/kit/button, RectTransform: {anchor: Right}, BlockerForceShowTarget: {}},
    Guard: {RectTransform: Fill, Blocker: {blocker: ./Shade, background: ./Shade, blockerBGClickEvent: {type: Event}},
            children: {Shade: {base: ui/kit/screen, Image: {}, Button: {}}}})",
         "first: {type: Identity}");
    Blocker& blocker = The<Blocker>("Guard");

    blocker.OnShowForceShowTarget({.identities = {Get<Identity>("first")}});
    Step(2);
    EXPECT_TRUE(CanTouch("First"));
    EXPECT_FALSE(CanTouch("Second"));

    // The null among the targets must be skipped without harm. Turning `black` off changes nothing
    // about touch: First is still blocked.
    blocker.OnShowForceShowTarget({.black = false, .targets = {The<BlockerForceShowTarget>("Second"), nullptr}});
    Step(2);
    EXPECT_FALSE(CanTouch("First"));
    EXPECT_TRUE(CanTouch("Second"));

    blocker.OnClearForceShowTarget();
    Step();
    EXPECT_TRUE(CanTouch("First"));
}

TEST_F(BlockerTest, TheShadeWaitsUntilWhatItPointsAtIsShown) {
    SceneObject& screen = Show(R"(
    Hidden: {base: ui/kit/button, active: false, RectTransform: {anchor: Left}, BlockerForceShowTarget: {identity: hidden}},
    Other: {base: ui/kit/button, RectTransform: {anchor: Right}},
    Guard: {RectTransform: Fill, Blocker: {blocker: ./Shade, background: ./Shade, blockerBGClickEvent: {type: Event}},
            children: {Shade: {base: ui/kit/screen, active: false, Image: {}, Button: {}}}})",
                               "hidden: {type: Identity}");
    Blocker& blocker = The<Blocker>("Guard");
    SceneObject& hidden = screen.GetTransform().Find("Hidden")->GetSceneObject();

    // The target is inactive, so the shade has to hold back. Shown now, it would block the whole
    // screen with nothing left to press.
    blocker.OnShowForceShowTarget({.identities = {Get<Identity>("hidden")}});
    Step(2);
    EXPECT_TRUE(CanTouch("Other")) << "no shade over nothing";
    hidden.SetActive(true);
    Step(2);
    EXPECT_TRUE(CanTouch("Hidden"));
    EXPECT_FALSE(CanTouch("Other"));

    // The second request is cleared before its target was ever shown. If the clearing dropped only
    // a visible shade and not a waiting request, activating the target below would bring the shade
    // up after all.
    blocker.OnClearForceShowTarget();
    hidden.SetActive(false);
    blocker.OnShowForceShowTarget({.identities = {Get<Identity>("hidden")}});
    blocker.OnClearForceShowTarget();
    hidden.SetActive(true);
    Step(2);
    EXPECT_TRUE(CanTouch("Other")) << "a cleared lesson does not come back when its target shows";
}

TEST_F(BlockerTest, ADialogIsAnsweredOverALessonsShadeAndTheLessonGoesOn) {
    Show(R"(
    Target: {base: ui/kit/button, RectTransform: {anchor: Left}, BlockerForceShowTarget: {identity: first}},
    Lesson: {base: ui/tutorial/blocker},
    Dialog: {base: ui/overlays/confirmation})",
         "first: {type: Identity}");
    // Counts how often the lesson's step is reported done, which a tap that reached the shade
    // through the dialog would cause.
    struct Counter : Object, IEventListener<> {
        void OnEventRaised(IEvent<>&) override { ++count; }
        int count = 0;
    };
    const Ref<Counter> stepsDone = New<Counter>();
    Get<Event>("tutorials/step_done").AddListener(stepsDone);
    // The lesson goes first and the dialog second, so the dialog has to come out on top of a shade
    // that is already up.
    Get<ForceShowTargetEvent>("ui/tutorial/show_targets").Raise({.identities = {Get<Identity>("first")}});
    Get<ConfirmationEvent>("ui/events/confirmation")
        .Raise(New<ConfirmationData>("ALERT", "SAVE_NO_ROOM", true, "OK", Delegate<>(), false, "", Delegate<>(), false,
                                     Delegate<>()));
    Step(2);
    EXPECT_FALSE(CanTouch("Target")) << "the dialog is answered first";

    finger.Tap("Dialog/Window/Buttons/Yes");
    Step(2);
    // The answered dialog is closed by disabling its Canvas, so that is what is checked here.
    EXPECT_FALSE(The<Canvas>("Dialog").Enabled());
    EXPECT_EQ(stepsDone->count, 0) << "the answer is no tap on the lesson's shade";
    EXPECT_TRUE(CanTouch("Target"));
    EXPECT_FALSE(CanTouch("Dialog/Window/Buttons/Yes"));
}

// `tick` wakes the ticker, which drives the tweens.
TEST_F(SwapperTest, GoesRoundItsItemsAndLeavesALoneOneInView) {
    // `repeat: 2` makes Page1 and Page2, which the swapper names in its list. Single names its one
    // item without a list, and both forms are accepted.
    Show(R"(
    Pair: {RectTransform: {size: 100}, children: {Page: {RectTransform: {}, repeat: 2}},
           UIPeriodicSwapper: {initOnStart: true, tick: true, targetRect: ., swapItemList: [./Page1, ./Page2], interval: 3, duration: 0.5}},
    Single: {RectTransform: {size: 100}, children: {Lone: {RectTransform: {}}},
             UIPeriodicSwapper: {initOnStart: true, targetRect: ., swapItemList: ./Lone, interval: 3, duration: 0.5}})");
    std::vector<int> shown;
    The<UIPeriodicSwapper>("Pair").OnSwap.Add(nullptr, [&](int index) { shown.push_back(index); });
    // The first swap starts at 3 seconds and takes half a second, so at 3.2 Page1 is on its way
    // out to the left.
    StepSeconds(3.2);
    EXPECT_LT(Testing::FindWidget("Page1").AnchoredPosition().x, 0);
    StepSeconds(6.8);
    // Ten seconds in all hold three swaps. The index goes to 1, wraps to 0 after the last item and
    // comes to 1 again.
    EXPECT_EQ(shown, (std::vector{1, 0, 1}));
    // FindWidget throws for a widget that is not shown, so this proves that the lone item was
    // never moved out.
    EXPECT_NO_THROW(Testing::FindWidget("Lone"));
}

TEST_F(SwapperTest, AFeaturedHeroButtonOpensTheHeroOfThePageInView) {
    Show(R"(
    Featured: {RectTransform: {size: 100}, children: {Page: {RectTransform: {}, repeat: 3}},
               UIPeriodicSwapper: {initOnStart: true, tick: true, targetRect: ., swapItemList: [./Page1, ./Page2, ./Page3], interval: 1, duration: 0.2},
               ShowPopupCharacterClassButton: {showPopupEvent: asked, dataSO: profile/player, characterClass: Forester},
               CharacterClassFeaturedUpdater: {initOnStart: true, targetClasses: [Forester, Flayer, VezaRozudora]}})",
         "asked: {type: ShowPopupEvent}");
    // Keeps the class asked for by each click, in order, so that one comparison at the end covers
    // the whole round.
    struct Asked : Object, IEventListener<ShowPopupData> {
        void OnEventRaised(const ShowPopupData& request) override {
            classes.push_back(request.data.Get<CharacterClass>());
        }
        std::vector<CharacterClass> classes;
    };
    const Ref<Asked> asked = New<Asked>();
    Get<ShowPopupEvent>("asked").AddListener(asked);
    auto& button = The<ShowPopupCharacterClassButton>("Featured");
    button.OnClick();
    for (int page = 0; page < 3; ++page) {
        // Each wait of 1.25 seconds covers one interval of 1 second and its 0.2 of movement, so
        // every click lands on the next page at rest. With the click before the loop that makes
        // four, the last of them back on the first hero.
        StepSeconds(1.25);
        button.OnClick();
    }
    using enum CharacterClass;
    EXPECT_EQ(asked->classes, (std::vector{Forester, Flayer, VezaRozudora, Forester}));
}

} // namespace
} // namespace Quorvane2
