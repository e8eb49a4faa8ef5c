#pragma once

#include <vector>

#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline GamePlay {

/// Finds the places in a room on which loot can land.
class DropPlaceholder : public BaseMono {
public:
    /// `count` random points of the navigation mesh around `pos`, or `pos` itself where there is no mesh.
    std::vector<Vec3> NewGetDropPosition(const Vec3& pos, int count) const;

    /// The `count` hand-placed points nearest to `pos`, the last repeated if need be. Empty when none is free.
    std::vector<Vec3> GetDropPosition(const Vec3& pos, int count, const std::vector<Vec3>& exceptPositions) const;

    const std::vector<Vec3>& Positions() const { return positions; }

private:
    DESCRIBED(DropPlaceholder);

    // Notes for whoever places the points; the game reads none of these four.
    Vec4 bound;
    Vec2 boundY;
    float radius = 1;
    bool debug = false;

    std::vector<Vec3> positions;
};

} // namespace Quorvane2::inline GamePlay
