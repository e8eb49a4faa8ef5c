/*
 * Collects triangles into sections, one for each run of the same texture, material and blend.
 * `Use` opens a section, the adding methods write to the latest one, and `Submit` sends them to a
 * queue in order. Sections past `sectionCount` are spare: their vectors keep their memory until
 * `Use` takes them again.
 */
#include "engine/Canvas/Drawing/CanvasMesh.h"

#include "engine/Core/Service.h"

namespace Engine {
namespace {

// A type of its own gives this scratch list its own service, shared by all meshes and refilled for
// each section.
struct PlacedVertices : std::vector<QuadVertex> {};

} // namespace

void CanvasMesh::Clear() {
    for (Section& section : sections) {
        section.texture = nullptr;
        section.material = nullptr;
    }
    sectionCount = 0;
}

void CanvasMesh::Use(Texture* texture, Material* material, BlendMode blend) {
    // The count is tested first because `Current` calls `Use` when there is no section, and the
    // two would call each other without end.
    if (sectionCount > 0 && Current().Style() == QuadStyle{.texture = texture, .material = material, .blend = blend}) {
        return;
    }
    if (sectionCount == sections.size()) sections.emplace_back();
    Section& section = sections[sectionCount++];
    section.texture = texture;
    section.material = material;
    section.blend = blend;
    section.vertices.clear();
    section.indices.clear();
    // An inverted extent lets the first vertex set both corners.
    section.min = Vec2(Infinity);
    section.max = Vec2(-Infinity);
}

int CanvasMesh::AddVertex(Vec2 position, Color32 color, Vec2 uv, const Vec4& extra) {
    Section& section = Current();
    section.vertices.push_back({{position, 0}, uv, color, extra});
    section.min = glm::min(section.min, position);
    section.max = glm::max(section.max, position);
    return static_cast<int>(section.vertices.size()) - 1;
}

void CanvasMesh::AddTriangle(int a, int b, int c) {
    for (const int index : {a, b, c}) Current().indices.push_back(index);
}

void CanvasMesh::CloseQuad() {
    // With six vertices in the section, the last four are 2 to 5, giving triangles 2, 3, 4 and 2,
    // 4, 5.
    const int first = static_cast<int>(Current().vertices.size()) - 4;
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void CanvasMesh::AddQuad(const Rect& area, Color32 color, const Rect& uv, const Vec4& extra) {
    // The corners go round the edge, as `CloseQuad` needs; a zigzag order would fold the quad.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        AddVertex(area.Min() + area.Size() * corner, color, uv.Min() + uv.Size() * corner, extra);
    }
    CloseQuad();
}

void CanvasMesh::Submit(DrawQueue& queue, const Mat4& toWorld, const Color& tint, bool onTop) const {
    PlacedVertices& placed = Service<PlacedVertices>();
    for (const Section& section : Sections()) {
        if (section.indices.empty()) continue;
        placed.clear();
        AppendVertices(section, toWorld, tint, placed);
        QuadStyle style = section.Style();
        style.onTop = onTop;
        queue.AddTriangles(style, placed, section.indices);
    }
}

void CanvasMesh::AppendVertices(const Section& section, const Mat4& matrix, const Color& tint,
                                std::vector<QuadVertex>& placed) {
    const bool tinted = tint != Color::White();
    for (QuadVertex vertex : section.vertices) {
        // Points are flat, so the matrix's z column has nothing to add and is left out.
        vertex.position = matrix[3] + matrix[0] * vertex.position.x + matrix[1] * vertex.position.y;
        if (tinted) vertex.color = vertex.color.ToColor() * tint;
        placed.push_back(vertex);
    }
}

CanvasMesh::Section& CanvasMesh::Current() {
    if (sectionCount == 0) Use(nullptr, nullptr);
    return sections[sectionCount - 1];
}

} // namespace Engine
