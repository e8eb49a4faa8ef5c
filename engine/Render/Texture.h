#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Content/Asset.h"
#include "engine/Render/GpuTicket.h"
#include "engine/Render/Picture.h"

namespace Engine {

enum class TextureFilter {
    Point,
    Linear,
    Mipmapped ///< For a picture that is also shown at less than half its size.
};

/// What of a picture the device keeps.
enum class TextureChannels {
    Rgba,
    Alpha ///< A quarter of the memory, for a picture of white whose alpha alone matters, such as letters.
};

/// A picture that shaders can read. They see it premultiplied by its alpha.
/// Code makes one with `New<Texture>(picture)`; an asset that describes a picture derives from it, and gives its pixels
/// in `Paint`.
class Texture : public Asset {
public:
    Texture() = default;
    explicit Texture(Picture source, TextureFilter textureFilter = TextureFilter::Linear,
                     TextureChannels kept = TextureChannels::Rgba)
        : filter(textureFilter), picture(std::move(source)), channels(kept), painted(true), edited(true) {}

    /// The size it is shown at when nothing stretches it: its pixels, or for a sprite its drawing's units.
    virtual Vec2Int Size() const { return Pixels().size; }

    const Picture& Pixels() const;

    /// The pixels, to change or to replace. All of them go to the device again when they are next drawn.
    Picture& EditPixels();

    /// The pixels, for the device to keep. A texture that can paint them again keeps no copy of its own.
    Picture PixelsForDevice() const;

    /// One byte a pixel, which the device takes in place of `PixelsForDevice`; empty for a texture that keeps colours.
    virtual std::span<const std::uint8_t> AlphaForDevice() const { return {}; }

    TextureFilter Filter() const { return filter; }
    /// With `Alpha`, shaders read white of the picture's alpha, whatever its colours.
    TextureChannels Channels() const { return channels; }
    bool Repeats() const { return repeats; }
    /// Frames without being drawn after which a texture that does not keep its device copy loses it.
    static constexpr int UnseenFrames = 30;

    /// Whether the device's copy stays while nothing draws it. One that does not is painted again when next drawn.
    bool KeepsOnDevice() const { return keepOnDevice; }
    const GpuTicket& Ticket() const { return ticket; }

protected:
    Texture(TextureFilter textureFilter, TextureChannels kept) : filter(textureFilter), channels(kept) {}

    /// For a texture whose `Paint` would now give other pixels: they are painted again when next asked for.
    void Repainted();

    /// Runs once, when the pixels are first needed.
    virtual Picture Paint() const { return {}; }

    /// Whether `Paint` gives the same pixels every time, and the size is known without them.
    virtual bool Repaints() const { return false; }

    TextureFilter filter = TextureFilter::Linear;
    bool keepOnDevice = true; ///< False for a large drawing that is seldom on screen.
    GpuTicket ticket;

private:
    DESCRIBED(Texture);

    bool repeats = false;
    mutable Picture picture;
    TextureChannels channels = TextureChannels::Rgba;
    mutable bool painted = false;
    bool edited = false;
};

/// A picture of white whose alpha alone matters, such as a page of letters, kept as one byte a pixel here as on the
/// device. It is changed through `EditAlpha`; `Pixels` gives a copy.
class AlphaTexture : public Texture {
public:
    explicit AlphaTexture(Vec2Int pictureSize, TextureFilter textureFilter = TextureFilter::Linear);

    Vec2Int Size() const override { return size; }

    /// Row 0 at the bottom. All of it goes to the device again when next drawn.
    std::span<std::uint8_t> EditAlpha();

    std::span<const std::uint8_t> AlphaForDevice() const override { return alpha; }

protected:
    /// White of each alpha, for code that reads the pixels back.
    Picture Paint() const override;
    bool Repaints() const override { return true; }

private:
    Vec2Int size;
    std::vector<std::uint8_t> alpha;
};

enum class ColorFormat { Rgba8, Rgb565, Rgb10A2 };
enum class DepthFormat { None, Depth16, Depth24, Depth24Stencil8 };

/// A texture that a camera or a compute program draws into. Its pixels are on the device only, and start clear.
class RenderTexture : public Texture {
public:
    static constexpr ColorFormat DefaultFormat = ColorFormat::Rgba8;

    RenderTexture() = default;
    explicit RenderTexture(Vec2Int textureSize, ColorFormat color = DefaultFormat,
                           DepthFormat depth = DepthFormat::Depth24)
        : size(textureSize), colorFormat(color), depthFormat(depth) {}

    Vec2Int Size() const override { return size; }
    ColorFormat GetColorFormat() const { return colorFormat; }
    DepthFormat GetDepthFormat() const { return depthFormat; }

    /// Discards what was drawn. The device's memory is freed along with the texture.
    void Release() { ticket.Invalidate(); }

    void Validate(Validation& check) const override;

private:
    DESCRIBED(RenderTexture);

    Vec2Int size{256, 256};
    ColorFormat colorFormat = DefaultFormat;
    DepthFormat depthFormat = DepthFormat::Depth24;
};

} // namespace Engine
