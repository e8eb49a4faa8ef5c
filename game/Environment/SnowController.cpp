/*
 * Copies the snow settings of one component into the global shader values, which hold a single set
 * for the whole scene. OnEnable writes them through UpdateSnow, and a later change to a field has
 * no effect until UpdateSnow runs again. OnDisable puts back just the on/off switch; texture,
 * opacity, colour, range and tiling stay as last written.
 */
#include "game/Environment/SnowController.h"

#include "engine/Reflection/Describe.h"
#include "engine/Render/ShaderValues.h"
#include "engine/Render/Texture.h"

namespace Quorvane2::inline Environments {

ENGINE_TYPE(SnowController, Behaviour) {
    FIELD(useSnow);
    FIELD(snowTexture);
    FIELD(snowOpacity);
    FIELD(snowTiling);
    FIELD(color);
    FIELD(snowRange);
    FIELD(cacheSnowValue);
    METHOD(UpdateSnow);
}

namespace {

const ShaderProperty SnowTextureId{"_SnowTexture"};
const ShaderProperty SnowOpacityId{"_SnowOpacity"};
const ShaderProperty SnowColorId{"_SnowColor"};
const ShaderProperty SnowRangeId{"_SnowRange"};
const ShaderProperty SnowTilingId{"_SnowTiling"};
const ShaderProperty UseSnowId{"_UseSnow"};

} // namespace

void SnowController::UpdateSnow() {
    ShaderValues& globals = ShaderGlobals();
    globals.SetTexture(SnowTextureId, snowTexture);
    globals.SetFloat(SnowOpacityId, snowOpacity);
    globals.SetColor(SnowColorId, color);
    globals.SetVector(SnowRangeId, {snowRange, 0, 0});
    globals.SetFloat(SnowTilingId, snowTiling);
    globals.SetInt(UseSnowId, useSnow ? 1 : 0);
}

void SnowController::OnEnable() {
    // Has to read the switch before UpdateSnow overwrites it, or OnDisable would restore this
    // component's own value.
    if (cacheSnowValue) _useSnowValue = ShaderGlobals().GetInt(UseSnowId);
    UpdateSnow();
}

void SnowController::OnDisable() {
    if (cacheSnowValue) ShaderGlobals().SetInt(UseSnowId, _useSnowValue);
}

} // namespace Quorvane2::inline Environments
