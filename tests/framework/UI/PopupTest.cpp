/*
 * Checks the popup stack: which hooks run in which order as popups are shown, covered, paused and
 * dismissed, and how sorting order, depth, time and touches follow. Probe popups write their hooks
 * to a journal and a listener adds "!" whenever the stack reports a change, so a single string
 * holds the whole sequence. A test starts a controller with its templates, shows popups by class
 * and then compares the journal.
 */
#include "framework/UI/Popups/Examples.h"
#include "tests/engine/Canvas/CanvasTest.h"
#include "tests/framework/Probes.h"

namespace Velmora {

/// Notes each hook as "<object>.<hook>".
class PopupProbe : public BasePopup {
public:
    // Makes the popup call Close from inside its own BeforeShow, in the middle of being shown.
    bool closesAtOnce = false;

protected:
    void BeforeShow(const Any& data) override {
        // The data is appended without a separator, so a popup shown with 7 notes "show7" and one
        // shown without data notes "show".
        Note("show" + data.ToString());
        if (closesAtOnce) Close();
    }
    void AfterShown() override { Note("shown"); }
    void BeforeDismiss() override { Note("dismiss"); }
    void AfterDismissed() override { Note("dismissed"); }
    void BeforePauseNothing() override { Note("cover"); }
    void BeforePause() override { Note("pause"); }
    void AfterPaused() override { Note("paused"); }
    void BeforeResume() override { Note("resume"); }
    void AfterResumed() override { Note("resumed"); }
    void TriggerShowWhenAlreadyShown(const Any& data) override { Note("again" + data.ToString()); }

private:
    void Note(const std::string& hook) { Journal(GetSceneObject().Name() + "." + hook); }
};

// The stack looks popups up by their class and refuses two of one class, so each probe in a test
// needs a class of its own.
class LowPopup : public PopupProbe {};
class MiddlePopup : public PopupProbe {};
class HighPopup : public PopupProbe {};

ENGINE_TYPE(PopupProbe, BasePopup) {}
ENGINE_TYPE(LowPopup, PopupProbe) {}
ENGINE_TYPE(MiddlePopup, PopupProbe) {}
ENGINE_TYPE(HighPopup, PopupProbe) {}

namespace {

class PopupTest : public Testing::CanvasTest {
protected:
    /// A change of the stack is noted as "!".
    void Start(const std::string& popups = "[a, b, c]") {
        Load(R"(
a: {name: a, base: ui/popups/overlay, LowPopup: {depth: 1}, children: {Part: {LifecycleProbe: {steps: [init]}}}}
b: {name: b, base: ui/popups/dialog, MiddlePopup: {depth: 2}}
c: {name: c, base: ui/kit/popup, HighPopup: {depth: 3, freezeTime: false}}
example: {base: ui/popups/dialog, with: {onClose: Popup2.ClickTest}, Popup2: {}}
screen:
  base: ui/popups/controller
  Test: {controller: .}
  GamePopupController: {popupTemplates: )" +
             popups + "}");
        stack = Spawn<BasePopupController>("screen");
        // Listening starts only after the controller is spawned, and the fixture holds the
        // listener in a field.
        Get<PopupEvent>("ui/events/popups_changed").AddListener(changes = New<ChangeProbe>());
        Step();
    }

    // Leaves a at the bottom, b above it and c on top, with an empty journal. Passing false skips
    // the animation, so the popups are up without a frame being run.
    void StartWithAllThree() {
        Start();
        stack->Show<LowPopup>(false);
        stack->Show<MiddlePopup>(false);
        stack->Show<HighPopup>(false);
        TakeJournal();
    }

    template <class T>
    std::pair<int, float> OrderAndDepth() {
        const BasePopup& popup = stack->GetPopup<T>();
        return {popup.GetComponent<Canvas>()->SortingOrder(), popup.GetTransform().LocalPosition().z};
    }

    struct ChangeProbe : Object, IEventListener<PopupEventData> {
        void OnEventRaised(const PopupEventData&) override { Journal("!"); }
    };

