#pragma once

#include <array>
#include <vector>

#include "engine/Animation/ModelShape.h"

namespace Engine {

/// The triangles of one shape, around its own centre. Cross(b - a, c - a) points outward.
struct ShapeSurface {
    struct Corner {
        Vec3 position;
        Vec3 normal;
        float height = 0; ///< From 0 at the shape's bottom to 1 at its top.
    };

    std::vector<Corner> corners;
    std::vector<std::array<int, 3>> triangles;

    /// `seed` picks one of the ways in which a rough shape can be rough.
    static ShapeSurface Of(const ModelShape& shape, int seed);
};

/// About how far `point`, given around the shape's centre, is outside it; negative inside.
float DistanceToShape(const ModelShape& shape, Vec3 point);

} // namespace Engine
