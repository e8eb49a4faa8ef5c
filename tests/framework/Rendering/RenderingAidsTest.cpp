/*
 * Puts small scenes on the render fixture's stage, runs baking, animation, camera, fog, water and
 * quality components on them, and checks component values, baked data or screenshot pixels. Frames
 * have to be stepped between starting a bake and reading its product. In some tests colours stand
 * for data, vertex positions in one and surface normals in another. Both are packed from a signed
 * range into 0 to 1, so a check either unpacks them or compares with the packed value.
 */
#include "engine/Render/DrawQueue.h"
#include "engine/Render/Graphics.h"
#include "engine/Render/Lighting.h"
#include "framework/BakedSkinMesh/BakedAnimator.h"
#include "framework/BakedSkinMesh/Bakers.h"
#include "framework/Common/RenderingAids.h"
#include "framework/Events/Events.h"
#include "framework/GraphicsSettings/GraphicsController.h"
#include "framework/Shaders/WaterComponents.h"
#include "tests/engine/Render/RenderTest.h"

namespace {

using namespace Velmora;
using Testing::IsNear;

class RenderingAidsTest : public Testing::RenderTest {
protected:
    /// Bakes two figures; the second has the butterfly's wing beat, twice over, the second time as "once".
    BakedAnimationData& Bake() {
        SetStage(R"(
once: {base: scenery/butterflies/flap, loop: false}
baked: {type: BakedAnimationData}
studio:
  Model: scenery/butterflies/model
  AnimationToTexture:
    framesPerSecond: 30
    animDatas: [{target: ., clips: once}, {target: ., clips: [scenery/butterflies/flap, once], scale: 10, product: baked}]
player:
  MeshRenderer: {material: scenery/butterflies/wings}
  BakedAnimator: {bakedData: baked, meshRenderer: ., materials: scenery/butterflies/wings}
)");
        studio = Spawn("studio");
        studio->GetComponent<AnimationToTexture>()->Do();
        Step(40);
        return Get<BakedAnimationData>("baked");
    }

