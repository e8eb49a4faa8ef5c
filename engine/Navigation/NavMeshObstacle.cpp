/*
 * Supplies one blocker, a box or a cylinder, placed and scaled by its object.
 */
#include "engine/Navigation/NavMeshObstacle.h"

#include <algorithm>

#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_ENUM(NavMeshObstacleShape, Box, Cylinder);

ENGINE_TYPE(NavMeshObstacle, NavMeshSource) {
    FIELD(shape);
    FIELD(center);
    FIELD(size);
}

NavGeometry NavMeshObstacle::BuildGeometry() const {
    const Transform& transform = GetTransform();
    const Vec3 middle = transform.TransformPoint(center);
    // The absolute value keeps mirrored objects solid: a size of 1 at scale -2 gives 2. A cylinder
    // takes no rotation, so it stays upright when its object tilts.
    const Vec3 scaled = glm::abs(size * transform.LossyScale());
    return {.blockers = {shape == NavMeshObstacleShape::Box
                             ? NavBlocker::Box(middle, scaled, transform.Rotation())
                             : NavBlocker::Cylinder(middle, std::max(scaled.x, scaled.z) / 2, scaled.y)}};
}

} // namespace Engine
