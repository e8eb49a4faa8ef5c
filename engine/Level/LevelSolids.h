#pragma once

#include <vector>

#include "engine/Navigation/NavGeometry.h"

namespace Engine {

class LevelGrid;

/// What a level is to the simulation, in its own space. Lists of points hold three corners a triangle.
struct LevelSolids {
    std::vector<Vec3> ground; ///< What a ray from above lands on: floors, bridges and water.
    std::vector<Vec3> walls;
    NavGeometry navigation;
};

LevelSolids BuildLevelSolids(const LevelGrid& grid);

} // namespace Engine
