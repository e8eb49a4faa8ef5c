/*
 * Checks a list that shows many rows through a few pooled views, by scrolling its content and
 * looking at which row each view holds. A provider supplies the row heights, the fixture fills the
 * list from it, and a frame has to run after a scroll before the views are read. The content hangs
 * from its top edge, so rows lie at negative y while scrolling down raises the content's own y.
 */
#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Scrolling/ScrollView.h"
#include "engine/Reflection/Describe.h"
#include "framework/ObjectPooling/Pools.h"
#include "framework/UI/Layouts/Scroller.h"
#include "tests/engine/Canvas/CanvasTest.h"

namespace Velmora {

/// Rows of the heights it is given, each filled with its number.
class HeightsProvider : public Component, public IScrollerDataProvider {
public:
    std::vector<int> heights;
    std::map<int, int> fills; ///< Row to the number of fills.

    int GetItemCount() override { return static_cast<int>(heights.size()); }
    // The checked access throws when the list asks for a row that does not exist.
    int GetItemHeight(int index) override { return heights.at(index); }
    void FillItem(ScrollerItemView& view) override { ++fills[view.ItemIndex]; }
    ScrollerItemView* GetRowByIndex(int index) override { return scroller->GetRowByIndex(index); }

    // Set by ShowList, and needed before GetRowByIndex may be called.
    Scroller* scroller = nullptr;
};

ENGINE_TYPE(HeightsProvider, Component) {}

namespace {

using testing::ElementsAre;

class ScrollerTest : public Testing::CanvasTest {
protected:
    // The spacing text is pasted among the Scroller's fields, so a test can set any of them; left
    // empty, the defaults apply.
    Scroller& ShowList(float viewHeight, const std::string& spacing = "") {
        Show(fmt::format(R"(List: {{RectTransform: {{size: [300, {}]}}, ScrollView: {{content: ./Content}},
            HeightsProvider: {{}}, Scroller: {{initOnStart: true, scroll: ., itemTemplate: row, {}}},
            children: {{Content: {{RectTransform: {{anchor: FillTop, pivot: [0.5, 1]}}}}}}}})",
                         viewHeight, spacing),
             "row: {RectTransform: {}}");
        provider = &The<HeightsProvider>("List");
        provider->scroller = &The<Scroller>("List");
        return *provider->scroller;
    }

    // Without keep the list goes back to the top; with it the content stays where it was scrolled
    // to.
    void Fill(std::vector<int> heights, bool keep = false) {
        provider->heights = std::move(heights);
        provider->scroller->FillData(provider, keep);
    }

    /// The row that each view shows, in the order of the views.
    std::vector<int> Shown() const {
        std::vector<int> rows;
        // Inactive views are included, so spare ones show up as -1.
        for (const ScrollerItemView* view :
             provider->scroller->GetComponentsInChildren<ScrollerItemView>(Inactive::Include)) {
            rows.push_back(view->ItemIndex);
        }
        return rows;
    }

    static std::vector<int> Sorted(std::vector<int> rows) {
        std::ranges::sort(rows);
        return rows;
    }

    void ScrollDown(float y) {
        RectTransform& content = Testing::FindWidget("Content");
        content.SetAnchoredPosition({0, y});
        Step();
    }

    HeightsProvider* provider = nullptr;
};

// Each row starts where the one before it ends, plus the spacing: 10, then 10 + 100 + 5 = 115,
// then 115 + 50 + 5 = 170. The total adds the last row and the bottom padding but no spacing after
// it: 170 + 100 + 20 = 290.
TEST_F(ScrollerTest, RowsArePlacedDownTheContentWithTheirPaddingAndSpacing) {
    Scroller& list = ShowList(300, "topPadding: 10, itemSpacing: 5, bottomPadding: 20");
    Fill({100, 50, 100});
    EXPECT_EQ(list.Row(0).Position, -10);
    EXPECT_EQ(list.Row(1).Position, -115);
    EXPECT_EQ(list.Row(2).Position, -170);
    EXPECT_EQ(list.TotalHeight(), 290);
    EXPECT_EQ(Testing::FindWidget("Content").Height(), 290);
    EXPECT_EQ(list.GetRowByIndex(1)->Rect().AnchoredPosition(), Vec2(0, -115));
    EXPECT_EQ(list.GetRowByIndex(1)->Rect().Height(), 50);
    EXPECT_EQ(list.GetRowByIndex(1)->Rect().Width(), 300) << "rows hang across the whole width";
}

TEST_F(ScrollerTest, KeepsTwoViewsMoreThanFitAndLeavesTheSpareOnesEmpty) {
    // The number of rows that fit is rounded, with halves going to the even number: 2.5 rows count
    // as 2 and make 4 views, 3.5 count as 4 and make 6.
    for (const auto& [viewHeight, views] : {std::pair(300.0f, 5), {250.0f, 4}, {350.0f, 6}}) {
        Scroller& list = ShowList(viewHeight);
        Fill(std::vector<int>(20, 100));
        EXPECT_EQ(list.ViewCount(), views) << viewHeight;
    }
    // This refills the list of six views left by the last pass, so four of them are spare.
    Fill({100, 100});
    EXPECT_THAT(Shown(), ElementsAre(0, 1, -1, -1, -1, -1));
    EXPECT_FALSE(provider->scroller->GetRowByIndex(-1)->GetSceneObject().ActiveSelf());
}

