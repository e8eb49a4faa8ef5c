/*
 * Checks where widgets end up: first by anchors, margins, pivots and the canvas scale, then by the
 * row, column and grid layouts that place their children. LiftClear, which works on bare
 * rectangles, is tested without a screen. Most expectations are rectangles in screen pixels with y
 * upwards, worked out from 1280 by 720 unless the test resizes the screen. Changes to a layout are
 * read back directly, after RebuildNow or after a Step, and a counting layout shows how often that
 * work is done.
 */
#include "engine/Canvas/Layout/Layout.h"

#include "engine/Canvas/CanvasTweens.h"
#include "engine/Canvas/Layout/LayoutGroup.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Render/Screen.h"
#include "tests/engine/Canvas/CanvasTest.h"

namespace Testing {
namespace {

using namespace Engine;

class RectTransformTest : public CanvasTest {};
class LayoutTest : public CanvasTest {};

TEST_F(RectTransformTest, AnchorsAndMarginsPlaceIt) {
    Show(R"(
    Middle: {RectTransform: {size: [200, 100], at: [10, 20]}},
    Corner: {RectTransform: {anchor: TopRight, margin: [16, 8], size: 50}},
    Band: {RectTransform: {anchor: FillBottom, margin: [100, 0, 20, 5], size: [0, 60]}},
    Hung: {RectTransform: {anchor: [0.25, 0.5], pivot: [0, 1], size: 40}},
    Inset: {RectTransform: {anchor: Fill, margin: [1, 2, 3, 4]}, children: {Half: {RectTransform: {anchor: [0, 0, 0.5, 1]}}}})");
    // The centre 640, 360 moved by 10, 20 is 650, 380, and half the size comes off that.
    EXPECT_THAT("Middle", Covers(550, 330, 200, 100));
    // A named corner anchor also puts the pivot in that corner: 1280 - 16 - 50 = 1214 and 720 - 8
    // - 50 = 662.
    EXPECT_THAT("Corner", Covers(1214, 662, 50, 50));
    // Four margins go left, top, right, bottom. The width is 1280 - 100 - 20 = 1160, and the
    // height stays the given 60.
    EXPECT_THAT("Band", Covers(100, 5, 1160, 60));
    // The pivot 0, 1 is the top left corner, so the box hangs down from 320, 360.
    EXPECT_THAT("Hung", Covers(320, 320, 40, 40));
    // Inset is 1280 - 1 - 3 = 1276 wide, and Half takes 638 of it.
    EXPECT_THAT("Half", Covers(1, 4, 638, 714));

    RectTransform& copy = Instantiate(FindWidget("Band"), FindWidget("Band").Parent());
    EXPECT_THAT(copy.ScreenRect(), Covers(100, 5, 1160, 60)) << "a copy must not take the margin twice";
}

TEST_F(RectTransformTest, TheReferenceSizeAlwaysFitsTheScreen) {
    SceneObject& screen = Show("Corner: {RectTransform: {anchor: TopRight, size: 100}}");
    Screen::SetSize({2560, 1080});
    Step();
    // The smaller of 2560 / 1280 = 2 and 1080 / 720 = 1.5 is used. The larger would push part of
    // the reference area off the screen.
    EXPECT_FLOAT_EQ(screen.GetComponent<Canvas>()->ScaleFactor(), 1.5f);
    EXPECT_THAT("Corner", Covers(2410, 930, 150, 150));
    Screen::SetSize({640, 480});
    Step();
    screen.GetTransform().SetPosition({}); // As a pool does with what it spawns.
    Step();
    // The scale is now 640 / 1280 = 0.5, so the height of 480 pixels makes 960 units. Moving the
    // root must not disturb this, as the canvas places itself.
    EXPECT_EQ(screen.GetComponent<RectTransform>()->Size(), Vec2(1280, 960));
    EXPECT_THAT("Corner", Covers(590, 430, 50, 50));
}

TEST_F(RectTransformTest, PositionsAgreeWhicheverWayTheyAreSet) {
    Show(
        "Box: {RectTransform: {anchor: BottomLeft, size: 400}, children: {Dot: {RectTransform: {anchor: TopRight, "
        "size: 10}}}}");
    RectTransform& box = FindWidget("Box");
    RectTransform& dot = FindWidget("Dot");
    dot.SetPosition({300, 350, 0});
    // Dot's anchor is Box's top right corner at 400, 400, so 300, 350 is 100 to the left of it and
    // 50 below.
    EXPECT_EQ(dot.AnchoredPosition(), Vec2(-100, -50));

    box.GetSceneObject().SetActive(false);
    box.SetSizeDelta({500, 500});
    // The corner moves to 500, 500 although Box is inactive. Dot's pivot, its own top right,
    // follows to 400, 450, and the rectangle lies 10 to the left and below.
    EXPECT_THAT(dot.ScreenRect(), Covers(390, 440, 10, 10));
    EXPECT_EQ(dot.ScreenToLocal({395, 445}), Vec2(-5, -5));

    Tweens::AnchoredX(dot, 0, 1).SetEase(Ease::Linear);
    Step();
    Tweens::Advance(0.5f, 0.5f);
    // Half of a linear second takes x from -100 to -50 and leaves y alone.
    EXPECT_EQ(dot.AnchoredPosition(), Vec2(-50, -50));

    box.SetLocalScale(Vec3(0));
    // A scale of zero flattens everything to a point and has no inverse, so there is no local
    // position to return.
    EXPECT_EQ(dot.ScreenToLocal({0, 0}), std::nullopt);
}

TEST(LiftClearTest, RisesOverWhatItWouldCoverAndNoFurtherThanAllowed) {
    const Rect box{0, 0, 10, 4};
    const std::vector<Rect> below{{0, -10, 10, 4}}, beside{{10, 0, 10, 4}}, stack{{5, 0, 10, 4}, {-5, 4, 10, 4}},
        roomy{{0, 2, 10, 4}, {0, 10, 10, 4}}, cramped{{0, 2, 10, 4}, {0, 8, 10, 4}}, tower{{0, 0, 10, 30}};
    // Touching edges do not count as overlap, so beside needs no lift. In stack, rising 4 over the
    // first meets the second, which ends at 8. In roomy, a lift of 6 fits exactly between 6 and
    // 10. In cramped that gap is 2 too small, so the box goes on to 12. The tower would need 30
    // and is held to the limit.
    for (const auto& [placed, maxLift, lift] : {std::tuple(below, 100.0f, 0.0f),
                                                {beside, 100.0f, 0.0f},
                                                {stack, 100.0f, 8.0f},
                                                {roomy, 100.0f, 6.0f},
                                                {cramped, 100.0f, 12.0f},
                                                {tower, 12.0f, 12.0f},
                                                {std::vector<Rect>{}, 100.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(LiftClear(box, placed, maxLift), lift) << placed.size() << " placed, at most " << maxLift;
    }
    // Where the sum rounds below the top of what it rises over, it must still come to an end.
    const Rect low{0, -1.4999547f, 10, 4};
    const std::vector<Rect> above{{0, -0.4511406f, 10, 4}};
    // The top is at -0.4511406 + 4 = 3.5488594, and 1.4999547 more gives about 5.0488.
    EXPECT_NEAR(LiftClear(low, above, 1000), 5.05f, 0.01f);
}

TEST_F(RectTransformTest, MistakesAreReported) {
    Load(R"(
anchor: {RectTransform: {anchor: Nowhere}}
margin: {RectTransform: {margin: [1, 2, 3]}}
bare: {Image: {}}
view: {RectTransform: {}, ScrollView: {}}
)");
    using testing::HasSubstr;
    // One message for each entry and no others, in whatever order. The one for an unknown anchor
    // lists names that would do.
    EXPECT_THAT(Mistakes(), testing::UnorderedElementsAre(HasSubstr("TopLeft"), HasSubstr("1, 2 or 4 numbers"),
                                                          HasSubstr("needs a RectTransform"), HasSubstr("content")));
}

TEST_F(LayoutTest, ARowSharesOutItsRoomAndFollowsItsChildren) {
    Show(R"(
    Row: {RectTransform: {anchor: BottomLeft, size: [500, 100]}, RowLayout: {padding: 10, spacing: 20, align: Left},
      children: {
        Fixed: {RectTransform: {size: [100, 40]}},
        One: {RectTransform: {}, LayoutElement: {flexible: 1}},
        Apart: {RectTransform: {anchor: BottomLeft, size: 5}, LayoutElement: {ignore: true}},
        Three: {RectTransform: {}, LayoutElement: {flexible: 3}}}})");
    // Inside the padding there are 480. Two gaps of 20 and Fixed's 100 leave 340, shared 1 to 3 as
    // 85 and 255. Apart takes neither room nor a gap.
    EXPECT_THAT("Fixed", Covers(10, 30, 100, 40));
    EXPECT_THAT("One", Covers(130, 10, 85, 80));
    EXPECT_THAT("Three", Covers(235, 10, 255, 80));
    EXPECT_THAT("Apart", Covers(0, 0, 5, 5));

    FindWidget("Fixed").GetSceneObject().SetActive(false);
    // A hidden child gives up its gap too: 480 - 20 = 460, of which One gets a quarter.
    EXPECT_THAT("One", Covers(10, 10, 115, 80));
    FindWidget("Three").SetAsFirstSibling();
    EXPECT_THAT("One", Covers(375, 10, 115, 80));
    FindWidget("Row").SetWidth(140);
    // 140 - 20 - 20 = 100, and three quarters of that is 75.
    EXPECT_THAT("Three", Covers(10, 10, 75, 80));
    FindWidget("Three").GetSceneObject().Destroy();
    EXPECT_THAT("One", Covers(10, 10, 120, 80));
}

TEST_F(LayoutTest, AFittedColumnGrowsWithItsWrappedText) {
    Show(R"(
    Box: {RectTransform: {size: [200, 0]}, SizeFitter: Height, ColumnLayout: {padding: 10},
      children: {Inner: {RectTransform: {}, ColumnLayout: {}, children: {Text: {RectTransform: {}, Label: {text: one, size: 20}}}}}})");
    RectTransform& box = FindWidget("Box");
    Label& label = The<Label>("Text");
    // One line of 25 and twice the padding of 10, passed up through Inner.
    EXPECT_FLOAT_EQ(box.Height(), 45);

    label.SetText("wrapping paragraphs downwards");
    Layout::RebuildNow(box);
    // The three words take a line each: 3 * 25 + 20 = 95. The fitted size below stays at 20, so
    // the box grew and the text did not shrink.
    EXPECT_FLOAT_EQ(box.Height(), 95);
    EXPECT_FLOAT_EQ(label.FittedSize(), 20);

    label.SetText("");
    Step();
    // Empty text has no line height, which leaves the padding.
    EXPECT_FLOAT_EQ(box.Height(), 20);
}

TEST_F(LayoutTest, AGridWrapsAtItsWidth) {
    Show(R"(
    Grid: {RectTransform: {anchor: BottomLeft, size: [330, 0]}, SizeFitter: Height,
      GridLayout: {cellSize: [100, 50], spacing: 10, align: Top}, children: {Cell: {RectTransform: {}, repeat: 4}}})");
    // Three cells and two gaps take 320 of 330, and a fourth would need 430. Two rows make 50 + 10
    // + 50 = 110.
    EXPECT_THAT("Grid", Covers(0, 0, 330, 110));
    // The spare 10 is split between the sides, so columns start at 5, 115 and 225.
    EXPECT_THAT("Cell3", Covers(225, 60, 100, 50));
    EXPECT_THAT("Cell4", Covers(5, 0, 100, 50));
}

class CountingLayout : public LayoutGroup {
public:
    // Counts the call and moves nothing, so a pass cannot itself cause another.
    void Arrange(int) override { ++passes; }

    int passes = 0;
};

TEST_F(LayoutTest, RunsOnceForAFrameOfChangesAndNeverOtherwise) {
    Show("Box: {RectTransform: {size: 100}, children: {Text: {RectTransform: {}, Label: {text: a}}}}");
    CountingLayout& layout = FindWidget("Box").GetSceneObject().AddComponent<CountingLayout>();
    Label& label = The<Label>("Text");
    // Drops whatever passes adding the component has caused.
    layout.passes = 0;

    // The same text, a new colour and a new position leave the sizes as they were, so none of them
    // may ask for a layout.
    label.SetText("a");
    label.SetColor(Color::Black());
    layout.GetRectTransform().SetAnchoredPosition({5, 5});
    Step(3);
    EXPECT_EQ(layout.passes, 0);

    // Two causes in one frame share one run, and the two further frames add nothing.
    label.SetText("b");
    layout.GetRectTransform().SetWidth(50);
    Step(3);
    EXPECT_EQ(layout.passes, 2) << "one for each axis";
}

} // namespace
} // namespace Testing
