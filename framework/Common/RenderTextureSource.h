#pragma once

#include "engine/Render/Camera.h"
#include "framework/Core/BaseMono.h"
#include "framework/Variables/MediaVariables.h"

namespace Velmora::inline Common {

/// While it is enabled, has a camera draw into a texture of its own, and publishes that texture.
class RenderTextureSource : public BaseMono {
public:
    void DoEnable() override;
    void DoDisable() override;

    /// Makes a fresh texture, for the screen as it is now.
    void Setup();
    void Clear();

    void Validate(Validation& check) const override;

private:
    DESCRIBED(RenderTextureSource);

    Vec2Int TextureSize() const;

    Ref<Camera> camera;
    Ref<RenderTextureVariable> renderTextureVariable;
    Vec2Int size;
    ColorFormat graphicsFormat = ColorFormat::Rgba8;
    DepthFormat depthFormat = DepthFormat::Depth24;
    bool isFullScreen = false; ///< In place of `size`: 1920 by 1080, widened or heightened to the screen's shape.
    Vec2 fullScreenOffset;

    Ref<RenderTexture> rt;
};

} // namespace Velmora::inline Common
