#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/Render/Color32.h"

namespace Engine {

/// Pixels in memory, not premultiplied. As on the screen and in texture coordinates, row 0 is at the bottom.
struct Picture {
    /// The longest side of a texture that every device can hold.
    static constexpr int MaxSide = 4096;

    Vec2Int size;
    std::vector<Color32> pixels;

    Picture() = default;
    explicit Picture(Vec2Int pictureSize, Color32 fill = {0, 0, 0, 0});

    /// The `width` and `height` that an SVG states; 0 for one that it does not.
    static Vec2Int SvgSize(std::string_view svg);

    /// Draws an SVG at `scale` pixels to its unit. Throws when it cannot be read.
    static Picture FromSvg(std::string_view svg, float scale = 1);

    /// Reads a PNG or JPEG. Throws when it is neither.
    static Picture Decode(std::string_view bytes);

    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Color32& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;
};

} // namespace Engine
