/*
 * Builds small canvas scenes from text and compares the sizes, screen rectangles, opened links or
 * mesh triangles that result with figures worked out by hand. The root canvas measures 1280 by
 * 720, and rectangles are given as left, bottom, width and height, with y counted upwards.
 */
#include "engine/Core/Device.h"
#include "engine/Render/Screen.h"
#include "framework/Core/Ticker.h"
#include "framework/UI/Layouts/CircleGraphic.h"
#include "framework/UI/Layouts/VerticalLayout.h"
#include "tests/engine/Canvas/CanvasTest.h"

namespace Velmora {
namespace {

using Testing::Covers;
using Testing::FindWidget;

class LayoutComponentsTest : public Testing::CanvasTest {};

// A fit grows until it covers the target on both axes: Tall needs a width of 1280, so 1:2 makes it
// 2560 high, and Wide needs a height of 100, so 3:1 makes it 300 wide.
TEST_F(LayoutComponentsTest, AFitCoversItsTargetAndKeepsItsShape) {
    Show(R"(Tall: {RectTransform: {}, FitScreenRectTransform: {refSize: [1, 2]}},
            Box: {RectTransform: {size: 100}, children: {Wide: {RectTransform: {}, FitParentRectTransform: {refSize: [3, 1], parent: ..}}}})");
    EXPECT_EQ(FindWidget("Tall").Size(), Vec2(1280, 2560));
    EXPECT_EQ(FindWidget("Wide").Size(), Vec2(300, 100));
}

TEST_F(LayoutComponentsTest, AScreenFitCoversTheNearestCanvasEvenASwitchedOffOne) {
    Show(R"(Panel: {RectTransform: {size: [200, 100]}, Canvas: {enabled: false},
                    children: {Tall: {RectTransform: {}, FitScreenRectTransform: {refSize: [1, 2]}}}})");
    EXPECT_EQ(FindWidget("Tall").Size(), Vec2(200, 400));
}

TEST_F(LayoutComponentsTest, TheSafeAreaFollowsTheScreen) {
    Show("Safe: {RectTransform: Fill, SafeArea: {initOnStart: true}}");
    EXPECT_THAT("Safe", Covers(0, 0, 1280, 720));
    Screen::SetSafeArea({80, 20, 1150, 700});
    Step();
    EXPECT_THAT("Safe", Covers(80, 20, 1150, 700));
}

// An empty id falls back on the link's text. Text without a link expects an empty address, not the
// one that the pass before it opened.
TEST_F(LayoutComponentsTest, ALinkOpensItsIdOrElseItsText) {
    for (const auto& [text, opened] :
         {std::pair("<link=https://a.example>our rules</link>", "https://a.example"),
          std::pair("<link=>https://b.example</link>", "https://b.example"), std::pair("no link here", "")}) {
        Show(
            fmt::format("Text: {{base: ui/kit/body, RectTransform: {{size: [400, 40]}}, TextMeshProClickable: {{}}, "
                        "Label: {{raycastTarget: true, text: '{}'}}}}",
                        text));
        finger.Tap("Text");
        EXPECT_EQ(Device::LastOpenedUrl(), opened);
    }
}

TEST_F(LayoutComponentsTest, LaterItemsCloseTheGapsAndTheirMovesAddUp) {
    Show(R"(Column: {RectTransform: {}, VerticalLayoutGroupCustom: {spacing: 10},
                     children: {Item: {RectTransform: {size: 100}, VerticalLayoutItem: {}, repeat: 3}}})");
    Get<Ticker>("shared/ticker").Validate();
    The<VerticalLayoutItem>("Item1").Hide();
    // Hiding an item that is already hidden adds no second move; Item3 would otherwise end at 330.
    The<VerticalLayoutItem>("Item1").Hide();
    StepSeconds(0.3);
    The<VerticalLayoutItem>("Item2").Hide();
    StepSeconds(0.8);
    EXPECT_EQ(FindWidget("Item1").LocalScale(), Vec3(0));
    // Item3 has risen by 100 of height plus 10 of spacing for each of the two hidden items.
    EXPECT_EQ(FindWidget("Item3").AnchoredPosition().y, 220);

    The<VerticalLayoutItem>("Item1").Show(false, false);
    EXPECT_EQ(FindWidget("Item3").AnchoredPosition().y, 110);
}

// Two tags take 240 of the 300 units and a third would need 360, so it wraps. The first row's
// bottom is at 720 - 40 = 680, the second's at 640.
TEST_F(LayoutComponentsTest, AFlowWrapsAndTakesTheHeightOfItsRows) {
    Show(
        R"(Flow: {RectTransform: {anchor: TopLeft, size: [300, 500]}, FlowLayoutGroup: {}, ForceUpdateRectTransform: {},
                   children: {Tag: {RectTransform: {size: [120, 40]}, repeat: 3}}})");
    EXPECT_THAT("Tag2", Covers(120, 680, 120, 40));
    EXPECT_THAT("Tag3", Covers(0, 640, 120, 40));
    EXPECT_EQ(FindWidget("Flow").Height(), 90);
}

TEST_F(LayoutComponentsTest, AFlowsSecondRowStaysUnderItsFirstFrameAfterFrame) {
    Show(R"(Flow: {RectTransform: {anchor: TopLeft, size: [300, 500]}, FlowLayoutGroup: {},
                   children: {Short: {RectTransform: {size: [120, 40]}, repeat: 2}, Tall: {RectTransform: {size: [120, 100]}}}})");
    // Several frames run so that a position drifting with each layout would show: the bottom must
    // stay at 720 - 40 - 100 = 580.
    Step(3);
    EXPECT_THAT("Tall", Covers(0, 580, 120, 100));
}

// With half axes of 100 and 50 the filled shape covers 15000, the outside 20000 - 15000 = 5000,
// and an edge 10 thick 3 * (5000 - 3600) = 4200.
TEST_F(LayoutComponentsTest, AnEllipsesTrianglesCoverItsAreaOnce) {
    // Twelve segments cover 3 of the pi that a true ellipse does.
    for (const auto& [fields, area] :
         {std::pair("detail: 12", 3 * 100 * 50), std::pair("mode: FillOutside, detail: 10", 200 * 100 - 3 * 100 * 50),
          std::pair("mode: Edge, detail: 12, edgeThickness: 10", 3 * (100 * 50 - 90 * 40))}) {
        Show(fmt::format("Shape: {{RectTransform: {{size: [200, 100], pivot: 0}}, CircleGraphic: {{{}}}}}", fields));
        const CanvasMesh::Section& mesh = The<CircleGraphic>("Shape").Drawing()->Sections()[0];
        float covered = 0;
        for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
            const auto corner = [&](int offset) { return mesh.vertices.at(mesh.indices[first + offset]).position; };
            // Half the length of the cross product is the triangle's area whatever its winding, so
            // overlaps push the sum above the expected area and gaps pull it below.
            covered += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        }
        EXPECT_NEAR(covered, area, 0.5) << fields;
        EXPECT_THAT(mesh.Extent(), Covers(0, 0, 200, 100)) << fields;
    }
}

} // namespace
} // namespace Velmora
