#include "framework/EditorUtils/RectExtensions.h"

#include "engine/Canvas/RectTransform.h"

namespace Velmora::inline EditorUtils {
namespace RectExtensions {
namespace {

/// `count` copies of `first`, each `step` on from the one before.
std::vector<Rect> Repeated(const Rect& first, Vec2 step, int count) {
    std::vector<Rect> parts;
    for (int index = 0; index < count; ++index) {
        const Vec2 corner = first.Min() + step * static_cast<float>(index);
        parts.push_back({corner.x, corner.y, first.width, first.height});
    }
    return parts;
}

} // namespace

Rect Indented(const Rect& rect, int indent) {
    constexpr float IndentWidth = 15;
    return Extended(rect, 0, 0, 0, -IndentWidth * static_cast<float>(indent));
}

Rect Extended(const Rect& rect, float top, float right, float bottom, float left) {
    return {rect.x - left, rect.y - top, rect.width + left + right, rect.height + top + bottom};
}

Rect Extended(const Rect& rect, float extends) {
    return Extended(rect, extends, extends, extends, extends);
}

std::array<Rect, 2> HSplit(const Rect& rect, float ratio) {
    return HFixedSplit(rect, rect.width * ratio);
}

std::array<Rect, 2> HFixedSplit(const Rect& rect, float width) {
    return {{{rect.x, rect.y, width, rect.height}, {rect.x + width, rect.y, rect.width - width, rect.height}}};
}

std::vector<Rect> HSplit(const Rect& rect, int count) {
    const float width = rect.width / static_cast<float>(count);
    return Repeated({rect.x, rect.y, width, rect.height}, {width, 0}, count);
}

std::array<Rect, 2> VSplit(const Rect& rect, float ratio) {
    const float height = rect.height * ratio;
    return {{{rect.x, rect.y, rect.width, height}, {rect.x, rect.y + height, rect.width, rect.height - height}}};
}

std::vector<Rect> VSplit(const Rect& rect, int count) {
    const float height = rect.height / static_cast<float>(count);
    return Repeated({rect.x, rect.y, rect.width, height}, {0, height}, count);
}

Vec3 MiddleTop(const Rect& rect) {
    return {rect.Center().x, rect.Max().y, 0};
}

Vec3 MiddleBottom(const Rect& rect) {
    return {rect.Center().x, rect.y, 0};
}

Vec3 Center(const RectTransform& transform) {
    return transform.TransformPoint(Vec3(transform.LocalRect().Center(), 0));
}

Vec3 MiddleTop(const RectTransform& transform) {
    return transform.TransformPoint(MiddleTop(transform.LocalRect()));
}

Vec3 MiddleBottom(const RectTransform& transform) {
    return transform.TransformPoint(MiddleBottom(transform.LocalRect()));
}

Vec3 Shifted(const Vec3& vector, float dx, float dy, float dz) {
    return vector + Vec3(dx, dy, dz);
}

} // namespace RectExtensions
} // namespace Velmora::inline EditorUtils
