#include "engine/Render/Texture.h"

#include <fmt/format.h>

#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_ENUM(TextureFilter, Point, Linear, Mipmapped);
ENGINE_ENUM(ColorFormat, Rgba8, Rgb565, Rgb10A2);
ENGINE_ENUM(DepthFormat, None, Depth16, Depth24, Depth24Stencil8);

ENGINE_TYPE(Texture, Asset) {
    FIELD(filter);
    FIELD(repeats);
    FIELD(keepOnDevice);
}

ENGINE_TYPE(RenderTexture, Texture) {
    FIELD(size);
    FIELD(colorFormat);
    FIELD(depthFormat);
}

const Picture& Texture::Pixels() const {
    // Marked first, so that a picture that cannot be painted fails once and not in every frame.
    if (!std::exchange(painted, true)) picture = Paint();
    return picture;
}

Picture& Texture::EditPixels() {
    Pixels();
    edited = true;
    ticket.Invalidate();
    return picture;
}

Picture Texture::PixelsForDevice() const {
    if (edited || !Repaints()) return Pixels();
    Pixels();
    painted = false;
    return std::move(picture);
}

void RenderTexture::Validate(Validation& check) const {
    check.Require(std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= Picture::MaxSide, "size",
                  fmt::format("must be from 1 to {}", Picture::MaxSide));
}

} // namespace Engine
