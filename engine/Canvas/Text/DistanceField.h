#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// Turns a picture of coverage (0 outside, 255 inside, rows of `width`) into each pixel's distance
/// to the shape's edge, in pixels and positive inside.
std::vector<float> SignedDistances(std::span<const std::uint8_t> coverage, int width);

} // namespace Engine
