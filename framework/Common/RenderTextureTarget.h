#pragma once

#include "framework/Variables/MediaVariables.h"

namespace Engine {
class RawImage;
}

namespace Velmora::inline Common {

/// Shows a variable's render texture in a raw image, which is switched off while there is none.
class RenderTextureTarget : public RenderTextureVariableListener {
public:
    void OnEventRaised(const Ref<RenderTexture>& texture) override;
    void DoDisable() override;

private:
    DESCRIBED(RenderTextureTarget);

    Ref<RawImage> rawImage;
};

} // namespace Velmora::inline Common
