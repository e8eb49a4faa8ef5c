#pragma once

#include <cstdint>

#include "engine/Math/Color.h"

namespace Engine {

/// A colour in four bytes, as vertices and texels hold it.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color32(const Color& color) : r(Pack(color.r)), g(Pack(color.g)), b(Pack(color.b)), a(Pack(color.a)) {}

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;

private:
    /// Rounds half up. Adding a half first would carry a fraction just below it over, where the sum rounds.
    static constexpr std::uint8_t Pack(float channel) {
        if (channel >= 1) return 255;
        if (!(channel > 0)) return 0;
        const float scaled = channel * 255;
        const auto whole = static_cast<std::uint8_t>(scaled);
        return scaled - static_cast<float>(whole) >= 0.5f ? static_cast<std::uint8_t>(whole + 1) : whole;
    }
};

} // namespace Engine
