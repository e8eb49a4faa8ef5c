#pragma once

#include "engine/Effects/EffectRenderer.h"

namespace Engine {

/// A ribbon through given points.
class LineRenderer : public EffectRenderer {
public:
    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(std::max(count, 0)); }

    /// Both throw for an index beyond the count.
    const Vec3& GetPosition(int index) const { return positions.at(index); }
    void SetPosition(int index, const Vec3& position) { positions.at(index) = position; }

    Bounds WorldBounds() const override { return BoundsOf(Ribbon()); }
    void Submit(DrawQueue& queue) override { SubmitRibbon(queue, Ribbon()); }

    float width = 0.1f;
    bool worldSpace = true; ///< Otherwise the points move with the object.

private:
    DESCRIBED(LineRenderer);

    std::vector<RibbonPoint> Ribbon() const;

    std::vector<Vec3> positions;
};

} // namespace Engine
