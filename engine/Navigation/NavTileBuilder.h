#pragma once

#include <span>
#include <vector>

#include "engine/Navigation/NavGeometry.h"

namespace Engine {

/// The measures that the whole navigation mesh is built to, in metres.
namespace NavMeasures {
inline constexpr float Cell = 0.25f;
inline constexpr float CellHeight = 0.1f;
inline constexpr int CellsPerTile = 48;
inline constexpr float Tile = Cell * CellsPerTile;
inline constexpr float Clearance = 0.5f; ///< Kept between an agent's centre and walls, ledges and blockers.
inline constexpr float Headroom = 1.8f;
inline constexpr float Step = 0.4f;
inline constexpr float MaxSlopeDegrees = 50;
inline constexpr float TileBorder = Clearance + 3 * Cell; ///< How far beyond a tile geometry still shapes it.
} // namespace NavMeasures

/// Everything that lies on or next to one tile.
struct NavTileInput {
    std::vector<Vec3> floor;
    std::vector<const NavBlocker*> blockers;
    std::vector<NavConnection> connections;
    std::vector<NavSourceId> connectionSources; ///< One for each connection.
};

/// Voxelises one tile and returns it in Detour's format, allocated by Detour; empty when nothing is walkable.
std::span<unsigned char> BuildNavTile(glm::ivec2 tile, const NavTileInput& input);

} // namespace Engine