    Ref<SceneObject> studio;
};

TEST_F(RenderingAidsTest, BakedVerticesFollowTheSkinnedPose) {
    const BakedAnimationData& baked = Bake();
    const ClipData& flap = *baked.DefaultClip();
    // Three runs of the wing beat, nine frames each, share one texture: the first figure takes
    // rows 0 to 8, the second 9 to 17 and 18 to 26. With 27 rows in use the height is 32, the next
    // power of two.
    EXPECT_EQ(Vec2Int(flap.frameStart, flap.frameEnd), Vec2Int(9, 17));
    EXPECT_EQ(baked.GetClipData(1).frameStart, 18);
    const Picture& texels = baked.GetTexture().Pixels();
    EXPECT_EQ(texels.size.y, 32);

    Model& model = *studio->GetComponent<Model>();
    for (const int frame : {0, 3, 4}) {
        model.SetPose(Get<AnimationClip>("scenery/butterflies/flap"), frame / 30.0f);
        const MeshData skinned = model.BakeMesh();
        for (std::size_t index = 0; index < skinned.vertices.size(); ++index) {
            // uv2.x gives the vertex's column, and the frame, counted from the clip's first, gives
            // the row.
            const int column = RoundToInt(baked.GetMesh().Data().vertices[index].uv2.x * texels.size.x);
            const Vec3 texel = texels.At(column, flap.frameStart + frame).ToColor().ToVec4();
            // Texels hold positions packed around 0.5, so 0.5 means the origin and 1 means half
            // the magnitude. One step of an 8-bit channel is magnitude / 255, which is the
            // precision asked for; the skinned side is multiplied by the bake's scale of 10.
            ASSERT_THAT((texel - 0.5f) * baked.Magnitude(),
                        IsNear(skinned.vertices[index].position * 10.0f, baked.Magnitude() / 255));
        }
    }
}

TEST_F(RenderingAidsTest, ABakedClipIsDrawnBlendsAndHandsOverWhenItEnds) {
    Bake();
    // Takes the baked original off the stage, so that the wings in the screenshot are the
    // player's.
    studio->Destroy();
    BakedAnimator& player = Spawn<BakedAnimator>("player");
    player.Initialize();
    std::string heard;
    player.OnAnimationStartEvent.Add(nullptr, [&](const std::string& clip) { heard += "+" + clip; });
    player.OnAnimationEndEvent.Add(nullptr, [&](const std::string& clip) { heard += "-" + clip; });
    // The clip once does not loop, so at its end it hands over to flap; flap has no entry here and
    // starts itself again, which gives the order heard below.
    player.SetTransition({{"once", "flap"}});
    player.SetToxic(true);
    player.Play("once", 0.5f);
    Step();
    EXPECT_NEAR(player.GetComponent<MeshRenderer>()->Values().GetFloat("_OffsetYLerp"), 0.875f, 1e-3);
    const Color32 wing = Over(Testing::Screenshot(), 0.6f, 0.5f);
    EXPECT_GT(wing.g, wing.r + 40) << "ten times as wide as its own mesh, and tinted";
    Step(20);
    EXPECT_EQ(heard, "+once-once+flap-flap+flap");
}

TEST_F(RenderingAidsTest, AnAngryFigureSwapsItsWholeSetOfMaterials) {
    SetStage(R"(
baked: {type: BakedAnimationData}
calm: {type: Material}
red: {type: Material, values: {_Color: [1, 0, 0, 1]}}
glow: {type: Material, blend: Additive}
angry:
  MeshRenderer: {material: calm}
  BakedAnimator: {bakedData: baked, meshRenderer: ., materials: [calm], materialsAngry: [red, glow]}
plain:
  MeshRenderer: {material: calm}
  BakedAnimator: {bakedData: baked, meshRenderer: ., materials: [calm]}
)");
    using Set = std::vector<Ref<Material>>;
    const Set calm{&Get<Material>("calm")};
    const Set angry{&Get<Material>("red"), &Get<Material>("glow")};
    BakedAnimator& figure = Spawn<BakedAnimator>("angry");
    BakedAnimator& plain = Spawn<BakedAnimator>("plain");
    // Goes in, out and in again because the set changes length each time, from one material to two
    // and back; swapping just the first slot would leave glow behind.
    for (const bool isAngry : {true, false, true}) {
        figure.SetAngry(isAngry);
        plain.SetAngry(isAngry);
        EXPECT_EQ(figure.GetComponent<MeshRenderer>()->SharedMaterials(), isAngry ? angry : calm) << isAngry;
        EXPECT_EQ(plain.GetComponent<MeshRenderer>()->SharedMaterials(), calm) << "it has no angry set";
    }
}

TEST_F(RenderingAidsTest, ATurnIsBakedFromOnePoseToTheOther) {
    SetStage(R"(
turn:
  TransformToTexture:
    dataName: turn
    target: ./Figure
    targetTo: ./Goal
    from: ./From
    to: ./To
    clipFrom: scenery/butterflies/flap
    clipTo: scenery/butterflies/flap
    framesPerSecond: 30
    duration: 0.1
  children:
    Figure: {position: [2, 0, 1], rotation: [0, 30, 0], Model: scenery/butterflies/model}
    From: {}
    To: {}
    Goal: {}
)");
    const SceneObject& turn = Spawn("turn");
    TransformToTexture& baker = *turn.GetComponent<TransformToTexture>();
    const auto placeOf = [&](const char* child) -> Transform& {
        return turn.GetTransform().Find(child)->GetTransform();
    };
    baker.Pose();
    // Pose turns the figure's yaw of 30 into -30, read back as 330, moves it to the origin and
    // leaves the three markers with the same rotation.
    EXPECT_THAT(placeOf("Figure").EulerAngles(), IsNear(Vec3(0, 330, 0)));
    EXPECT_THAT(placeOf("Figure").Position(), IsNear(Vec3()));
    for (const char* marker : {"From", "To", "Goal"}) {
        EXPECT_THAT(placeOf(marker).EulerAngles(), IsNear(Vec3(0, 330, 0))) << marker;
    }

    // Pose has just given From and To the same rotation, so they are set apart here, before
    // sampling starts; otherwise nothing would turn.
    placeOf("From").SetRotation({});
    placeOf("To").SetRotation(Euler(0, 90, 0));
    const Ref output = New<TransformToTexture::Output>();
    // Sampling starts at row 5. At 30 frames a second, 0.1 s spans three steps and so four poses,
    // which fill rows 5 to 8.
    baker.StartRoutine(baker.Sample(output, 5));
    Step(5);
    ASSERT_EQ(output->clipDatas.size(), 1u);
    const ClipData& clip = output->clipDatas.front();
    EXPECT_EQ(std::tuple(clip.name, clip.frameStart, clip.frameEnd, clip.speed, clip.loop, clip.isDefault),
              std::tuple("turn", 5, 8, 1.0f, false, false));
    ASSERT_EQ(output->data.frames.size(), 4u);
    const std::vector<Vec3>& first = output->data.frames.front().vertices;
    const std::vector<Vec3>& last = output->data.frames.back().vertices;
    for (std::size_t index = 0; index < first.size(); ++index) {
        ASSERT_THAT(last[index], IsNear(Euler(0, 90, 0) * first[index])) << "vertex " << index;
    }
}

TEST_F(RenderingAidsTest, ASecondCameraDrawsTheNormalsForOthersToRead) {
    SetStage(R"(
eye: {base: camera, NormalsReplacementShader: {normalsShader: shaders/normals}}
cutout: {type: Material, shader: {text: "#tag RenderType TransparentCutout\n#include \"shaders/lit\""}}
)");
    camera->GetSceneObject().SetActive(false);
    Camera& eye = Spawn<Camera>("eye");
    eye.GetComponent<NormalsReplacementShader>()->Initialize();
    const Camera& normals = *eye.GetTransform().Find("Normals camera")->GetSceneObject().GetComponent<Camera>();
    const Texture* texture = ShaderGlobals().GetTexture("_CameraNormalsTexture");
    ASSERT_TRUE(texture);
    EXPECT_EQ(normals.targetTexture.Get(), texture);
    EXPECT_EQ(texture->Size(), Vec2Int(Side));
    EXPECT_EQ(normals.depth, eye.depth - 1);
    EXPECT_TRUE(normals.orthographic) << "it sees what its camera does";

    // A normal n is stored as n * 0.5 + 0.5: up (0, 1, 0) becomes (0.5, 1, 0.5) and right (1, 0,
    // 0) becomes (1, 0.5, 0.5), the two colours expected below.
    for (const auto& [x, normal] : {std::pair(-2.5f, Axis::Up), std::pair(2.5f, Axis::Right)}) {
        MeshData tile = Tile(Red)->Data();
        for (MeshVertex& vertex : tile.vertices) vertex.normal = normal;
        Place(New<Mesh>(tile), {x, 0, 0});
    }
    Place(Tile(Red), {0, 0, 0}).material = Get<Material>("cutout");
    // Spreads the normals texture over a square of its own size, so that its texels can be read
    // from the screenshot at world places.
    Graphics::OnOverlay().Add(nullptr, [&](DrawQueue& queue) {
        const std::span<QuadVertex> quad = queue.AddQuads({.texture = texture}, 1);
        const Vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int at = 0; at < 4; ++at)
            quad[at] = {{corners[at] * float{Side}, 0}, corners[at], Color32(255, 255, 255, 255)};
    });
    const Picture picture = Testing::Screenshot();
    EXPECT_THAT(Vec3(Over(picture, -2.5f, 0).ToColor().ToVec4()), IsNear(Vec3(0.5f, 1, 0.5f), 0.02f));
    EXPECT_THAT(Vec3(Over(picture, 2.5f, 0).ToColor().ToVec4()), IsNear(Vec3(1, 0.5f, 0.5f), 0.02f));
    EXPECT_EQ(Over(picture, 0, 0), Over(picture, 0, 3)) << "what its shader calls another kind of surface is left out";
}

