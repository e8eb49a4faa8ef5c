/*
 * Covers the helpers for rectangles, texts, scene fields and sampled animation. HSplit, VSplit and
 * Sample read an int and a float differently, so the type of the literal in a call picks the
 * behaviour.
 */
#include "engine/Reflection/Describe.h"
#include "framework/EditorUtils/RectExtensions.h"
#include "framework/EditorUtils/SampleAnim.h"
#include "framework/EditorUtils/SceneField.h"
#include "framework/EditorUtils/StringExtensions.h"
#include "tests/support/EngineTest.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

struct Doorway : Asset {
    SceneField leadsTo;
};

ENGINE_TYPE(Doorway, Asset) {
    FIELD(leadsTo);
}

class EditorUtilsTest : public Testing::EngineTest {};

TEST_F(EditorUtilsTest, RectanglesSplitAndGrow) {
    using namespace RectExtensions;
    const Rect rect{10, 20, 100, 40};
    // Each level takes 15 from the left and the right edge stays: 10 + 30 = 40, 100 - 30 = 70.
    EXPECT_EQ(Indented(rect, 2), (Rect{40, 20, 70, 40}));
    // The first amount lowers y and the fourth lowers x; the width grows by 2 + 4 and the height
    // by 1 + 3.
    EXPECT_EQ(Extended(rect, 1, 2, 3, 4), (Rect{6, 19, 106, 44}));
    EXPECT_THAT(HSplit(rect, 0.25f), ElementsAre(Rect{10, 20, 25, 40}, Rect{35, 20, 75, 40}));
    EXPECT_THAT(VSplit(rect, 0.25f), ElementsAre(Rect{10, 20, 100, 10}, Rect{10, 30, 100, 30}));
    EXPECT_THAT(HSplit(rect, 2), ElementsAre(Rect{10, 20, 50, 40}, Rect{60, 20, 50, 40}));
    EXPECT_THAT(VSplit(rect, 2), ElementsAre(Rect{10, 20, 100, 20}, Rect{10, 40, 100, 20}));
    EXPECT_EQ(MiddleTop(rect), Vec3(60, 60, 0));
}

TEST_F(EditorUtilsTest, TextsAreCutByCharacter) {
    using namespace StringExtensions;
    // The letter ç takes more than one byte in UTF-8, so counting bytes would cut too early.
    EXPECT_EQ(MaxLength("abçdef", 3), "abç");
    EXPECT_EQ(MaxLengthInverse("abcdéf", 3), "déf");
    EXPECT_EQ(MaxLength("abc", 10) + MaxLengthInverse("def", 10) + MaxLengthInverse("ghi", 0), "abcdef");
    EXPECT_TRUE(ContainsIgnoreCase("Bog Raider", "g rAID"));
    EXPECT_FALSE(ContainsIgnoreCase("Bog Raider", "raiders"));
}

TEST_F(EditorUtilsTest, ASceneFieldFindsItsPlaceInTheBuildList) {
    Load("type: Scene", "scenes/cellar.yaml");
    Load("door: {type: Doorway, leadsTo: scenes/cellar}");
    SceneField& field = Get<Doorway>("door").leadsTo;
    field.OnAssetSaving();
    EXPECT_EQ(field.Path(), "scenes/cellar");
    EXPECT_EQ(SceneField::GetNameFromIndex(field.BuildIndex()), "cellar");
    // An unknown name gives -1 rather than an error.
    EXPECT_EQ(SceneField::GetBuildIndexFromName("attic"), -1);
}

TEST_F(EditorUtilsTest, SampleAnimPosesByFrameOrByShare) {
    Load(R"(
rise: {type: AnimationClip, frames: 20, frameRate: 10, tracks: [{property: position, keys: [[0, [0, 1, 0]], [2, [0, 5, 0]]]}]}
statue: {SampleAnim: {clip: rise}}
)");
    auto& statue = Spawn<SampleAnim>("statue");
    const auto height = [&] { return statue.GetTransform().Position().y; };
    statue.Initialize();
    EXPECT_FLOAT_EQ(height(), 1);
    // Frame 5 at 10 per second is 0.5 s of 2 s: 1 + 4 * 0.25 = 2.
    statue.Sample(5);
    EXPECT_FLOAT_EQ(height(), 2);
    // Share 0.75 of 2 s is 1.5 s: 1 + 4 * 0.75 = 4.
    statue.Sample(0.75f);
    EXPECT_FLOAT_EQ(height(), 4);
}

} // namespace
} // namespace Velmora
