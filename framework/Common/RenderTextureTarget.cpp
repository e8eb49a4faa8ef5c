/*
 * Passes each texture that the variable raises on to a raw image, and takes it away on disabling.
 * The base listener goes first in both cases.
 */
#include "framework/Common/RenderTextureTarget.h"

#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Texture.h"

namespace Velmora::inline Common {

ENGINE_TYPE(RenderTextureTarget, RenderTextureVariableListener) {
    FIELD(rawImage).Required();
}

void RenderTextureTarget::OnEventRaised(const Ref<RenderTexture>& texture) {
    RenderTextureVariableListener::OnEventRaised(texture);
    rawImage->SetEnabled(static_cast<bool>(texture));
    rawImage->SetTexture(texture.Get());
}

void RenderTextureTarget::DoDisable() {
    RenderTextureVariableListener::DoDisable();
    // Leaves the image's enabled state alone, since the next raised value sets it again.
    if (rawImage) rawImage->SetTexture(nullptr);
}

} // namespace Velmora::inline Common
