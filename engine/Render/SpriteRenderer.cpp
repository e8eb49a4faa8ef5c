/*
 * Draws a sprite as up to nine quads, so that its margins keep their size while the middle
 * stretches. `Submit` cuts the rectangle and the texture alike through `SliceAt`, then pairs the
 * cuts cell by cell.
 */
#include "engine/Render/SpriteRenderer.h"

#include <array>

#include "engine/Reflection/Describe.h"
#include "engine/Render/DrawQueue.h"
#include "engine/Render/Sprite.h"

namespace Engine {

ENGINE_TYPE(SpriteRenderer, Renderer) {
    type.Shorthand("sprite");
    FIELD(sprite);
    FIELD(color);
    FIELD(size);
    FIELD(pivot);
    FIELD(borderScale);
    FIELD(blend);
    FIELD(glow);
    FIELD(onTop);
}

namespace {

/// The four lines that cut a sprite into nine, along both axes, as fractions of its rectangle.
using SliceLines = std::array<Vec2, 4>;

// Margins of 0.2 on a width of 2 cut at 0, 0.1, 0.9 and 1. On a width of 0.1 the room becomes 0.4,
// and both inner cuts meet at 0.5.
SliceLines SliceAt(const Vec4& border, Vec2 size) {
    const Vec2 low(border.x, border.y);
    const Vec2 high(border.z, border.w);
    // Margins that do not fit share the room there is.
    const Vec2 room = glm::max(glm::max(glm::abs(size), low + high), TinyLength);
    return {Vec2(0), low / room, 1.0f - high / room, Vec2(1)};
}

} // namespace

Bounds SpriteRenderer::WorldBounds() const {
    // A pivot of 0 and a width of 2 put the centre at 1. A negative size mirrors the sprite, but
    // its extent must stay positive.
    return Bounds{{(0.5f - pivot) * size, 0}, {glm::abs(size), 0}}.Transformed(GetTransform().LocalToWorld());
}

void SpriteRenderer::Submit(DrawQueue& queue) {
    const Sprite* drawing = sprite.As<Sprite>();
    const Vec4 border = drawing ? drawing->Border() : Vec4();
    const SliceLines places = SliceAt(border * borderScale, size);
    const SliceLines uvs = SliceAt(border, drawing ? Vec2(drawing->Size()) : Vec2(1));
    const QuadStyle style{
        .texture = sprite.Get(), .material = material.Get(), .blend = blend, .glow = glow, .onTop = onTop};

    const auto corner = [&](int column, int row) {
        const Vec2 local = (Vec2(places[column].x, places[row].y) - pivot) * size;
        return QuadVertex{GetTransform().TransformPoint({local, 0}), {uvs[column].x, uvs[row].y}, color};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Without a border the cuts are 0, 0, 1, 1, so only the middle cell is left to draw.
            if (places[column].x >= places[column + 1].x || places[row].y >= places[row + 1].y) continue;
            const std::array quad{corner(column, row), corner(column, row + 1), corner(column + 1, row + 1),
                                  corner(column + 1, row)};
            std::ranges::copy(quad, queue.AddQuads(style, 1).begin());
        }
    }
}

} // namespace Engine
