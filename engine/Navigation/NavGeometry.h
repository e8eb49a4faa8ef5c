#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math/Vectors.h"

namespace Engine {

/// An upright prism that nobody may walk through, in world space. Agents keep their clearance from it.
struct NavBlocker {
    std::vector<Vec3> outline; ///< A convex polygon seen from above; its heights are ignored.
    float bottom = 0;
    float top = 0;

    static NavBlocker Box(Vec3 center, Vec3 size, Quat rotation);
    static NavBlocker Cylinder(Vec3 center, float radius, float height);
};

/// A shortcut between two points of the mesh that walking does not join.
struct NavConnection {
    Vec3 start;
    Vec3 end;
    bool bidirectional = true;
    int area = 0;
};

/// What one source (a level, an obstacle, a link) adds to the navigation mesh, in world space.
struct NavGeometry {
    std::vector<Vec3> floor; ///< Three corners a triangle; those that face up and are not too steep can be walked on.
    std::vector<NavBlocker> blockers;
    std::vector<NavConnection> connections;
};

/// Names a source that was added to the mesh; 0 names none.
using NavSourceId = std::uint32_t;

} // namespace Engine
