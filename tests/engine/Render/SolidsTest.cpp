/*
 * Renders small scenes of flat tiles through an overhead camera and judges them by reading single
 * pixels back. Each test calls SetStage first, since that loads the stage and fills `camera`, then
 * places its tiles and takes a Screenshot of the scene as it stands. Over turns ground metres into
 * pixels, ten to the metre over a view from -5 to 5, so x 2.5 is column 75. A change to a
 * renderer, mesh or global shows only in a picture taken after it, and draw and program counts are
 * likewise read after a Screenshot.
 */
#include "engine/Render/Lighting.h"
#include "tests/engine/Render/RenderTest.h"

namespace Testing {
using namespace Engine;

class SolidsTest : public RenderTest {};

TEST_F(SolidsTest, NearerHidesFartherAtEveryQuality) {
    SetStage();
    // Green spans x 1 to 3 at height 1 and the next red tile x 2 to 4 on the ground, so at x 2.5
    // both lie under the pixel and only depth can decide for green.
    Place(Tile(Green), {2, 1, 3});
    Place(Tile(Red), {3, 0, 3});
    // A negative scale on one axis reverses the winding of the triangles, by which front and back
    // are told apart, so the renderer must allow for it. The half turn in the next line really
    // does show the back.
    Place(Tile(Red), {-3, 0, -3}).GetTransform().SetLocalScale({-1, 1, 1});
    Place(Tile(Red), {-3, 0, 3}).GetTransform().SetLocalEulerAngles({180, 0, 0});
    Lighting& light = *camera->GetComponent<Lighting>();
    light.shadowStrength = 0;

    for (const int level : {0, 1, 2}) {
        Graphics::SetQualityLevel(level);
        const Picture picture = Screenshot();
        EXPECT_THAT(Over(picture, 2.5f, 3), IsGreen());
        EXPECT_THAT(Over(picture, 3.5f, 3), IsRed());
        EXPECT_THAT(Over(picture, -3, -3), IsRed()) << "a mirrored mesh keeps its front";
        EXPECT_EQ(Over(picture, -3, 3), Black) << "a back face is not drawn";
    }
}

TEST_F(SolidsTest, EdgesAreSmoothedAboveTheLowestQuality) {
    SetStage();
    Place(Tile(Red), {0.05f, 0, 0});
    const Picture smooth = Screenshot();
    // The tile's right edge lies at 1 + 0.05 = 1.05, which is 60.5 pixels, halfway across a pixel.
    // Smoothing gives it about half the red of the middle; without smoothing it is wholly tile or
    // wholly background.
    EXPECT_NEAR(Over(smooth, 1.05f, 0).r, Over(smooth, 0, 0).r / 2.0, 10);

    Graphics::SetQualityLevel(0);
    const Picture hard = Screenshot();
    EXPECT_THAT(Over(hard, 1.05f, 0), testing::AnyOf(Black, Over(hard, 0, 0)));
}

TEST_F(SolidsTest, AShadowFallsAwayFromTheSunEvenFromOutOfView) {
    SetStage();
    Place(Tile(Grey), {}, 5);
    // The roof spans x -8 to -6, outside the view. With the sun at 45 degrees its height of 4
    // shifts the shadow by 4, so the shadow is centred on x -3, while the ground at z 3 stays lit.
    MeshRenderer& roof = Place(Tile(Red), {-7, 4, 0});
    const Picture shadowed = Screenshot();
    EXPECT_LT(Over(shadowed, -3, 0).r, Over(shadowed, -3, 3).r - 30);
    // The ground has equal red and blue, so more blue than red can only come from the light that
    // fills the shadow.
    EXPECT_GT(Over(shadowed, -3, 0).b, Over(shadowed, -3, 0).r) << "the sky makes it cool";

    roof.castShadows = false;
    EXPECT_EQ(Over(Screenshot(), -3, 0), Over(shadowed, -3, 3));
}

TEST_F(SolidsTest, CopiesShareDrawsAndWhatIsNotSeenCostsNone) {
    SetStage();
    const Ref<Mesh> tile = Tile(Red);
    Place(tile, {});
    Screenshot();
    // Taken after a Screenshot of one tile, as the base that the larger scene is measured against.
    const int drawsForOne = Graphics::Statistics().drawCalls;

    // All but one of the copies pile up at x -3. The last stands alone at x 3, so the red found
    // there shows that it was drawn along with the crowd.
    for (int index = 0; index < 400; ++index) Place(tile, {index < 399 ? -3 : 3, 0, 3}, 0.5f);
    Place(Tile(Green), {90, 0, 90});
    // This tile and the next hang above the red one at the centre, so either would turn that pixel
    // green if it were drawn.
    Place(Tile(Green), {0, 1, 0}).SetEnabled(false);
    Place(Tile(Green), {0, 1, 0}).GetSceneObject().SetLayer(3);
    camera->cullingMask = ~LayerMask::Of(3);
    const Picture picture = Screenshot();

    EXPECT_EQ(Graphics::Statistics().drawCalls, drawsForOne + 2) << "one more full block, in each of two passes";
    EXPECT_THAT(Over(picture, 3, 3), IsRed());
    EXPECT_THAT(Over(picture, 0, 0), IsRed());
}

TEST_F(SolidsTest, BonesMoveTheirVerticesAndAreOnlyAskedForInView) {
    // Stands in for an animated renderer: bone 0 stays put, bone 1 moves its vertices by 3 along
    // z, and `asked` counts how often the matrices are fetched.
    struct TwoBones : SkinnedMeshRenderer {
        std::span<const Mat4> BoneMatrices() override {
            ++asked;
            return bones;
        }
        std::array<Mat4, 2> bones{Mat4(), Compose({0, 0, 3}, {}, Vec3(1))};
        int asked = 0;
    };
    SetStage();
    MeshData data = Tile(Green)->Data();
    // The green square follows bone 1. The red one appended after it keeps the default bone, and
    // is expected to stay at the renderer's own place.
    for (MeshVertex& vertex : data.vertices) vertex.bone = 1;
    data.Append(Tile(Red)->Data());
    const Ref<Mesh> mesh = New<Mesh>(data);
    Place<TwoBones>(mesh, {-3, 0, 0});
    TwoBones& second = Place<TwoBones>(mesh, {3, 0, 0});
    second.bones[1] = Compose({0, 0, -3}, {}, Vec3(1));
    const TwoBones& unseen = Place<TwoBones>(mesh, {90, 0, 90});

    const Picture picture = Screenshot();
    EXPECT_THAT(Over(picture, -3, 3), IsGreen());
    EXPECT_THAT(Over(picture, 3, -3), IsGreen());
    EXPECT_THAT(Over(picture, 3, 0), IsRed());
    EXPECT_EQ(unseen.asked, 0);
    EXPECT_FALSE(unseen.IsVisible());
    EXPECT_TRUE(second.IsVisible());
    // The first corner (-1, 0, -1) moved by bone 1's -3 along z gives (-1, 0, -4). The renderer's
    // position at x 3 is not in it: baked vertices are in the mesh's own space.
    EXPECT_THAT(second.BakeMesh().vertices[0].position, IsNear({-1, 0, -4}));
}

TEST_F(SolidsTest, FlashDissolveAndGhostAffectOnlyTheirOwnRenderer) {
    SetStage();
    // One mesh serves all five renderers, so a value that leaked from one to another would show in
    // the plain tile at (-3, 3).
    const Ref<Mesh> tile = Tile(Red);
    Place(tile, {-3, 0, 3});
    Place(tile, {0, 0, 3}).Values().SetFloat("_GetHitEmissionRate", 1);
    Place(tile, {3, 0, 3}).Values().SetFloat("_CutOff", 1);
    Place(tile, {3, 0, -3}).Values().SetFloat("_GhostValue", 0);
    // At scale 2 this tile spans -5 to -1 both ways, which is the 40 by 40 pixels counted below.
    // Half dissolved, about 800 of the 1600 should be black.
    Place(tile, {-3, 0, -3}, 2).Values().SetFloat("_CutOff", 0.5f);
    const Picture picture = Screenshot();

    EXPECT_THAT(Over(picture, -3, 3), IsRed());
    EXPECT_GT(Over(picture, 0, 3).b, 150);
    EXPECT_EQ(Over(picture, 3, 3), Black);
    EXPECT_NEAR(Over(picture, 3, -3).r, 75, 30);
    int holes = 0;
    for (int pixel = 0; pixel < 40 * 40; ++pixel) holes += picture.At(pixel % 40, pixel / 40) == Black;
    EXPECT_NEAR(holes, 800, 400);
}

TEST_F(SolidsTest, AMaterialGivesItsTextureColourAndBlending) {
    SetStage(R"(
red: {type: Sprite, svg: '<svg width="4" height="4"><rect width="4" height="4" fill="#f00"/></svg>'}
painted: {type: Material, values: {_MainTex: red}}
beam: {type: Material, shader: shaders/unlit, blend: Additive, values: {_Color: [0, 0, 1, 0.5]}}
)");
    // The beam covers x 0 to 2 and the painted tile x -1 to 1, so x -0.5 shows paint alone and x
    // 0.5 both. Blue 1 at alpha 0.5 adds about 128 and leaves the red as it was.
    Place(Tile({255, 255, 255, 0}), {1, 1, 0}).material = Get<Material>("beam");
    Place(Tile({255, 255, 255, 0}), {}).material = Get<Material>("painted");
    const Picture picture = Screenshot();
    EXPECT_THAT(Over(picture, -0.5f, 0), IsRed());
    EXPECT_EQ(Over(picture, 0.5f, 0).r, Over(picture, -0.5f, 0).r);
    EXPECT_NEAR(Over(picture, 0.5f, 0).b, 128, 2);
}

TEST_F(SolidsTest, EachFurtherMaterialDrawsTheMeshOverAgain) {
    SetStage("beam: {type: Material, shader: shaders/unlit, blend: Additive, values: {_Color: [0, 0, 1, 0.5]}}");
    MeshRenderer& tile = Place(Tile(Grey), {});
    const Color32 plain = Over(Screenshot(), 0, 0);
    // The empty first entry keeps the default look, which is why `material` is null afterwards;
    // the beam is then drawn on top of it.
    tile.SetSharedMaterials(std::vector{Ref<Material>(), Ref(&Get<Material>("beam"))});
    EXPECT_FALSE(tile.material);
    const Color32 covered = Over(Screenshot(), 0, 0);
    EXPECT_EQ(covered.r, plain.r);
    EXPECT_GT(covered.b, plain.b + 50) << "the beam is added over the lit tile";

    // An empty list still leaves one empty entry, so the mesh goes on being drawn with the default
    // look.
    tile.SetSharedMaterials({});
    EXPECT_EQ(tile.SharedMaterials(), std::vector{Ref<Material>()});
    EXPECT_EQ(Over(Screenshot(), 0, 0), plain);
}

TEST_F(SolidsTest, OnlyWhatGlowsBlooms) {
    SetStage();
    Place(Tile({255, 255, 255, 255}), {-3, 0, 0});
    Place(Tile({255, 255, 255, 0}), {3, 0, 0});
    // z 1.05 is just past the tile's edge at 1, so light there can only have spread from the tile.
    EXPECT_EQ(Over(Screenshot(), -3, 1.05f), Black);

    camera->GetComponent<PostProcessVolume>()->bloom.active = true;
    const Picture picture = Screenshot();
    EXPECT_GT(Over(picture, -3, 1.05f).r, 30);
    EXPECT_EQ(Over(picture, 3, 1.05f), Black);
}

TEST_F(SolidsTest, FogAndSnowFollowTheGlobalValuesUnlessTheCameraIgnoresThem) {
    SetStage();
    for (const Vec3& corner : {Vec3(-4, 0, -4), {4, 0, 4}, {4, 0, -4}}) Place(Tile(Red), corner);
    ShaderGlobals().SetColor("_FogColor", {0, 1, 0});
    // The tile at x -4 is beyond the left fog's -3 and the one at z 4 beyond the forward fog's 3.
    // The tile at (4, -4) is beyond neither and stays red.
    ShaderGlobals().SetVector("_LeftFog", {-3, -1, 0, 0});
    ShaderGlobals().SetVector("_ForwardFog", {3, 1, 0, 0});
    const Picture foggy = Screenshot();
    EXPECT_THAT(Over(foggy, -4, -4), IsGreen());
    EXPECT_THAT(Over(foggy, 4, 4), IsGreen());
    EXPECT_THAT(Over(foggy, 4, -4), IsRed());

    // From this centre the point (4, -3.55) is exactly 10 away, the second value of _RadiusFog, so
    // it takes the ring's colour.
    ShaderGlobals().SetVector("_CenterFog", {4, 0, -13.55f, 0});
    ShaderGlobals().SetVector("_RadiusFog", {1000, 10, 0.2f, 0});
    ShaderGlobals().SetColor("_RingColor", {0, 1, 0});
    EXPECT_THAT(Over(Screenshot(), 4, -3.55f), IsGreen());

    ShaderGlobals().SetInt("_UseSnow", 1);
    ShaderGlobals().SetFloat("_SnowOpacity", 1);
    ShaderGlobals().SetColor("_SnowColor", Color::White());
    EXPECT_GT(Over(Screenshot(), 4, -4).b, 200);

    // The globals stay set, snow included, so red here shows that the camera's flag turns off
    // both.
    camera->fog = false;
    EXPECT_THAT(Over(Screenshot(), -4, -4), IsRed());
}

TEST_F(SolidsTest, AChangedMeshIsUploadedAgainAndABadOneRefused) {
    SetStage();
    const Ref<Mesh> mesh = Tile(Red);
    Place(mesh, {});
    Screenshot();
    mesh->SetData(Tile(Green)->Data());
    // Index 2 needs a third vertex and there are two. The refusal must leave the earlier data in
    // place, so the tile is still green afterwards.
    EXPECT_THROW(mesh->SetData({.vertices = {{}, {}}, .indices = {0, 1, 2}}), std::invalid_argument);
    EXPECT_THAT(Over(Screenshot(), 0, 0), IsGreen());
}

// What draws a level keeps its shape only on the device, and goes on being drawn, and new data is uploaded again.
TEST_F(SolidsTest, AShapeKeptOnTheDeviceOnlyIsStillDrawnAndCanBeReplaced) {
    SetStage();
    const Ref<Mesh> mesh = Tile(Red);
    mesh->KeepOnDeviceOnly();
    Place(mesh, {}).castShadows = false;
    EXPECT_THAT(Over(Screenshot(), 0, 0), IsRed());
    // The vertices are gone once the mesh has been drawn, but the index count and bounds still
    // answer, and the next picture is drawn without them.
    EXPECT_THAT(mesh->Data().vertices, testing::IsEmpty());
    EXPECT_EQ(mesh->IndexCount(), 6u);
    EXPECT_EQ(mesh->LocalBounds().size.x, 2);
    EXPECT_THAT(Over(Screenshot(), 0, 0), IsRed());

    mesh->SetData(Tile(Green)->Data());
    EXPECT_THAT(Over(Screenshot(), 0, 0), IsGreen());
}

TEST_F(SolidsTest, ABrokenShaderIsReportedOnceAndTheRestIsDrawn) {
    SetStage("broken: {type: Material, shader: {type: Shader, text: 'void main() { oops }'}}");
    MeshRenderer& broken = Place(Tile(Green), {3, 0, 0});
    broken.material = Get<Material>("broken");
    broken.castShadows = false;
    Place(Tile(Red), {});
    Screenshot();
    EXPECT_THAT(Over(Screenshot(), 0, 0), IsRed());

    // Unused programs are deleted; one that failed is not tried again.
    broken.SetEnabled(false);
    // Runs UnusedFrames + 1 frames without the broken tile, long enough for unused programs to go.
    // Drawing it again must not add a second report, since ElementsAre accepts exactly one.
    for (int frame = 0; frame <= Shader::UnusedFrames; ++frame) Screenshot();
    broken.SetEnabled(true);
    Screenshot();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("0:1(")));
}

