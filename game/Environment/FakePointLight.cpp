/*
 * Publishes the light's position, reach, colour and dimming to the global shader values on every
 * update, so a moved object or a changed multiplier shows without further calls.
 */
#include "game/Environment/FakePointLight.h"

#include "engine/Reflection/Describe.h"
#include "engine/Render/ShaderValues.h"

namespace Quorvane2::inline Environments {

ENGINE_TYPE(FakePointLight, Behaviour) {
    FIELD(density);
    FIELD(unlitMult);
    FIELD(color);
    METHOD(SetUnlitMult);
}

void FakePointLight::Update() {
    static const ShaderProperty paramId{"_FakePointLightParam"};
    static const ShaderProperty colorId{"_FakePointLightColor"};
    static const ShaderProperty unlitMultId{"_FakePointLightUnlitMult"};
    // The position fills the first three components and the density the fourth. A density of 0.25
    // reaches 4 metres.
    ShaderGlobals().SetVector(paramId, {GetTransform().Position(), density});
    ShaderGlobals().SetColor(colorId, color);
    ShaderGlobals().SetFloat(unlitMultId, unlitMult);
}

} // namespace Quorvane2::inline Environments
