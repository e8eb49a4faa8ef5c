/*
 * Exercises the debugging helpers: the canvas that strips its debug children, the memory read-out,
 * the placeholder adverts and the sphere outline. Objects come from YAML text, their methods are
 * mostly called directly, and results are read from the widgets, from captured lines or from the
 * journal. TakeJournal also empties the journal, so each check sees just what came after the one
 * before.
 */
#include "engine/Scene/Scene.h"
#include "framework/DebugUtils/DebugTools.h"
#include "framework/DebugUtils/NestrelDrawing.h"
#include "tests/engine/Canvas/CanvasTest.h"
#include "tests/framework/Probes.h"

namespace Velmora {
namespace {

class DebugToolsTest : public Testing::CanvasTest {};

TEST_F(DebugToolsTest, WhatIsOnlyForDebuggingIsGoneOnceTheCanvasStarts) {
    // Covers both ways to name children: editorOnly gives one path and debugOnly a list, while
    // Kept is in neither and must stay.
    Load(R"(debug: {DebugCanvas: {initOnStart: true, editorOnly: ./Gizmos, debugOnly: [./Log, ./Fps]},
            children: {Gizmos: {}, Log: {}, Fps: {}, Kept: {}}})");
    const SceneObject& debug = Spawn("debug");
    Step();
    for (const std::string gone : {"Gizmos", "Log", "Fps"}) EXPECT_FALSE(debug.GetTransform().Find(gone)) << gone;
    EXPECT_TRUE(debug.GetTransform().Find("Kept"));
    EXPECT_EQ(debug.GetScene(), &Scenes::Persistent()) << "it outlives the scene";
}

TEST_F(DebugToolsTest, TheMemoryReadOutCountsWholeMebibytesInItsCornerFromOneSceneToTheNext) {
    using Testing::Covers;
    // Whole mebibytes, rounded down: 3000000 / 1048576 = 2.86 gives 2, and one byte short of a
    // mebibyte gives 0.
    EXPECT_EQ(MemoryProfiler::Line("Total:", 3'000'000), "Total:\t2");
    EXPECT_EQ(MemoryProfiler::Line("M.Heap:", 1'048'575), "M.Heap:\t0");
    const SceneObject& readOut = Spawn("ui/debug/memory");
    EXPECT_EQ(readOut.GetScene(), &Scenes::Persistent()) << "kept from the moment it is made";
    Step();
    EXPECT_THAT("memory/Box", Covers(5, 595, 200, 120));
    EXPECT_THAT("memory/Total", Covers(10, 680, 200, 30));
    EXPECT_THAT("memory/Heap", Covers(10, 590, 200, 30));
    EXPECT_THAT(Testing::TextOf("memory/Total"), testing::StartsWith("Total:\t"));
    EXPECT_THAT(Testing::TextOf("memory/Heap"), testing::StartsWith("M.Heap:\t"));
    // Skips eight characters, the length of a label such as M.Heap: with its tab, because stoi
    // would throw on the letters.
    EXPECT_GT(std::stoi(Testing::TextOf("memory/Used").substr(8)), 0) << "the game holds some memory";
}

TEST_F(DebugToolsTest, AWatchedPlaceholderAdvertReportsTheRewardBeforeTheClose) {
    Show(R"(Advert: {RectTransform: Fill, RewardMockUI: {initOnStart: true, image: ./Picture,
                adsCompleteRewardMockEvent: completed, adsCloseRewardMockEvent: closed},
            EventListener#completed: {event: completed, response: {on: ., call: Text, arg: completed}},
            EventListener#closed: {event: closed, response: {on: ., call: Text, arg: closed}},
            ResponseProbe: {}, children: {Picture: {RectTransform: Fill}}})",
         "completed: {type: Event}\nclosed: {type: Event}");
    RewardMockUI& advert = The<RewardMockUI>("Advert");
    EXPECT_FALSE(Testing::CanTouch("Advert/Picture"));
    advert.OnShow();
    // FindWidget throws for a picture that is not showing, so not throwing proves that it is
    // there.
    EXPECT_NO_THROW(Testing::FindWidget("Advert/Picture"));
    // Completing raises both events, reward first; cancelling below raises the close alone.
    advert.OnComplete();
    EXPECT_EQ(TakeJournal(), "completed closed");
    advert.OnShow();
    advert.OnCancel();
    EXPECT_EQ(TakeJournal(), "closed");
    EXPECT_ANY_THROW(Testing::FindWidget("Advert/Picture"));
}