// A scene left for another, as the camp is for a mission: what only it drew with goes once a frame has been drawn
// without it, what that frame drew stays, and the scene comes back with as many programs as it had, not with a second
// set.
TEST_F(SolidsTest, TheProgramsOfASceneLeftGoAtOnceAndComeBackOnceWithIt) {
    SetStage("again: {type: Material, shader: {type: Shader, file: shaders/lit.glsl}}");
    // The first picture makes the present scene the last frame, which decides what the drop keeps.
    // The second draws again, so that a program dropped by mistake would be linked anew and
    // counted.
    const auto drawnAlone = [] {
        Screenshot();
        Graphics::DropWhatTheLastFrameDidNotUse();
        Screenshot();
        return Graphics::Statistics().programs;
    };
    const auto visit = [&] {
        MeshRenderer& tile = Place(Tile(Red), {});
        tile.material = Get<Material>("again");
        EXPECT_THAT(Over(Screenshot(), 0, 0), IsRed());
        const int linked = Graphics::Statistics().programs;
        tile.GetSceneObject().Destroy();
        // The destroyed tile must be out of the scene before the next picture, or its programs
        // would count as used.
        Step();
        return linked;
    };
    const int stage = drawnAlone(); // also lets go of what earlier tests linked
    const int first = visit();
    EXPECT_GT(first, stage);
    EXPECT_EQ(drawnAlone(), stage);
    EXPECT_EQ(visit(), first);
}

} // namespace Testing
