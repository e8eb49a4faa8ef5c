/*
 * Checks a tab controller and a page swiper by the hooks their tabs, buttons and pages write to a
 * journal. Taps go from a button through the controller to the tabs, while drags set the swiper's
 * normalized position, from which it picks a page and eases onto it. Hook order matters in both,
 * so whole journal strings are compared.
 */
#include "engine/Reflection/Describe.h"
#include "framework/UI/SwipeUI/Swiper.h"
#include "framework/UI/Tabs/Tabs.h"
#include "tests/engine/Canvas/CanvasTest.h"
#include "tests/framework/Probes.h"

namespace Velmora {

/// Notes each hook as "<object>.<hook>".
class NotingTab : public BaseTab {
    void OnBeginShow() override { Note("show"); }
    void OnShown() override { Note("shown"); }
    void OnResume() override { Note("resume"); }
    void OnBeginDismiss() override { Note("dismiss"); }
    void OnDismissed() override { Note("dismissed"); }
    void Note(const std::string& hook) { Journal(GetSceneObject().Name() + "." + hook); }
};

// The click in the scene calls OnClicked of the base class; only the two hooks that follow from it
// are noted here.
class NotingTabButton : public BaseTabButton {
    void OnSelected() override { Journal(GetSceneObject().Name() + ".on"); }
    void OnDeselected() override { Journal(GetSceneObject().Name() + ".off"); }
};

class NotingPage : public BasePage {
    void OnBeginShow() override { Journal(GetSceneObject().Name() + ".show"); }
    void OnBeginDismiss() override { Journal(GetSceneObject().Name() + ".hide"); }
};

ENGINE_TYPE(NotingTab, BaseTab) {}
ENGINE_TYPE(NotingTabButton, BaseTabButton) {}
ENGINE_TYPE(NotingPage, BasePage) {}

namespace {

class TabsTest : public Testing::CanvasTest {
protected:
    BaseTabController& ShowTabs() {
        Show(R"(Tabs: {RectTransform: Fill, BaseTabController: {initOnStart: true}, children: {
            Button: {base: ui/kit/button, with: {label: OK, onClick: NotingTabButton.OnClicked}, NotingTabButton: {},
                     repeat: [{RectTransform: {at: [-200, 0]}}, {RectTransform: {at: [200, 0]}}]},
            Page: {RectTransform: {size: 50}, NotingTab: {}, repeat: 2}}})");
        // Drops whatever the start has noted, so that a test sees only the hooks it causes.
        TakeJournal();
        return The<BaseTabController>("Tabs");
    }
};

TEST_F(TabsTest, ShowsNothingUntilShownAndThenOnlyTheTabOfTheButtonTapped) {
    BaseTabController& tabs = ShowTabs();
    EXPECT_FALSE(Testing::CanTouch("Page1"));
    finger.Tap("Button2");
    EXPECT_EQ(TakeJournal(), "") << "no tab answers before it is shown";

    tabs.Show(0);
    EXPECT_EQ(TakeJournal(), "Button1.on Page1.show Page1.shown");
    finger.Tap("Button2");
    // Both buttons change first, then the old tab is dismissed completely before the new one
    // begins to show.
    EXPECT_EQ(TakeJournal(), "Button1.off Button2.on Page1.dismiss Page1.dismissed Page2.show Page2.shown");
    EXPECT_EQ(tabs.CurrentTabIndex(), 1);
    EXPECT_EQ(&tabs.CurrentTab(), &The<BaseTab>("Page2"));
    finger.Tap("Button2");
    EXPECT_EQ(TakeJournal(), "") << "the tab shown already gets no hook";

    tabs.Resume();
    // Resume reaches every tab, including the one that is not shown.
    EXPECT_EQ(TakeJournal(), "Page1.resume Page2.resume");
    tabs.Dismiss();
    EXPECT_EQ(TakeJournal(), "Button2.off Page2.dismiss Page2.dismissed");
    EXPECT_EQ(tabs.CurrentTabIndex(), 1) << "the last tab is kept";
    // After a dismissal the buttons are dead again, as they were before the first Show.
    finger.Tap("Button1");
    EXPECT_EQ(TakeJournal(), "");
}

