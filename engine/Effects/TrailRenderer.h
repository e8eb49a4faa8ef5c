#pragma once

#include <deque>

#include "engine/Effects/EffectRenderer.h"

namespace Engine {

/// A ribbon that tapers away behind its moving object.
class TrailRenderer : public EffectRenderer {
public:
    /// Forgets the way it came, so that a jump draws no streak.
    void Clear() { points.clear(); }
    int PositionCount() const { return static_cast<int>(points.size()); }

    Bounds WorldBounds() const override { return BoundsOf(Ribbon()); }
    void Submit(DrawQueue& queue) override { SubmitRibbon(queue, Ribbon()); }
    void Validate(Validation& check) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DESCRIBED(TrailRenderer);
    friend struct EffectsLoop;

    struct Point {
        Vec3 position;
        float time = 0;
    };

    void Advance();
    std::vector<RibbonPoint> Ribbon() const;

    float time = 0.25f; ///< Seconds that a point of it lasts.
    float width = 0.2f;

    std::deque<Point> points; ///< The newest first.
};

} // namespace Engine
