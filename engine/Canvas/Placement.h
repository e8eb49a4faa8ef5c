#pragma once

#include <span>

#include "engine/Math/Shapes.h"

// The small values that place things on a canvas. Its units are the pixels of a 1280 by 720 screen, and y is up.
namespace Engine {

class ContentNode;
class ContentReader;

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Where that is in a rectangle, from (0, 0) at the bottom left to (1, 1).
Vec2 AlignmentPoint(Alignment alignment);

/// The part of its parent that a rectangle is tied to, in fractions. Where the two differ, it stretches with the
/// parent. Content writes an `Alignment`; `Fill`; `FillTop`, `FillMiddle`, `FillBottom`, `FillLeft`, `FillCenter` or
/// `FillRight` for a band; `[x, y]`; or `[minX, minY, maxX, maxY]`.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchors Fill() { return {Vec2(0), Vec2(1)}; }
    bool operator==(const Anchors&) const = default;
};

/// Content writes one number, `[horizontal, vertical]` or `[left, top, right, bottom]`.
struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inset(const Rect& rect) const {
        return Rect::FromCorners(rect.Min() + Vec2(left, bottom), rect.Max() - Vec2(right, top));
    }
};

void ReadContent(ContentReader& reader, const ContentNode& node, Anchors& anchors);
void ReadContent(ContentReader& reader, const ContentNode& node, Padding& padding);

/// Rectangles that only touch do not overlap.
inline bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Has no area when they do not overlap.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

/// How far `rect` must rise, at most `maxLift`, to cover none of `placed`. It stops at the first height that is clear.
float LiftClear(const Rect& rect, std::span<const Rect> placed, float maxLift);

/// The x and y of the box around `rect` after `matrix`.
Rect Transformed(const Rect& rect, const Mat4& matrix);

} // namespace Engine
