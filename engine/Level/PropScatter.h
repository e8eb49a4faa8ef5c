#pragma once

#include <vector>

#include "engine/Level/LevelGrid.h"

namespace Engine {

/// One prop where it stands, in the level's space.
struct PlacedProp {
    const PropRule* rule = nullptr;
    const Mesh* model = nullptr;
    Vec3 position;
    float yaw = 0;
    float scale = 1;
    float brightness = 1;

    float Height() const;
    float Radius() const; ///< Of its model, seen from above.
};

enum class PropChoice { All, Solid };

/// The props of the cells from `first` up to `end`. They are the same whenever, and with whatever others, they are
/// asked for.
std::vector<PlacedProp> PlaceProps(const LevelGrid& grid, Vec2Int first, Vec2Int end, PropChoice choice);

} // namespace Engine
