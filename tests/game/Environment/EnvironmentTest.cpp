/*
 * Checks what the environment components write to the global shader values, which they all share.
 * A test spawns or fetches an object from the fixture's YAML, calls it or toggles it, and reads
 * the globals back by name. Fog and snow values are expected right after the call, while the point
 * light is given a step to publish its position.
 */
#include "engine/Render/Camera.h"
#include "game/Environment/EnvironmentConfig.h"
#include "game/Environment/FakePointLight.h"
#include "game/Environment/SnowController.h"
#include "tests/support/EngineTest.h"

namespace Testing {
using namespace Quorvane2;

class EnvironmentTest : public EngineTest {
protected:
    EnvironmentTest() {
        Load(R"(
marsh:
  type: EnvironmentConfig
  fogColor2: [0.5, 1, 0, 0.5]
  shadowColor: [0.5, 0, 0, 0.5]
  shadowHeight: 0.25
camera: {Camera: {}}
lamp: {position: [1, 2, 3], FakePointLight: {density: 0.5, color: [0.5, 0, 0, 1]}}
thaw: {SnowController: {}}
winter: {SnowController: {useSnow: true, snowRange: [0.2, 0.6]}}
cave: {SnowController: {cacheSnowValue: true}}
)");
    }

    static Vec4 Global(const char* name) { return ShaderGlobals().GetVector(name); }
};

TEST_F(EnvironmentTest, FogIsLaidOutAroundAPosition) {
    // The camera has to exist before Apply, which also sets its background colour.
    const Camera& camera = Spawn<Camera>("camera");
    EnvironmentConfig& marsh = Get<EnvironmentConfig>("marsh");
    marsh.Apply();
    // The second component lies 4 below the radius: 1000 gives 996 here, and 30 gives 26 below.
    EXPECT_EQ(Global("_RadiusFog"), Vec4(1000, 996, 0.2f, 0));

    marsh.Apply({5, 2, 7}, {1, 2, 3}, 30, 1.5f);
    // The fog colour reaches the shader in linear space with its alpha unchanged, whereas the
    // camera keeps the configured values. _ShadowColor still reads zero after Apply.
    const std::pair<const char*, Vec4> expected[] = {{"_HeightFog", {1, -1, 0, 0}},
                                                     {"_LeftFog", {-5, -3, 0, 0}},
                                                     {"_RightFog", {-5, -3, 0, 0}},
                                                     {"_ForwardFog", {-3, -1, 0, 0}},
                                                     {"_BackFog", {-3, -1, 0, 0}},
                                                     {"_CenterFog", {8, 9, 10, 0}},
                                                     {"_RadiusFog", {30, 26, 0.2f, 0}},
                                                     {"_FogColor", {SrgbToLinear(0.5f), SrgbToLinear(1), 0, 0.5f}},
                                                     {"_ShadowColor", {}}};
    for (const auto& [name, value] : expected) EXPECT_EQ(Global(name), value) << name;
    EXPECT_EQ(camera.backgroundColor, (Color{0.5f, 1, 0, 0.5f}));
    EXPECT_EQ(EnvironmentConfig::ShadowHeight(), 0.25f);
}

TEST_F(EnvironmentTest, ClearingWritesTheShadowAndPushesTheFogAway) {
    EnvironmentConfig& marsh = Get<EnvironmentConfig>("marsh");
    marsh.Apply({}, {}, 30, 1);
    marsh.Clear();
    EXPECT_EQ(Global("_ShadowColor"), Vec4(SrgbToLinear(0.5f), 0, 0, 0.5f));
    EXPECT_EQ(Global("_ShadowHeight").x, 0.25f);
    EXPECT_EQ(Global("_RightFog"), Vec4(1000, 900, 0, 0));
    EXPECT_EQ(Global("_RadiusFog"), Vec4(100000, 4, 0, 0));
    EXPECT_EQ(Global("_FogColor").w, 0.5f);
    // After Clear the static height drops to 0.005 although the shader global holds the configured
    // 0.25, so the two must not be taken for one value.
    EXPECT_EQ(EnvironmentConfig::ShadowHeight(), 0.005f);
}

TEST_F(EnvironmentTest, TheFakeLightFollowsItsObject) {
    FakePointLight& lamp = Spawn<FakePointLight>("lamp");
    Step();
    // Moving the lamp after its first step shows that the position is published again and not just
    // once at the start.
    lamp.GetTransform().SetPosition({4, 5, 6});
    Step();
    EXPECT_EQ(Global("_FakePointLightParam"), Vec4(4, 5, 6, 0.5f));
    // Unlike the fog colour, this one is passed on without conversion: 0.5 stays 0.5.
    EXPECT_EQ(Global("_FakePointLightColor"), Vec4(0.5f, 0, 0, 1));
    EXPECT_EQ(Global("_FakePointLightUnlitMult").x, 0.3f);
}

TEST_F(EnvironmentTest, OnlyAControllerThatCachedTheSnowPutsItBack) {
    Spawn("winter").SetActive(false);
    // The controller is already inactive here, so its snow has outlived it.
    EXPECT_EQ(Global("_UseSnow").x, 1);
    EXPECT_EQ(Global("_SnowRange"), Vec4(0.2f, 0.6f, 0, 0));

    SceneObject& cave = Spawn("cave");
    // The cave remembers the 1 left by winter and then writes its own 0.
    EXPECT_EQ(Global("_UseSnow").x, 0);
    Spawn("thaw");
    // Thaw has written 0 in the meantime, so the 1 that follows can only come from the value the
    // cave remembered.
    cave.SetActive(false);
    EXPECT_EQ(Global("_UseSnow").x, 1);
}

} // namespace Testing
