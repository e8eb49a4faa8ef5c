/*
 * Checks grass from the culling of blades to the finished picture, and how single blades and
 * levels are set up. SowSquare lays out a known square, and the tests compare what is drawn with
 * what can be worked out from that list on the processor. Sowing only hands over the data: a reset
 * has to follow before the field is set up. Tests that read buffers or pixels back attach a device
 * first.
 */
#include "engine/Render/Graphics.h"
#include "game/Grass/GrassTools.h"
#include "tests/engine/Render/RenderTest.h"

namespace {

using namespace Quorvane2;
using testing::ElementsAre;

class GrassTest : public Testing::RenderTest {
protected:
    /// A blade on every metre of a square of 40, in cells of 10 around the origin.
    GrassRenderer& SowSquare(const std::string& more = "") {
        SetStage(R"(
field:
  GrassRenderer:
    instanceMaterial: {shader: shaders/grass}
    cullingComputeShader: {base: scenery/grass/culling, values: {_Margin: 0}}
)" + more);
        for (int index = 0; index < 40 * 40; ++index) {
            const int row = index / 40;
            // Puts a blade in the middle of each metre, from -19.5 to 19.5, so that none lies on
            // the border of a cell.
            const Vec3 place(static_cast<float>(index % 40) - 19.5f, 0, static_cast<float>(row) - 19.5f);
            blades.push_back({place, Axis::Up, Axis::Up, Vec2(1)});
        }
        GrassRenderer& field = Spawn<GrassRenderer>("field");
        EXPECT_FALSE(field.IsSetUp());
        field.SetGrassData(blades);
        return field;
    }

