/*
 * Gives effects their shared colour ramp, quad style and ribbon drawing. `SubmitRibbon` turns a
 * row of points into joined quads that face the queue's camera, and `BoundsOf` gives a box around
 * the same points.
 */
#include "engine/Effects/EffectRenderer.h"

#include "engine/Reflection/Describe.h"
#include "engine/Render/Camera.h"
#include "engine/Render/DrawQueue.h"
#include "engine/Render/Texture.h"

namespace Engine {

ENGINE_TYPE(EffectRenderer, Renderer) {
    FIELD(texture);
    FIELD(blend);
    FIELD(glow);
    FIELD(colors);
}

Color EffectRenderer::ColorAt(float t) const {
    if (colors.empty()) return Color::White();
    const float place = Clamp01(t) * static_cast<float>(colors.size() - 1);
    const int index = ToInt(place);
    // The second index is capped for the end of the ramp: with three colours, `t` of 1 gives place
    // 2, and there is no colour 3.
    return Lerp(colors[index], colors[std::min<std::size_t>(index + 1, colors.size() - 1)], place - index);
}

QuadStyle EffectRenderer::Style() const {
    return {.texture = texture.Get(), .material = material.Get(), .blend = blend, .glow = glow};
}

void EffectRenderer::SubmitRibbon(DrawQueue& queue, std::span<const RibbonPoint> ribbon) const {
    // Signed, so that an empty ribbon gives -1 and returns below along with a single point.
    const int last = static_cast<int>(ribbon.size()) - 1;
    if (last < 1) return;
    const Vec3 eye = queue.GetCamera().GetTransform().Position();
    const std::span<QuadVertex> vertices = queue.AddQuads(Style(), last);
    for (int index = 0; index <= last; ++index) {
        const RibbonPoint& point = ribbon[index];
        // The direction runs between both neighbours, which smooths the bends; at the ends the
        // point itself stands in for the missing one.
        const Vec3 along = ribbon[std::min(index + 1, last)].position - ribbon[std::max(index - 1, 0)].position;
        const Vec3 side = Normalized(Cross(Normalized(along), point.position - eye)) * (point.width / 2);
        const QuadVertex left{point.position - side, {0, 1 - point.t}, ColorAt(point.t)};
        const QuadVertex right{point.position + side, {1, 1 - point.t}, left.color};
        const std::size_t quad = static_cast<std::size_t>(index) * 4;
        // Inner points are shared by two quads. Point 1 writes vertices 2 and 3, the end of the
        // first quad, then 4 and 5, the start of the second. The right comes before the left here
        // so that the corners go round the quad.
        if (index > 0) {
            vertices[quad - 2] = right;
            vertices[quad - 1] = left;
        }
        if (index < last) {
            vertices[quad] = left;
            vertices[quad + 1] = right;
        }
    }
}

Bounds EffectRenderer::BoundsOf(std::span<const RibbonPoint> ribbon) const {
    Bounds bounds{ribbon.empty() ? GetTransform().Position() : ribbon.front().position};
    for (const RibbonPoint& point : ribbon) bounds.Encapsulate(Bounds{point.position, Vec3(point.width)});
    return bounds;
}

} // namespace Engine
