#pragma once

#include <array>
#include <vector>

#include "engine/Math/Shapes.h"
#include "framework/Namespaces.h"

namespace Engine {
class RectTransform;
}

namespace Velmora::inline EditorUtils {

/// Rectangle arithmetic for laying out rows and columns.
namespace RectExtensions {

/// Moves the left edge in by 15 for each level.
Rect Indented(const Rect& rect, int indent);

/// `top` is the edge at `y`.
Rect Extended(const Rect& rect, float top, float right, float bottom, float left);
Rect Extended(const Rect& rect, float extends);

// Splits start at the rectangle's x or y. A ratio is the first part's share; a count gives equal parts.
std::array<Rect, 2> HSplit(const Rect& rect, float ratio);
std::array<Rect, 2> HFixedSplit(const Rect& rect, float width);
std::vector<Rect> HSplit(const Rect& rect, int count);
std::array<Rect, 2> VSplit(const Rect& rect, float ratio);
std::vector<Rect> VSplit(const Rect& rect, int count);

Vec3 MiddleTop(const Rect& rect);
Vec3 MiddleBottom(const Rect& rect);

/// These three are in the world.
Vec3 Center(const RectTransform& transform);
Vec3 MiddleTop(const RectTransform& transform);
Vec3 MiddleBottom(const RectTransform& transform);

Vec3 Shifted(const Vec3& vector, float dx, float dy, float dz);

} // namespace RectExtensions
} // namespace Velmora::inline EditorUtils
