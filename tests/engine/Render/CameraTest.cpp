/*
 * Tests how cameras map points, which one owns the screen, what a replacement shader draws, and
 * how the shadow frustum is fitted. The mapping and shadow tests are plain arithmetic on a spawned
 * camera; the others set up the shared stage of RenderTest.
 */
#include "engine/Render/CameraView.h"
#include "tests/engine/Render/RenderTest.h"

namespace Testing {
using namespace Engine;

class CameraTest : public RenderTest {};

TEST_F(CameraTest, ScreenPointsAndWorldPointsAgree) {
    Load("eye: {position: [0, 0, -10], Camera: {fieldOfView: 90, orthographicSize: 10}}");
    Camera& eye = Spawn<Camera>("eye");
    // At a distance of 10, a field of view of 90 sees 10 units up, just as an orthographic size of
    // 10 does. Both projections therefore share the same numbers: 36 pixels a unit, so x = 5 lies
    // 180 right of the centre at 640.
    for (const bool orthographic : {false, true}) {
        eye.orthographic = orthographic;
        EXPECT_THAT(eye.WorldToScreenPoint({5, 10, 0}), IsNear(Vec3(820, 720, 10), 0.01f));
        EXPECT_THAT(eye.ScreenToWorldPoint({820, 720, 10}), IsNear({5, 10, 0}));
        const Ray ray = eye.ScreenPointToRay({820, 720});
        EXPECT_THAT(ray.GetPoint(-ray.origin.z / ray.direction.z), IsNear({5, 10, 0}));
        EXPECT_LT(eye.WorldToScreenPoint({0, 0, -11}).z, 0);
    }
}

TEST_F(CameraTest, TheScreenShowsTheHighestCameraAndOfEqualsTheNewest) {
    SetStage();
    Camera& cutscene = Spawn<Camera>("camera");
    EXPECT_EQ(Camera::Main(), &cutscene);
    cutscene.depth = -1;
    // The spawned camera won while the depths were equal, being newer; a lower depth now loses it
    // the screen.
    EXPECT_EQ(Camera::Main(), camera.Get());
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &cutscene);
}

TEST_F(CameraTest, AReplacementShaderDrawsEverySolid) {
    SetStage();
    Place(Tile(Red), {});
    ShaderGlobals().SetColor("_Color", {0.5f, 1, 1});
    camera->replacementShader = Get<Shader>("shaders/unlit");
    EXPECT_EQ(Over(Screenshot(), 0, 0), Color32(110, 0, 0));
}

TEST_F(CameraTest, ShadowsDoNotCrawlAsTheCameraMoves) {
    Load("eye: {position: [0, 14, -12], rotation: [50, 0, 0], Camera: {}}");
    const Camera& eye = Spawn<Camera>("eye");
    const auto texelOfOrigin = [&] {
        // The matrix's last column is where the world's origin lands. Clip space is 2 wide and the
        // map 1024 texels, hence 512 texels a unit.
        return Vec2(FitShadows(eye, Normalized(Vec3(1, -2, 1)), 45, 1024).worldToClip[3]) * 512.0f;
    };
    const Vec2 before = texelOfOrigin();
    eye.GetTransform().SetPosition({1.2345f, 14, -11.321f});
    const Vec2 shift = texelOfOrigin() - before;
    EXPECT_GT(Length(shift), 1);
    // A shift by whole texels keeps shadow edges on the same texels. The check before makes sure
    // that the map moved at all.
    EXPECT_THAT(shift, IsNear(glm::round(shift), 0.02f));
}

} // namespace Testing