TEST_F(RenderingAidsTest, FogObjectsGoOnTheLowestLevelAndComeBackAbove) {
    SetStage(R"(
mists:
  base: settings/graphics/fog
  FogController: {fogObjects: [./Near, ./Gone, ./Far]}
  children: {Near: {}, Gone: {}, Far: {}}
)");
    const SceneObject& mists = Spawn("mists");
    // Leaves a dead entry between two live ones; the controller has to pass over it and still
    // reach Far.
    mists.GetTransform().Find("Gone")->GetSceneObject().Destroy();
    Step();
    const auto shown = [&] {
        return std::array{mists.GetTransform().Find("Near")->GetSceneObject().ActiveSelf(),
                          mists.GetTransform().Find("Far")->GetSceneObject().ActiveSelf()};
    };
    auto& level = Get<IntegerVariable>("settings/graphics/level");
    for (const int chosen : {0, 1, 0, 2}) {
        level.SetValue(chosen);
        EXPECT_THAT(shown(), testing::Each(chosen > 0)) << "at level " << chosen;
    }
}

TEST_F(RenderingAidsTest, AFigureWithoutSizeBakesToTheOrigin) {
    SampledMeshData data;
    data.AddFrame({Vec3()});
    data.AddFrame({Vec3(), Vec3()});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Vertices length inconsistent 1 vs 2"));
    // The one point lies at the origin, so the magnitude is 0 and dividing by it would give no
    // number. The stored 0.5 still unpacks to the origin: (0.5 - 0.5) * 0 = 0.
    EXPECT_EQ(data.Normalized(), 0);
    EXPECT_EQ(data.frames.at(0).vertices[0], Vec3(0.5f));
}

