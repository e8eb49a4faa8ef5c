/*
 * Paints a texture's pixels when they are first asked for and keeps track of when they must be
 * painted anew. The painted flag carries that state: Pixels sets it, and Repainted or a handover
 * to the device clears it, so the next call of Pixels paints again. EditPixels and Repainted also
 * invalidate the ticket.
 */
#include "engine/Render/Texture.h"

#include <fmt/format.h>

#include <algorithm>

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
    // Edited pixels cannot come from Paint again, so they are copied and kept. Otherwise the
    // picture is moved out, and painted is cleared so that Pixels does not return the emptied one.
    if (edited || !Repaints()) return Pixels();
    Pixels();
    painted = false;
    return std::move(picture);
}

void Texture::Repainted() {
    ticket.Invalidate();
    painted = false;
    picture = {};
}

AlphaTexture::AlphaTexture(Vec2Int pictureSize, TextureFilter textureFilter)
    : Texture(textureFilter, TextureChannels::Alpha),
      size(pictureSize),
      alpha(static_cast<std::size_t>(pictureSize.x) * pictureSize.y) {}

std::span<std::uint8_t> AlphaTexture::EditAlpha() {
    // Drops the white picture made from the old alpha. A later change needs a new call, not a span
    // kept from before.
    Repainted();
    return alpha;
}

Picture AlphaTexture::Paint() const {
    Picture white(size);
    std::ranges::transform(alpha, white.pixels.begin(), [](std::uint8_t a) { return Color32(255, 255, 255, a); });
    return white;
}

void RenderTexture::Validate(Validation& check) const {
    check.Require(std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= Picture::MaxSide, "size",
                  fmt::format("must be from 1 to {}", Picture::MaxSide));
}

} // namespace Engine
