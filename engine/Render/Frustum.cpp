#include "engine/Render/Frustum.h"

#include <algorithm>

namespace Engine {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box, const Vec3& sweep) const {
    const Vec3 extents = box.Extents();
    return std::ranges::none_of(planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        return Dot(normal, box.center) + Dot(glm::abs(normal), extents) + std::max(Dot(normal, sweep), 0.0f) + plane.w <
               0;
    });
}

} // namespace Engine
