#pragma once

#include "engine/Math/Color.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Utils::ColorExtensions {

/// Unlike `Color::Linear`, this converts alpha too.
inline Color ToLinear(const Color& color) {
    return color.Linear().WithAlpha(SrgbToLinear(color.a));
}

inline Vec3 ToVector3(const Color& color) {
    return {color.r, color.g, color.b};
}

} // namespace Quorvane2::inline Utils::ColorExtensions
