/*
 * Turns the visible widgets' meshes into screen batches, then queues the batches in the order they
 * were opened. Each section is culled, matched to a batch and copied there, already moved and
 * tinted. Batches past `batchCount` are kept as spares for their memory.
 */
#include "engine/Canvas/Drawing/CanvasPainter.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Render/Screen.h"

namespace Engine {

void CanvasPainter::Paint(std::span<const WidgetList::Entry> widgets, DrawQueue& queue) {
    batchCount = 0;
    for (const WidgetList::Entry& entry : widgets) {
        Guarded(entry.widget, [&] {
            const CanvasMesh* mesh = entry.widget->Drawing();
            if (!mesh) return;
            // Depth means nothing on the screen: the order alone decides.
            Mat4 toScreen = entry.widget->GetTransform().LocalToWorld();
            toScreen[0].z = toScreen[1].z = toScreen[3].z = 0;
            for (const CanvasMesh::Section& section : mesh->Sections()) Add(section, toScreen, entry.state);
        });
    }
    for (const Batch& batch : std::span(batches).first(batchCount)) {
        queue.AddTriangles(batch.style, batch.vertices, batch.indices);
    }
}

void CanvasPainter::Add(const CanvasMesh::Section& section, const Mat4& toScreen, const WidgetState& state) {
    if (section.indices.empty()) return;
    const Rect window = state.clip.value_or(Rect::FromCorners({}, Screen::Size()));
    const Rect area = Intersection(Transformed(section.Extent(), toScreen), window);
    // A piece wholly outside its clip or the screen is dropped before it can open a batch.
    if (area.width <= 0 || area.height <= 0) return;

    QuadStyle style = section.Style();
    style.clip = state.clip;
    Batch& batch = BatchFor(style, area);
    batch.covered.push_back(area);
    // Indices are shifted by the vertices already in the batch, so they must go in before this
    // section's vertices: after 8 vertices, index 2 becomes 10.
    for (const std::uint32_t index : section.indices) batch.indices.push_back(index + batch.vertices.size());
    CanvasMesh::AppendVertices(section, toScreen, state.tint, batch.vertices);
}

CanvasPainter::Batch& CanvasPainter::BatchFor(const QuadStyle& style, const Rect& area) {
    // The walk goes from the newest batch back. A matching style is tested before overlap, since
    // within one batch later triangles still come later. Overlap with a batch of another style
    // ends the search, as joining anything older would put this piece beneath it.
    for (std::size_t index = batchCount; index-- > 0;) {
        Batch& batch = batches[index];
        if (batch.style == style) return batch;
        if (std::ranges::any_of(batch.covered, [&](const Rect& other) { return Overlap(area, other); })) break;
    }
    if (batchCount == batches.size()) batches.emplace_back();
    Batch& batch = batches[batchCount++];
    batch.style = style;
    batch.covered.clear();
    batch.vertices.clear();
    batch.indices.clear();
    return batch;
}

} // namespace Engine
