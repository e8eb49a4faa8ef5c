/*
 * Keeps the recent positions of a moving object and turns them into a ribbon on request. Advance
 * drops expired points from the back of the queue and adds new ones at the front; Ribbon works out
 * width and age afresh from the clock.
 */
#include "engine/Effects/TrailRenderer.h"

#include "engine/Core/Time.h"
#include "engine/Effects/EffectsLoop.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(TrailRenderer, EffectRenderer) {
    FIELD(time).AtLeast(0);
    FIELD(width);
    METHOD(Clear);
}

void TrailRenderer::Validate(Validation& check) const {
    check.Require(time > 0, "time", "must be above 0");
}

void TrailRenderer::OnEnable() {
    EffectRenderer::OnEnable();
    Service<EffectsLoop>().trails.Add(*this);
}

void TrailRenderer::OnDisable() {
    Service<EffectsLoop>().trails.Remove(*this);
    Clear();
    EffectRenderer::OnDisable();
}

void TrailRenderer::Advance() {
    constexpr float ShortestStep = 0.05f;
    while (!points.empty() && Time::Now() - points.back().time > time) points.pop_back();
    const Vec3 position = GetTransform().Position();
    // An object at rest adds points only when none are left, so its trail shrinks to one.
    if (points.empty() || Distance(position, points.front().position) >= ShortestStep) {
        points.push_front({position, Time::Now()});
    }
}

std::vector<EffectRenderer::RibbonPoint> TrailRenderer::Ribbon() const {
    std::vector<RibbonPoint> ribbon;
    ribbon.reserve(points.size());
    for (const Point& point : points) {
        // At an age of 0.1 of 0.25 seconds, t is 0.4 and the width 0.6 of full.
        const float t = Clamp01((Time::Now() - point.time) / time);
        ribbon.push_back({point.position, width * (1 - t), t});
    }
    return ribbon;
}

} // namespace Engine