    std::vector<GrassData> blades;
};

TEST_F(GrassTest, TheKernelKeepsTheBladesThatTheProcessorWould) {
    GrassRenderer& field = SowSquare();
    Testing::AttachDevice();
    field.Reset();
    // The field moves after its buffers were made and the blades keep their own positions, so the
    // kernel has to add the offset; inView below adds the same 3.2.
    field.GetTransform().SetPosition({3.2f, 0, 0});
    camera->orthographic = false;
    for (const Vec3& eye : {Vec3(0, 12, -9), Vec3(17, 6, 4)}) {
        camera->GetTransform().SetPositionAndRotation(eye, Euler(50, 20, 0));
        Step();
        const auto inView = [&](const GrassData& blade) {
            const Vec4 clip = camera->WorldToClip() * Vec4(blade.position + Vec3(3.2f, 0, 0), 1);
            // Tests the sides of the view, not its depth. The stage sets _Margin to 0, so the
            // kernel has no slack and the counts can be equal.
            return std::max(std::abs(clip.x), std::abs(clip.y)) <= clip.w;
        };
        ASSERT_EQ(Graphics::IndirectDraws().size(), 1u);
        EXPECT_TRUE(Graphics::IndirectDraws().front().castShadows);
        const auto expected = std::ranges::count_if(blades, inView);
        // Guards against a view without grass, where two zeros would agree.
        EXPECT_GT(expected, 10);
        // The second number of indirect draw arguments is the instance count.
        EXPECT_EQ(Graphics::IndirectDraws().front().arguments->GetData<int>()[1], expected);
    }
}

TEST_F(GrassTest, EachRunOfVisibleCellsIsOneDispatchAndAStillCameraNone) {
    GrassRenderer& field = SowSquare();
    std::vector<Vec2> ranges;
    Graphics::OnDispatch().Add(nullptr, [&](const ComputeProgram& kernel, Vec2Int) {
        ranges.emplace_back(kernel.values.GetVector("_DispatchOffset"));
    });
    field.ResetFaster();
    Step(3);
    // There are 4 by 4 cells of 100 blades. The camera sees the middle four, numbers 5, 6, 9 and
    // 10: neighbours 5 and 6 join into 500 to 700, and 9 and 10 into 900 to 1100. Three frames
    // give just these two because the camera stands still.
    EXPECT_THAT(ranges, ElementsAre(Vec2(500, 700), Vec2(900, 1100)));
    EXPECT_EQ(camera->farClip, CameraSettings().farClip);

    field.ResetFaster();
    Step();
    EXPECT_EQ(ranges.size(), 4u) << "new buffers are culled into at once";
    camera->GetTransform().SetPosition({500, 10, 0});
    Step();
    EXPECT_TRUE(Graphics::IndirectDraws().empty());
}

TEST_F(GrassTest, WhereTheVertexStageReadsNoStorageTheSurvivorsAreLinedUpForIt) {
    GrassRenderer& field = SowSquare();
    Testing::AttachDevice();
    camera->orthographic = false;
    camera->GetTransform().SetPositionAndRotation({0, 12, -9}, Euler(50, 20, 0));
    Time::SetScale(0); // the same gust in both pictures
    const auto draw = [&] {
        field.Reset();
        Step();
        return std::pair(Graphics::IndirectDraws().at(0), Testing::Screenshot());
    };
    const auto [reading, read] = draw();
    EXPECT_FALSE(reading.instances);
    Graphics::DenyVertexStageStorage(true);
    const auto [lined, linedUp] = draw();
    ASSERT_TRUE(lined.instances);

    const int visible = lined.arguments->GetData<int>()[1];
    EXPECT_EQ(visible, reading.arguments->GetData<int>()[1]);
    std::vector<GrassData> survivors = lined.instances->GetData<GrassData>();
    // The buffer may be longer than the count, and entries past it are no survivors.
    survivors.resize(visible);
    EXPECT_TRUE(std::ranges::all_of(survivors, [&](const GrassData& blade) {
        return std::ranges::count(blades, blade.position, &GrassData::position) == 1;
    }));
    int differing = 0;
    for (std::size_t pixel = 0; pixel < read.pixels.size(); ++pixel) {
        differing += read.pixels[pixel] != linedUp.pixels[pixel];
    }
    // Two black pictures would match as well, so more than a tenth of the pixels must show
    // something.
    EXPECT_GT(std::ssize(read.pixels) - std::ranges::count(read.pixels, Black), std::ssize(read.pixels) / 10);
    EXPECT_LT(differing, std::ssize(read.pixels) / 200) << "the blades are drawn where they were";
}

TEST_F(GrassTest, OneBladeShowsWhereItStandsAndEveryFieldCanBeSetUpAgain) {
    GrassRenderer& sown = SowSquare(R"(
blade: {position: [1, 2, 3], scale: [0.5, 2, 1], MeshRenderer: {}, GrassSingle: {mr: ., data: {color: [1, 0, 0]}}}
tilted: {MeshRenderer: {}, GrassSingle: {mr: ., data: {normal: [0, 2, 1]}}}
)");
    const MeshRenderer& blade = Spawn<MeshRenderer>("blade");
    const MeshRenderer& tilted = Spawn<MeshRenderer>("tilted");
    Step();
    EXPECT_EQ(blade.Values().GetVector("_Position"), Vec4(1, 2, 3, 0));
    EXPECT_EQ(blade.Values().GetVector("_Normal"), Vec4(0, 1, 0, 0)) << "none given is up";
    EXPECT_EQ(blade.Values().GetVector("_Color"), Vec4(1, 0, 0, 0));
    // The first two parts of the scale are passed on, the third is not.
    EXPECT_EQ(blade.Values().GetVector("_Length"), Vec4(0.5f, 2, 0, 0));
    EXPECT_EQ(tilted.Values().GetVector("_Normal"), Vec4(0, 2, 1, 0)) << "as given, not normalised";

    ASSERT_FALSE(sown.IsSetUp());
    GrassRenderer& bare = SceneObject::Create("bare").AddComponent<GrassRenderer>();
    // Sets up the field that holds blades; the bare one has none and stays as it is.
    SceneObject::Create("system").AddComponent<GrassSystem>().ManualReset();
    EXPECT_TRUE(sown.IsSetUp());
    EXPECT_FALSE(bare.IsSetUp());

    SO_GrassToolSettings brush;
    brush.CreateNewLayers();
    EXPECT_EQ(brush.layerBlocking, std::vector<float>(8, 1));
    EXPECT_THAT(brush.layerFading, ElementsAre(true, false, false, false, false, false, false, false));
}

TEST_F(GrassTest, ALevelIsSownMoreThinlyOnLowerQuality) {
    SetStage("meadow: {base: levels/arena, children: {Grass: {base: scenery/grass}}}");
    const SceneObject& meadow = Spawn("meadow");
    const GrassRenderer& field = *meadow.GetComponentInChildren<GrassRenderer>();
    Step();
    const int lush = field.Count();
    meadow.GetComponentInChildren<GrassSower>()->SetQuality(0);
    // Bounds rather than an exact count: of 1000 blades, more than 200 and fewer than 500 would
    // have to remain.
    EXPECT_THAT(field.Count(), testing::AllOf(testing::Gt(lush / 5), testing::Lt(lush / 2)));
    EXPECT_TRUE(field.IsSetUp());
}

} // namespace