class SwiperTest : public Testing::CanvasTest {
protected:
    // The view is 400 wide and the content 400 for each page, so the normalized position runs from
    // 0 on the first page to 1 on the last.
    BaseSwiper& ShowPages(int pages) {
        Show(fmt::format(R"(View: {{RectTransform: {{size: [400, 300]}},
            BaseSwiper: {{content: ./Content, horizontal: true, vertical: false}}, children: {{
            Content: {{RectTransform: {{anchor: FillLeft, pivot: [0, 0.5], size: [{}, 0]}}, children: {{
                Page: {{RectTransform: {{}}, NotingPage: {{}}, BasePageLabel: {{}}, repeat: {}}}}}}}}}}})",
                         400 * pages, pages));
        return The<BaseSwiper>("View");
    }
};

TEST_F(SwiperTest, ReleasingADragSelectsTheNearestPageAndEasesOntoIt) {
    BaseSwiper& swiper = ShowPages(5);
    // The first page is chosen at the start, and every other page is told to hide, though none was
    // shown.
    EXPECT_EQ(TakeJournal(), "Page1.show Page2.hide Page3.hide Page4.hide Page5.hide");
    // Five pages have four gaps between them, so one step is 1 / 4.
    EXPECT_FLOAT_EQ(swiper.Step(), 0.25f);
    // The page is the position divided by the step, rounded with halves going to the even number:
    // 0.62 gives 2.48 and page 2, 0.625 gives 2.5 and also 2, 0.875 gives 3.5 and page 4.
    // Positions outside 0 to 1 end at the first or last page.
    for (const auto& [released, page] : {std::pair(0.62f, 2), {0.625f, 2}, {0.875f, 4}, {-0.2f, 0}, {1.3f, 4}}) {
        swiper.SetNormalizedPosition({released, 0});
        swiper.OnEndDrag({});
        EXPECT_EQ(swiper.CurrentIndex(), page) << released;
        EXPECT_EQ(swiper.TargetNormalizedPosition(), Vec2(0.25f * page, 0)) << released;
    }
    TakeJournal();
    swiper.SetNormalizedPosition({0.62f, 0});
    swiper.OnEndDrag({});
    // A change of page calls a hook on all five, also on those that were hidden before.
    EXPECT_EQ(TakeJournal(), "Page1.hide Page2.hide Page3.show Page4.hide Page5.hide");
    StepSeconds(1);
    EXPECT_NEAR(swiper.NormalizedPosition().x, 0.5f, 1e-3f);
    EXPECT_EQ(TakeJournal(), "") << "easing onto the page it has chosen changes nothing";
}

TEST_F(SwiperTest, AFingerMovesThePagesWithoutSnappingUntilItLifts) {
    BaseSwiper& swiper = ShowPages(3);
    finger.Press("View");
    // Three pages leave 800 units to scroll, so 300 is about 0.375. That is nearer to 0.5 than to
    // 0, and the index changes while the finger is still down.
    finger.MoveBy({-300, 0}, 10);
    EXPECT_EQ(swiper.CurrentIndex(), 1);
    const float held = swiper.NormalizedPosition().x;
    Step(10);
    EXPECT_FLOAT_EQ(swiper.NormalizedPosition().x, held) << "no easing while the finger is down";
    finger.Release();
    StepSeconds(1);
    EXPECT_NEAR(swiper.NormalizedPosition().x, 0.5f, 1e-3f);
}

// A single page has no gaps to divide by, so the step is 0 and any release leads back to position
// 0.
TEST_F(SwiperTest, OnePageNeverSnaps) {
    BaseSwiper& swiper = ShowPages(1);
    EXPECT_EQ(swiper.Step(), 0);
    swiper.SetNormalizedPosition({0.7f, 0});
    swiper.OnEndDrag({});
    EXPECT_EQ(swiper.CurrentIndex(), 0);
    EXPECT_EQ(swiper.TargetNormalizedPosition(), Vec2(0));
}

} // namespace
} // namespace Velmora
