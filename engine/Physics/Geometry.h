#pragma once

#include <array>
#include <optional>

#include "engine/Math/Shapes.h"

namespace Engine {

/// A box with a skin of even thickness, in world space. With no extents it is a sphere, with one a capsule, and with
/// no skin a plain box.
struct RoundedBox {
    Vec3 center;
    Quat rotation;
    Vec3 extents;
    float skin = 0;

    /// The nearest point of the box without its skin.
    Vec3 ClosestCorePoint(Vec3 point) const {
        return center + rotation * glm::clamp(glm::conjugate(rotation) * (point - center), -extents, extents);
    }
    /// Half the size of its axis-aligned bounds.
    Vec3 WorldExtents() const;
};

using Triangle = std::array<Vec3, 3>;

Vec3 ClosestPointOnTriangle(const Triangle& triangle, Vec3 point);

/// A sphere moved along a line; a ray when its radius is 0.
struct Sweep {
    Vec3 origin;
    Vec3 direction; ///< Of unit length.
    float radius = 0;
    float length = 0;

    Vec3 At(float distance) const { return origin + direction * distance; }
    Bounds WorldBounds() const { return {At(length / 2), glm::abs(direction) * length + 2 * radius}; }
};

struct SweepHit {
    float distance = 0;
    Vec3 point;
    Vec3 normal;
};

/// Sweeps against any convex shape, given as its closest-point function and a skin around that. A shape that the
/// sphere already touches at its start is never hit.
template <class ClosestPoint>
std::optional<SweepHit> SweepConvex(const Sweep& sweep, float skin, ClosestPoint closestPoint) {
    constexpr float Touching = 1e-3f;
    constexpr int MaxSteps = 24;
    float travelled = 0;
    for (int step = 0; step < MaxSteps; ++step) {
        const Vec3 center = sweep.At(travelled);
        const Vec3 closest = closestPoint(center);
        const float distance = Distance(center, closest);
        const float gap = distance - skin - sweep.radius;
        if (step == 0 && !(gap >= Touching)) return std::nullopt;
        const Vec3 normal = (center - closest) / distance;
        if (gap < Touching) return SweepHit{travelled, closest + normal * skin, normal};

        // The whole shape lies behind the plane through its closest point, so the sphere can go as far as that plane.
        // Stopping just short of it leaves a ray a direction to take its normal from.
        const float approach = -Dot(normal, sweep.direction);
        if (!(approach > 0)) return std::nullopt;
        travelled += (gap - Touching / 2) / approach;
        if (travelled > sweep.length) return std::nullopt;
    }
    return std::nullopt;
}

} // namespace Engine