    Ref<BasePopupController> stack;
    Ref<ChangeProbe> changes;
};

// Popup c is shown with the data 7 over b, which lies over a. DoNothing and PauseCurrent leave b
// to resume once c goes; DismissCurrent removes b, so a resumes instead; DismissAll finishes off b
// and a before c begins, and nothing is left to resume.
TEST_F(PopupTest, TheActionDecidesWhatBecomesOfTheTop) {
    const std::tuple<ShowAction, const char*, const char*> cases[] = {
        {ShowAction::DoNothing, "b.cover c.show7 ! c.shown", "c.dismiss c.dismissed b.resume b.resumed !"},
        {ShowAction::PauseCurrent, "b.pause c.show7 ! b.paused c.shown", "c.dismiss c.dismissed b.resume b.resumed !"},
        {ShowAction::DismissCurrent, "b.dismiss c.show7 ! b.dismissed c.shown",
         "c.dismiss c.dismissed a.resume a.resumed !"},
        {ShowAction::DismissAll, "b.dismiss b.dismissed a.dismiss a.dismissed c.show7 ! c.shown",
         "c.dismiss c.dismissed !"},
    };
    for (const auto& [action, showing, dismissing] : cases) {
        Start();
        // The child of a template is initialized once, before any popup has been shown.
        EXPECT_EQ(TakeJournal(), "Part.init");
        stack->Show<LowPopup>(false);
        stack->Show<MiddlePopup>(false);
        TakeJournal();
        Get<ShowPopupEvent>("events/show_popup").Raise({ClassName::Of<HighPopup>(), true, action, 7});
        StepSeconds(0.3);
        EXPECT_EQ(TakeJournal(), showing);
        // A popup that is merely covered does not count as showing either, so this holds for all
        // four actions.
        EXPECT_FALSE(stack->GetPopup<MiddlePopup>().IsShowing());
        stack->DismissCurrent(false);
        EXPECT_EQ(TakeJournal(), dismissing);
    }
}

// Sorting orders count up from 101 at the bottom. The z of a popup is its own depth plus the
// depths of those above it: 1 + 2 + 3 = 6 for a, 2 + 3 = 5 for b and 3 for c.
TEST_F(PopupTest, OrdersDepthsAndTheFreezeFollowTheStack) {
    StartWithAllThree();
    EXPECT_EQ(OrderAndDepth<LowPopup>(), std::pair(101, 6.0f));
    EXPECT_EQ(OrderAndDepth<MiddlePopup>(), std::pair(102, 5.0f));
    EXPECT_EQ(OrderAndDepth<HighPopup>(), std::pair(103, 3.0f));
    // It is b that freezes time, even from under c, since the scale returns to 1 when b alone
    // leaves.
    EXPECT_EQ(Time::Scale(), 0);

    stack->Dismiss<MiddlePopup>(false);
    // The second dismissal finds b gone and changes nothing, so the journal holds one set of hooks
    // and one "!".
    stack->Dismiss<MiddlePopup>(false);
    EXPECT_EQ(TakeJournal(), "b.dismiss b.dismissed c.resume c.resumed !");
    EXPECT_EQ(OrderAndDepth<HighPopup>(), std::pair(102, 3.0f));
    EXPECT_EQ(Time::Scale(), 1);

    stack->DismissAll();
    // Popups go from the top down, one at a time, so a is resumed for a moment before it is
    // dismissed too.
    EXPECT_EQ(TakeJournal(), "c.dismiss c.dismissed a.resume a.resumed ! a.dismiss a.dismissed !");
}

TEST_F(PopupTest, RequestsThatChangeNothing) {
    StartWithAllThree();
    // The popup is on top already, so it is only told of the new data; the DismissAll that comes
    // with the request is not carried out.
    stack->Show<HighPopup>(true, ShowAction::DismissAll, 2);
    stack->Show<PopupProbe>(true);
    stack->ShowPopup({});
    // An unknown action throws before any hook has run, as the journal below shows.
    EXPECT_THROW(stack->Show<LowPopup>(true, static_cast<ShowAction>(9)), std::out_of_range);
    EXPECT_EQ(TakeJournal(), "c.again2");
    EXPECT_THAT(LogLines(), testing::Contains("Cannot find that popup!").Times(2));
}

TEST_F(PopupTest, TakesTouchesOnlyOnceItHasGrownAndMayReturnInMidDismissal) {
    StartWithAllThree();
    stack->DismissAll();
    stack->Show<MiddlePopup>(true);
    Step(5);
    EXPECT_FALSE(Testing::CanTouch("Close"));
    StepSeconds(0.2);
    TakeJournal();
    finger.Tap("Close");
    // The popup is shown again while it is still shrinking: its show hook runs before the old
    // dismissal reports its end, and it still finishes shown and touchable.
    stack->Show<MiddlePopup>(true);
    StepSeconds(0.3);
    EXPECT_EQ(TakeJournal(), "b.dismiss ! b.show b.dismissed ! b.shown");
    EXPECT_TRUE(Testing::CanTouch("Close"));
}

TEST_F(PopupTest, OneThatClosesItselfBeforeShowingStaysClosed) {
    Start();
    MiddlePopup& popup = stack->GetPopup<MiddlePopup>();
    popup.closesAtOnce = true;
    stack->Show<MiddlePopup>(true);
    StepSeconds(0.3);
    EXPECT_FALSE(popup.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(popup.IsShowing());
    // The popup would have frozen time, so closing itself must leave the scale at 1.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PopupTest, RefusesTwoOfOneClass) {
    Start("[c, c]");
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("HighPopup is already registered")));
}

TEST_F(PopupTest, TheExampleOpensAndCloses) {
    Start("[example]");
    stack->GetComponent<Examples::Test>()->Show2();
    StepSeconds(0.3);
    finger.Tap("Close");
    EXPECT_THAT(LogLines(), testing::Contains("Click"));
    EXPECT_EQ(stack->Current(), nullptr);
}

} // namespace
} // namespace Velmora