TEST_F(RenderingAidsTest, AFloatRisesAndFallsByItsHeightFromItsOwnPhase) {
    SetStage("float: {position: [1, 0.5, 2], WaterBob: {height: 0.2, period: 2, initOnStart: true}}");
    // The draw has to be scripted before the spawn, as it sets the phase: 0.25 appears below as a
    // shift of 0.5. At a clock of 0.7 the phase is 2.4, its sine about 0.675, and the height 0.5 -
    // 0.135 = 0.365.
    EngineRandom().Script({0.25f});
    const Transform& place = Spawn("float").GetTransform();
    for (int step = 0; step < 3; ++step) {
        StepSeconds(0.7f);
        const float phase = (Time::Now() + 0.5f) * 2;
        EXPECT_THAT(place.Position(), IsNear(Vec3(1, 0.5f - std::sin(phase) * 0.2f, 2))) << "at " << Time::Now();
    }
}

TEST_F(RenderingAidsTest, APauseRunsTheShadersClockAndLeavesAWobbleSound) {
    SetStage("flask: {MeshRenderer: {}, Wobble: {initOnStart: true, wobbleSpeed: 0.5}, ShaderTimeUpdater: {}}");
    MeshRenderer& flask = Spawn<MeshRenderer>("flask");
    // With the scale at 0, _CustomTime runs on to 2 seconds; once the scale is back at 1 it is a
    // zero vector again.
    Time::SetScale(0);
    StepSeconds(2);
    EXPECT_THAT(Vec3(ShaderGlobals().GetVector("_CustomTime")), IsNear(Vec3(0.1f, 2, 1)));
    Time::SetScale(1);
    flask.GetTransform().SetPosition({-50, 0, 0});
    Step(2);
    // A NaN left behind by frames of no length would carry over into the wobble and fail this
    // comparison.
    EXPECT_NEAR(flask.Values().GetFloat("_WobbleX"), 0.03f, 0.002f);
    EXPECT_EQ(ShaderGlobals().GetVector("_CustomTime"), Vec4());
}

TEST_F(RenderingAidsTest, BatchingJoinsMeshesWhereTheyStand) {
    SetStage();
    auto& group = SceneObject::Create("Group").AddComponent<StaticBatchingGroup>();
    for (const float x : {-3.0f, 3.0f}) Place(Tile(Red), {x, 0, 0}).GetTransform().SetParent(&group.GetTransform());
    group.Batch();
    // One enabled renderer is left for both tiles, so red at -3 and at 3 shows that the joined
    // mesh kept their places.
    EXPECT_EQ(std::ranges::count(group.GetComponentsInChildren<MeshRenderer>(), true, &Component::Enabled), 1);
    const Picture picture = Testing::Screenshot();
    EXPECT_THAT((std::array{Over(picture, -3, 0), Over(picture, 3, 0)}), testing::Each(Testing::IsRed()));
}

TEST_F(RenderingAidsTest, QualityIsMeasuredOnceAndThenIsThePlayers) {
    EXPECT_EQ(GraphicsController::LevelFor(8, 8000, 1000), 2);
    EXPECT_EQ(GraphicsController::LevelFor(8, 6000, 2048), 1);
    // A first value of 3 gives the lowest level here, although the other two are the largest of
    // the three cases.
    EXPECT_EQ(GraphicsController::LevelFor(3, 16000, 4096), 0);
    EXPECT_EQ(DeviceQualityMap::FromJson(R"({"Low": ["a", "b"], "High": ["b"]})").LevelOf("a"), 0);
    for (const auto& [renderer, software] :
         {std::pair("llvmpipe (LLVM 15.0.6, 256 bits)", true), std::pair("Google SwiftShader", true),
          std::pair("Mali-G78", false), std::pair("Adreno (TM) 650", false), std::pair("", false)}) {
        EXPECT_EQ(Graphics::IsSoftwareRenderer(renderer), software) << renderer;
    }

    const auto start = [&] {
        Spawn("settings/graphics/controller");
        Step();
    };
    const auto& volume = Spawn<PostProcessVolume>("settings/graphics/bloom");
    // The first start measures the device and replaces this 2.
    Get<IntegerVariable>("settings/graphics/level").SetValue(2);
    start();
    EXPECT_EQ(Graphics::QualityLevel(), 0) << "with no device there is no graphics memory";
    EXPECT_FALSE(volume.bloom.active);
    Get<IntegerEvent>("settings/graphics/chosen").Raise(1);
    EXPECT_TRUE(volume.bloom.active);
    // Saved by hand before the restart. The second start must take the kept 1; measuring again
    // would give 0, as it did above.
    Get<IntegerVariable>("settings/graphics/level").Save(true);

    Restart();
    start();
    EXPECT_EQ(Graphics::QualityLevel(), 1);
}

} // namespace
