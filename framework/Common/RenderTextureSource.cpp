/*
 * Owns a render texture between enabling and disabling. Setup creates it and hands it to the
 * camera and the variable, and Clear takes it back from both before releasing it. A non-null
 * texture marks that there is something to undo.
 */
#include "framework/Common/RenderTextureSource.h"

#include "engine/Reflection/Describe.h"
#include "engine/Render/Screen.h"

namespace Velmora::inline Common {

ENGINE_TYPE(RenderTextureSource, BaseMono) {
    FIELD(camera).Required();
    FIELD(renderTextureVariable).Required();
    FIELD(size);
    FIELD(graphicsFormat);
    FIELD(depthFormat);
    FIELD(isFullScreen);
    FIELD(fullScreenOffset);
    METHOD(Setup);
    METHOD(Clear);
}

void RenderTextureSource::DoEnable() {
    BaseMono::DoEnable();
    Setup();
}

void RenderTextureSource::DoDisable() {
    BaseMono::DoDisable();
    Clear();
}

void RenderTextureSource::Setup() {
    // Gives up the texture of an earlier call first, so this can be called again while enabled,
    // for instance after the screen has changed size.
    Clear();
    rt = New<RenderTexture>(TextureSize(), graphicsFormat, depthFormat);
    camera->targetTexture = rt;
    renderTextureVariable->SetValue(rt);
}

void RenderTextureSource::Clear() {
    if (!rt) return;
    // The variable and the camera let go before the release, so neither is left with a released
    // texture.
    renderTextureVariable->SetValue(nullptr);
    if (camera) camera->targetTexture = nullptr;
    rt->Release();
    rt = nullptr;
}

void RenderTextureSource::Validate(Validation& check) const {
    check.Require(isFullScreen || (size.x > 0 && size.y > 0), "size", "must be above 0");
}

Vec2Int RenderTextureSource::TextureSize() const {
    if (!isFullScreen) return size;
    constexpr Vec2 Reference{1920, 1080};
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    // The larger shape keeps one reference side and stretches the other: a 2400 by 1080 screen
    // gives 2400 by 1080, a 1024 by 768 one gives 1920 by 1440. The offset is added after that, in
    // pixels.
    const Vec2 shaped = aspect > Reference.x / Reference.y ? Vec2(aspect * Reference.y, Reference.y)
                                                           : Vec2(Reference.x, Reference.x / aspect);
    return {RoundToInt(shaped.x + fullScreenOffset.x), RoundToInt(shaped.y + fullScreenOffset.y)};
}

} // namespace Velmora::inline Common