TEST_F(DebugToolsTest, ABannerAndAFullScreenPlaceholderShowUntilHiddenAndOnlyTheClosedOneTells) {
    // Both objects have a child named Picture, so the paths below carry the parent's name.
    Show(R"(Banner: {RectTransform: Fill, BannerMockUI: {initOnStart: true, image: ./Picture},
                children: {Picture: {RectTransform: Fill}}},
            Interstitial: {RectTransform: Fill, InterstitialMockUI: {initOnStart: true, image: ./Picture,
                adsCloseInterstitialMockEvent: closed},
            EventListener: {event: closed, response: {on: ., call: Text, arg: closed}},
            ResponseProbe: {}, children: {Picture: {RectTransform: Fill}}})",
         "closed: {type: Event}");
    BannerMockUI& banner = The<BannerMockUI>("Banner");
    InterstitialMockUI& interstitial = The<InterstitialMockUI>("Interstitial");
    EXPECT_FALSE(Testing::CanTouch("Banner/Picture") || Testing::CanTouch("Interstitial/Picture")) << "hidden at first";

    banner.OnShow();
    interstitial.OnShow();
    EXPECT_NO_THROW(Testing::FindWidget("Banner/Picture"));
    EXPECT_NO_THROW(Testing::FindWidget("Interstitial/Picture"));
    banner.OnHide();
    EXPECT_ANY_THROW(Testing::FindWidget("Banner/Picture"));
    EXPECT_EQ(TakeJournal(), "") << "a banner tells no one";
    interstitial.OnClose();
    EXPECT_ANY_THROW(Testing::FindWidget("Interstitial/Picture"));
    EXPECT_EQ(TakeJournal(), "closed");
}

TEST_F(DebugToolsTest, TheSphereOutlineFollowsTheObjectAndItsWidthButNotItsTurn) {
    Load(R"(
ball: {position: [1, 2, 3], rotation: [0, 90, 0], scale: [2, 5, 5],
       SphereCollider: {center: [0, 0, 1], radius: 1.5}, SphereColliderDrawer: {}}
bare: {SphereColliderDrawer: {color: [1, 0, 0, 1]}}
)");
    std::vector<DebugLine> drawn;
    // The handler fills a local vector by reference, so Clear must run before that vector goes out
    // of scope.
    Nestrel::OnDebugLine().Add(nullptr, [&](const DebugLine& line) { drawn.push_back(line); });
    Spawn<SphereColliderDrawer>("bare").OnDrawGizmos();
    EXPECT_TRUE(drawn.empty()) << "nothing to outline without a sphere";

    Spawn<SphereColliderDrawer>("ball").OnDrawGizmos();
    Nestrel::OnDebugLine().Clear();
    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(drawn.empty());
    for (const DebugLine& line : drawn) {
        // The centre is the position plus the unturned, unscaled offset: (1, 2, 3) + (0, 0, 1) =
        // (1, 2, 4). The radius takes the x scale: 1.5 * 2 = 3, not 1.5 * 5 = 7.5.
        EXPECT_NEAR(Distance(line.to, Vec3(1, 2, 4)), 3, 1e-4);
        // The ball sets no colour, so blue is the default.
        EXPECT_EQ(line.color, Color(0, 0, 1, 1));
    }
}

} // namespace
} // namespace Velmora
