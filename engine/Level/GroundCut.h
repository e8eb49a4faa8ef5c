#pragma once

#include <array>
#include <vector>

#include "engine/Level/LevelGrid.h"

namespace Engine {

/// A triangle that lies wholly on one surface. It faces up.
struct GroundPatch {
    const LevelSurface* surface = nullptr;
    std::array<Vec2, 3> corners;
};

/// A stretch of the outline between two surfaces. A wall hung from `from` to `to` faces the lower one.
struct GroundOutline {
    const LevelSurface* upper = nullptr;
    const LevelSurface* lower = nullptr;
    Vec2 from;
    Vec2 to;
    bool atJunction = false; ///< At one end a third surface joins in.
};

/// One chunk of a level, cut along the outlines between its surfaces. Neighbouring chunks meet without a gap.
struct GroundCut {
    std::vector<GroundPatch> patches;
    std::vector<GroundOutline> outlines;
};

GroundCut CutGround(const LevelGrid& grid, Vec2Int chunk);

} // namespace Engine
