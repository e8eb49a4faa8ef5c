/*
 * Takes six planes from a projection matrix and tests boxes against them, with normals pointing
 * inwards.
 */
#include "engine/Render/Frustum.h"

#include <algorithm>

namespace Engine {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        const std::size_t pair = std::size_t(axis) * 2;
        // From -w <= x <= w in clip space: w + x and w - x are both at least 0 inside.
        planes[pair] = rows[3] + rows[axis];
        planes[pair + 1] = rows[3] - rows[axis];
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
