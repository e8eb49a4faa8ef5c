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
    static const ShaderProperty ParamId{"_FakePointLightParam"};
    static const ShaderProperty ColorId{"_FakePointLightColor"};
    static const ShaderProperty UnlitMultId{"_FakePointLightUnlitMult"};
    ShaderGlobals().SetVector(ParamId, {GetTransform().Position(), density});
    ShaderGlobals().SetColor(ColorId, color);
    ShaderGlobals().SetFloat(UnlitMultId, unlitMult);
}

} // namespace Quorvane2::inline Environments
