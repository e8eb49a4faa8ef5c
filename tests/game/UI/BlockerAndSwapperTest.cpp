#include "game/Tutorial/UIPeriodicSwapper.h"
#include "game/UI/Blockers/Blocker.h"
#include "tests/engine/Canvas/CanvasTest.h"

namespace Quorvane2 {
namespace {

using Testing::CanTouch;
using BlockerTest = Testing::CanvasTest;
using SwapperTest = Testing::CanvasTest;

TEST_F(BlockerTest, OnlyTheLatestTargetsCanBeTouchedUntilItIsCleared) {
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

    blocker.OnShowForceShowTarget({.black = false, .targets = {The<BlockerForceShowTarget>("Second"), nullptr}});
    Step(2);
    EXPECT_FALSE(CanTouch("First"));
    EXPECT_TRUE(CanTouch("Second"));

    blocker.OnClearForceShowTarget();
    Step();
    EXPECT_TRUE(CanTouch("First"));
}

// `tick` wakes the ticker, which drives the tweens.
TEST_F(SwapperTest, GoesRoundItsItemsAndLeavesALoneOneInView) {
    Show(R"(
    Pair: {RectTransform: {size: 100}, children: {Page: {RectTransform: {}, repeat: 2}},
           UIPeriodicSwapper: {initOnStart: true, tick: true, targetRect: ., swapItemList: [./Page1, ./Page2], interval: 3, duration: 0.5}},
    Single: {RectTransform: {size: 100}, children: {Lone: {RectTransform: {}}},
             UIPeriodicSwapper: {initOnStart: true, targetRect: ., swapItemList: ./Lone, interval: 3, duration: 0.5}})");
    std::vector<int> shown;
    The<UIPeriodicSwapper>("Pair").OnSwap.Add(nullptr, [&](int index) { shown.push_back(index); });
    StepSeconds(3.2);
    EXPECT_LT(Testing::FindWidget("Page1").AnchoredPosition().x, 0);
    StepSeconds(6.8);
    EXPECT_EQ(shown, (std::vector{1, 0, 1}));
    EXPECT_NO_THROW(Testing::FindWidget("Lone"));
}

} // namespace
} // namespace Quorvane2
