/*
 * Builds the ribbon afresh from the stored points whenever bounds or drawing ask for it.
 */
#include "engine/Effects/LineRenderer.h"

#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(LineRenderer, EffectRenderer) {
    FIELD(positions);
    FIELD(width);
    FIELD(worldSpace);
}

std::vector<EffectRenderer::RibbonPoint> LineRenderer::Ribbon() const {
    std::vector<RibbonPoint> ribbon;
    ribbon.reserve(positions.size());
    for (const Vec3& position : positions) {
        // The ribbon's size so far is this point's index: the third of five gets 2 / 4 = 0.5.
        const float t = InverseLerp(0, PositionCount() - 1, ribbon.size());
        ribbon.push_back({worldSpace ? position : GetTransform().TransformPoint(position), width, t});
    }
    return ribbon;
}

} // namespace Engine
