#pragma once

#include "engine/Canvas/Widgets/Graphic.h"
#include "framework/Namespaces.h"

namespace Velmora::inline UI {

/// The ellipse that fits its rectangle: filled, cut out of the rectangle, or as a ring.
class CircleGraphic : public Graphic {
public:
    enum class Mode { FillInside, FillOutside, Edge };

    void Validate(Validation& check) const override;

protected:
    void BuildMesh(CanvasMesh& mesh) override;

private:
    DESCRIBED(CircleGraphic);

    void FillInside(CanvasMesh& mesh) const;
    void FillOutside(CanvasMesh& mesh) const;
    void FillEdge(CanvasMesh& mesh) const;

    /// Adds the point `step` of `steps` round the ellipse, `inset` nearer to the centre, and returns its index.
    int AddPoint(CanvasMesh& mesh, int step, int steps, float inset = 0) const;

    int detail = 64; ///< Segments of the whole ellipse.
    Mode mode = Mode::FillInside;
    float edgeThickness = 1;
    Vec2 uv{0}; ///< Of every vertex.
};

} // namespace Velmora::inline UI