TEST_F(ScrollerTest, ScrollingMovesTheViewThatLeftAtOneEndToTheRowEnteringAtTheOther) {
    Scroller& list = ShowList(300, "itemSpacing: 10");
    Fill(std::vector<int>(30, 100));
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4));
    // Rows are 110 apart. At 230 rows 0 and 1 have ended, at 100 and 210, and their views take
    // rows 5 and 6.
    ScrollDown(230);
    EXPECT_THAT(Shown(), ElementsAre(5, 6, 2, 3, 4)) << "rows 0 and 1 have gone out at the top";
    EXPECT_EQ(list.TopItemIndex(), 2);
    ScrollDown(2000);
    // Row 18 spans 1980 to 2080, so it is the one at the top.
    EXPECT_EQ(list.TopItemIndex(), 18) << "a fast scroll is caught up within one tick";
    const std::vector<int> rows = Shown();
    // Views are reused in turn, so of five views row n sits in view n % 5, however far the scroll
    // jumped.
    for (int view = 0; view < 5; ++view) EXPECT_EQ(rows[view] % 5, view);
    ScrollDown(0);
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(list.GetRowByIndex(3)->Rect().AnchoredPosition().y, -330);
}

TEST_F(ScrollerTest, AShorterRefillThatKeepsItsPlaceEndsAtTheLastRow) {
    Scroller& list = ShowList(300);
    Fill(std::vector<int>(30, 100));
    ScrollDown(1500);
    // Row 14 ends exactly at 1500, and a row that only touches the edge still counts as in view.
    EXPECT_EQ(list.TopItemIndex(), 14);
    Fill(std::vector<int>(16, 100), true);
    // Rows 14 to 18 no longer all exist, so the five views move back to the last five of the 16
    // rows.
    EXPECT_THAT(Sorted(Shown()), ElementsAre(11, 12, 13, 14, 15));
    EXPECT_EQ(list.TopItemIndex(), 11);
    EXPECT_EQ(list.GetRowByIndex(15)->Rect().AnchoredPosition().y, -1500);
    EXPECT_EQ(Testing::FindWidget("Content").AnchoredPosition().y, 1500) << "the content stays where it was";

    Fill(std::vector<int>(30, 100));
    EXPECT_THAT(Sorted(Shown()), ElementsAre(0, 1, 2, 3, 4)) << "without keeping, it goes back to the top";
    EXPECT_EQ(Testing::FindWidget("Content").AnchoredPosition().y, 0);
}

TEST_F(ScrollerTest, EmptyingOrDisablingReturnsEveryViewToThePools) {
    Scroller& list = ShowList(300);
    Fill(std::vector<int>(10, 100));
    // Taken while the view still shows row 0, because the list cannot find it by its row once
    // emptied.
    const Ref<SceneObject> first(&list.GetRowByIndex(0)->GetSceneObject());
    Fill({});
    EXPECT_EQ(list.ViewCount(), 0);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(list.GetPools().Contains(*first));

    Fill(std::vector<int>(10, 100));
    list.GetSceneObject().SetActive(false);
    list.GetSceneObject().SetActive(true);
    // Enabling the list again does not refill it; the views stay away until the next FillData.
    EXPECT_EQ(list.ViewCount(), 0);
    EXPECT_EQ(list.GetRowByIndex(0), nullptr);
}

TEST_F(ScrollerTest, ScrollingToARowEasesThereInAFifthOfASecondOfRealTime) {
    Scroller& list = ShowList(300, "topPadding: 10, itemSpacing: 5, bottomPadding: 20");
    int done = 0;
    list.ScrollTo(3, [&] { ++done; });
    EXPECT_EQ(done, 1) << "without rows it is done at once";

    Fill(std::vector<int>(10, 100));
    // With time stopped, the content can only arrive if the easing runs on real time.
    Time::SetScale(0);
    // Row 4 starts at 10 + 4 * 105 = 430 and the list stops one spacing before it, at 425. Rows 7
    // and 9 lie within the last viewful, so both end at the same stop, 10 + 735 + 25 = 770.
    for (const auto& [row, y] :
         {std::pair(0, 0.0f), {4, 425.0f}, {7, 10 + 7 * 105 + 25.0f}, {9, 10 + 7 * 105 + 25.0f}}) {
        list.ScrollTo(row, [&] { ++done; });
        StepSeconds(0.25);
        EXPECT_FLOAT_EQ(Testing::FindWidget("Content").AnchoredPosition().y, y) << row;
    }
    // One call came from the empty list and four from the rows, the repeated stop at 770 included.
    EXPECT_EQ(done, 5);
}

} // namespace
} // namespace Velmora
