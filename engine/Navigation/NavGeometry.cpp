/*
 * Turns a rotated box or a round shape into the convex outline and height range that tile building
 * cuts out of the floor.
 */
#include "engine/Navigation/NavGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/Navigation/NavTileBuilder.h"

namespace Engine {
namespace {

/// A blocker only clears the cells whose centre it covers, so a thinner one could slip between them.
constexpr float ThinnestBlocker = 1.5f * NavMeasures::Cell;

} // namespace

NavBlocker NavBlocker::Box(Vec3 center, Vec3 size, Quat rotation) {
    // Each axis is at least 0.375 m, so a wall 0.1 m thick blocks as if it were 0.375 m; the
    // minimum applies to the height too.
    const Vec3 half = glm::max(glm::abs(size), ThinnestBlocker) * 0.5f;
    const Vec3 right = rotation * Vec3(half.x, 0, 0);
    const Vec3 forward = rotation * Vec3(0, 0, half.z);
    return {{center - right - forward, center - right + forward, center + right + forward, center + right - forward},
            center.y - half.y,
            center.y + half.y};
}

NavBlocker NavBlocker::Cylinder(Vec3 center, float radius, float height) {
    constexpr int Sides = 8;
    NavBlocker blocker{{}, center.y - height / 2, center.y + height / 2};
    // The corners lie on the circle, 45 degrees apart, so the sides run slightly inside it: at
    // radius 1 their middles are 0.92 from the centre.
    for (int side = 0; side < Sides; ++side) {
        const float angle = 2 * Pi * float(side) / Sides;
        blocker.outline.push_back(center +
                                  std::max(radius, ThinnestBlocker / 2) * Vec3(std::sin(angle), 0, std::cos(angle)));
    }
    return blocker;
}

} // namespace Engine
