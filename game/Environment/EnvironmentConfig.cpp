/*
 * Turns a level's fog and shadow settings into global shader values, which all configurations
 * share, so the last call wins. Apply shifts the stored bands to a position and writes them, while
 * UnApply moves them far out of the playing area. The shadow height is also kept in a service,
 * from which the static ShadowHeight reads it without needing a configuration.
 */
#include "game/Environment/EnvironmentConfig.h"

#include "engine/Core/Service.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Camera.h"

namespace Quorvane2::inline Environments {

ENGINE_TYPE(EnvironmentConfig, BaseSO) {
    FIELD(fogColor);
    FIELD(fogColor2);
    FIELD(heightFog);
    FIELD(leftFog);
    FIELD(rightFog);
    FIELD(forwardFog);
    FIELD(backFog);
    FIELD(ringColor);
    FIELD(fogRingRadius);
    FIELD(fogRingFade);
    FIELD(fogRingThickness);
    FIELD(shadowColor);
    FIELD(shadowHeight);
    METHOD(Apply, void);
    METHOD(Clear);
}

namespace {

const ShaderProperty FogColorId{"_FogColor"};
const ShaderProperty HeightFogId{"_HeightFog"};
const ShaderProperty LeftFogId{"_LeftFog"};
const ShaderProperty RightFogId{"_RightFog"};
const ShaderProperty ForwardFogId{"_ForwardFog"};
const ShaderProperty BackFogId{"_BackFog"};
const ShaderProperty CenterFogId{"_CenterFog"};
const ShaderProperty RadiusFogId{"_RadiusFog"};
const ShaderProperty RingColorId{"_RingColor"};
const ShaderProperty ShadowColorId{"_ShadowColor"};
const ShaderProperty ShadowHeightId{"_ShadowHeight"};

struct AppliedShadow {
    float height = 0;
};

// A band fills only the first two components of its shader vector; the other two are 0.
void SetFogBand(ShaderProperty band, Vec2 edges) {
    ShaderGlobals().SetVector(band, {edges, 0, 0});
}

} // namespace

float EnvironmentConfig::ShadowHeight() {
    return Service<AppliedShadow>().height;
}

void EnvironmentConfig::UnApply() {
    Service<AppliedShadow>().height = 0.005f;
    // The sides are solid only from 1000 units out and clear within 900. The height band has its
    // numbers the other way round, so its fog is solid at -1100 and has cleared by -1000.
    SetFogBand(HeightFogId, {-1000, -1100});
    SetFogBand(LeftFogId, {-1000, -900});
    SetFogBand(RightFogId, {1000, 900});
    SetFogBand(ForwardFogId, {1000, 900});
    SetFogBand(BackFogId, {-1000, -900});
    SetFogBand(RadiusFogId, {100000, 4});
}

void EnvironmentConfig::Apply(const Vec3& position, const Vec3& centerFog, float radiusFog, float fogColorInterpolate) {
    const Color color = Lerp(fogColor, fogColor2, fogColorInterpolate);
    ShaderValues& globals = ShaderGlobals();
    globals.SetColor(FogColorId, color.Linear());
    // The stored edges are relative to the position: a height band of -1 and -3 at y = 5 is
    // written as 4 and 2.
    SetFogBand(HeightFogId, heightFog + position.y);
    SetFogBand(LeftFogId, leftFog + position.x);
    SetFogBand(RightFogId, rightFog + position.x);
    SetFogBand(ForwardFogId, forwardFog + position.z);
    SetFogBand(BackFogId, backFog + position.z);
    globals.SetVector(CenterFogId, {centerFog + position.z, 0}); // all three move by z
    // The second number is the inner edge of the fade: a radius of 1000 with a fade of 4 gives
    // 996.
    globals.SetVector(RadiusFogId, {radiusFog, radiusFog - fogRingFade, fogRingThickness, 0});
    globals.SetColor(RingColorId, ringColor.Linear());
    Service<AppliedShadow>().height = shadowHeight;
    // The background takes the same blend as the fog, but without the linear conversion that the
    // shaders get. There may be no main camera.
    if (Camera* camera = Camera::Main()) camera->backgroundColor = color;
}

void EnvironmentConfig::Clear() {
    ShaderGlobals().SetColor(ShadowColorId, shadowColor.Linear());
    ShaderGlobals().SetFloat(ShadowHeightId, shadowHeight);
    // This changes neither of the two shader values just written, so the shadow stays as set while
    // the fog goes.
    UnApply();
}

} // namespace Quorvane2::inline Environments
