#pragma once

#include <span>
#include <vector>

#include "engine/Canvas/Drawing/CanvasMesh.h"
#include "engine/Canvas/WidgetList.h"

namespace Engine {

/// Draws widgets over the screen in few batches. A piece joins an earlier batch of its style whenever nothing drawn
/// in between touches it, so a grid of cells costs no more draws than one cell of each look.
class CanvasPainter {
public:
    void Paint(std::span<const WidgetList::Entry> widgets, DrawQueue& queue);

private:
    struct Batch {
        QuadStyle style;
        std::vector<Rect> covered;
        std::vector<QuadVertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    void Add(const CanvasMesh::Section& section, const Mat4& toScreen, const WidgetState& state);
    Batch& BatchFor(const QuadStyle& style, const Rect& area);

    std::vector<Batch> batches;
    std::size_t batchCount = 0;
};

} // namespace Engine
