/*
 * Builds an ellipse's mesh from `detail` segments: a fan from the centre, four fans from the
 * corners, or a ring of quads. BuildMesh picks the shape, and AddPoint places the rim points for
 * all three. The shapes name vertices by indices counted from 0, so the mesh must hold none
 * beforehand.
 */
#include "framework/UI/Layouts/CircleGraphic.h"

#include "engine/Reflection/Describe.h"

namespace Velmora::inline UI {

ENGINE_ENUM(CircleGraphic::Mode, FillInside, FillOutside, Edge);

ENGINE_TYPE(CircleGraphic, Graphic) {
    FIELD(detail);
    FIELD(mode);
    FIELD(edgeThickness);
    FIELD(uv);
}

void CircleGraphic::Validate(Validation& check) const {
    Graphic::Validate(check);
    check.Require(detail > 0, "detail", "must be above 0");
}

void CircleGraphic::BuildMesh(CanvasMesh& mesh) {
    // With 0 segments AddPoint would divide 0 by 0.
    if (detail <= 0) return;
    mesh.Use(nullptr, GetMaterial());
    switch (mode) {
    case Mode::FillInside: return FillInside(mesh);
    case Mode::FillOutside: return FillOutside(mesh);
    case Mode::Edge: return FillEdge(mesh);
    }
}

int CircleGraphic::AddPoint(CanvasMesh& mesh, int step, int steps, float inset) const {
    const Rect& area = GetRectTransform().LocalRect();
    const float angle = 2 * Pi * static_cast<float>(step) / static_cast<float>(steps);
    // The inset comes off both radii: 100 by 60 with an inset of 1 gives 49 and 29.
    const Vec2 radii = area.Size() / 2.0f - inset;
    return mesh.AddVertex(area.Center() + radii * Vec2(std::cos(angle), std::sin(angle)), GetColor(), uv);
}

void CircleGraphic::FillInside(CanvasMesh& mesh) const {
    mesh.AddVertex(GetRectTransform().LocalRect().Center(), GetColor(), uv);
    AddPoint(mesh, 0, detail);
    // The centre is vertex 0, so AddPoint returns step + 1 here. With 4 segments the rim is 1 to
    // 4, and the triangle after the loop joins 4 to 1.
    for (int step = 1; step < detail; ++step) mesh.AddTriangle(AddPoint(mesh, step, detail), step, 0);
    mesh.AddTriangle(1, detail, 0);
}

void CircleGraphic::FillOutside(CanvasMesh& mesh) const {
    const Vec2 min = GetRectTransform().LocalRect().Min();
    const Vec2 max = GetRectTransform().LocalRect().Max();
    for (const Vec2& corner : {max, Vec2(min.x, max.y), min, Vec2(max.x, min.y)})
        mesh.AddVertex(corner, GetColor(), uv);

    // Rounded up, so that each quarter ends where the ellipse touches a side and the fans leave no
    // gap: 10 segments become 4 times 3.
    const int perQuarter = (detail + 3) / 4;
    for (int corner = 0; corner < 4; ++corner) {
        AddPoint(mesh, corner, 4);
        for (int step = 1; step <= perQuarter; ++step) {
            const int point = AddPoint(mesh, corner * perQuarter + step, 4 * perQuarter);
            mesh.AddTriangle(corner, point - 1, point);
        }
    }
}

void CircleGraphic::FillEdge(CanvasMesh& mesh) const {
    for (int step = 0; step < detail; ++step) {
        AddPoint(mesh, step, detail);
        AddPoint(mesh, step, detail, edgeThickness);
    }
    for (int step = 1; step <= detail; ++step) {
        const int previous = 2 * (step - 1);
        // Outer points are even, inner ones odd. The remainder closes the ring: with 64 segments
        // the last quad joins 126 and 127 to 0 and 1.
        const int outer = 2 * (step % detail);
        mesh.AddTriangle(outer, previous, previous + 1);
        mesh.AddTriangle(outer, previous + 1, outer + 1);
    }
}

} // namespace Velmora::inline UI
