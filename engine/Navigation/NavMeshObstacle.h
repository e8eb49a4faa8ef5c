#pragma once

#include "engine/Navigation/NavMeshSource.h"

namespace Engine {

enum class NavMeshObstacleShape { Box, Cylinder };

/// Cuts a hole in the navigation mesh while it runs. Agents that stand there are moved to the nearest edge.
class NavMeshObstacle : public NavMeshSource {
protected:
    NavGeometry BuildGeometry() const override;

private:
    DESCRIBED(NavMeshObstacle);

    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
    Vec3 center;
    Vec3 size{1, 2, 1}; ///< A cylinder is as wide as the larger of x and z.
};

} // namespace Engine
