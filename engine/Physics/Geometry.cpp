/*
 * Closest-point and bounds calculations for the collision shapes.
 */
#include "engine/Physics/Geometry.h"

#include <algorithm>

namespace Engine {
namespace {

Vec3 ClosestPointOnEdge(Vec3 from, Vec3 to, Vec3 point) {
    const Vec3 edge = to - from;
    const float squaredLength = Dot(edge, edge);
    // The clamp keeps the result between the two ends. An edge of no length would divide by zero,
    // so its start is returned.
    return squaredLength > 0 ? from + edge * std::clamp(Dot(point - from, edge) / squaredLength, 0.0f, 1.0f) : from;
}

} // namespace

Vec3 RoundedBox::WorldExtents() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each turned axis adds its absolute share to the bounds: a quarter turn about z swaps the x
    // and y extents. The skin is equally thick in all directions, so it is added unrotated.
    return glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z + skin;
}

Vec3 ClosestPointOnTriangle(const Triangle& triangle, Vec3 point) {
    const Vec3 normal = Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    const float squaredArea = Dot(normal, normal);
    std::optional<Vec3> onEdge;
    for (size_t i = 0; i < 3; ++i) {
        const Vec3& from = triangle[i];
        const Vec3& to = triangle[(i + 1) % 3];
        // A positive value puts the point on the inner side of this edge. A triangle without area
        // has a zero normal, so none of its edges pass, onEdge gets set, and the division by
        // squaredArea below isn't reached.
        if (Dot(Cross(to - from, point - from), normal) > 0) continue;
        const Vec3 candidate = ClosestPointOnEdge(from, to, point);
        if (!onEdge || Distance(candidate, point) < Distance(*onEdge, point)) onEdge = candidate;
    }
    // Inside all three edges, the answer is the point dropped straight onto the triangle's plane.
    return onEdge ? *onEdge : point - normal * (Dot(point - triangle[0], normal) / squaredArea);
}

} // namespace Engine
