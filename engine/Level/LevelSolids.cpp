#include "engine/Level/LevelSolids.h"

#include <algorithm>

#include "engine/Level/GroundCut.h"
#include "engine/Level/PropScatter.h"

namespace Engine {
namespace {

/// Walls are drawn low so that they hide nobody, but stop missiles up to this far above their top.
constexpr float UnseenWallHeight = 2;

void AddSolidQuad(std::vector<Vec3>& triangles, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

void AddSolidGround(const LevelGrid& grid, const GroundPatch& patch, LevelSolids& solids) {
    if (patch.surface->Is(GroundRole::Wall)) return;
    for (const Vec2& corner : patch.corners) {
        solids.ground.push_back(AtHeight(corner, grid.HeightAt(*patch.surface, corner)));
        if (patch.surface->Is(GroundRole::Floor)) solids.navigation.floor.push_back(solids.ground.back());
    }
}

void AddSolidWall(const GroundOutline& outline, LevelSolids& solids) {
    const int wallSides = outline.upper->Is(GroundRole::Wall) + outline.lower->Is(GroundRole::Wall);
    const float extra = wallSides == 1 ? UnseenWallHeight : 0;
    const auto top = [&](Vec2 point) { return AtHeight(point, outline.upper->HeightAt(point) + extra); };
    const auto foot = [&](Vec2 point) { return AtHeight(point, outline.lower->HeightAt(point)); };
    if (wallSides == 2 || top(outline.from).y - foot(outline.from).y < 0.3f) return;
    AddSolidQuad(solids.walls, top(outline.from), top(outline.to), foot(outline.to), foot(outline.from));
}

void AddSolidProp(const PlacedProp& prop, LevelSolids& solids) {
    const PropRule& rule = *prop.rule;
    const Vec3 middle = prop.position + Axis::Up * (prop.Height() / 2);
    const Vec3 size(rule.footprint.x * prop.scale, prop.Height(), rule.footprint.y * prop.scale);
    const NavBlocker& blocker = solids.navigation.blockers.emplace_back(
        rule.radius > 0 ? NavBlocker::Cylinder(middle, rule.radius * prop.scale, size.y)
                        : NavBlocker::Box(middle, size, Euler(0, prop.yaw, 0)));
    const Vec3 up = Axis::Up * (size.y / 2);
    for (size_t i = 0; i < blocker.outline.size(); ++i) {
        const Vec3& from = blocker.outline[i];
        const Vec3& to = blocker.outline[(i + 1) % blocker.outline.size()];
        AddSolidQuad(solids.walls, to + up, from + up, from - up, to - up);
    }
}

void AddSolidBridge(const LevelGrid& grid, Vec2Int cell, LevelSolids& solids) {
    // It reaches a little way onto the land, whose outline is rounded.
    const auto reach = [&](int x, int z) {
        return LevelGrid::CellSize / 2 + (grid.SurfaceOf(cell + Vec2Int(x, z)).Is(GroundRole::Floor) ? 0.6f : 0);
    };
    const Vec2 min = grid.CenterOf(cell) - Vec2(reach(-1, 0), reach(0, -1));
    const Vec2 max = grid.CenterOf(cell) + Vec2(reach(1, 0), reach(0, 1));
    for (std::vector<Vec3>* triangles : {&solids.ground, &solids.navigation.floor})
        AddSolidQuad(*triangles, {min.x, 0, min.y}, {min.x, 0, max.y}, {max.x, 0, max.y}, {max.x, 0, min.y});
}

} // namespace

LevelSolids BuildLevelSolids(const LevelGrid& grid) {
    LevelSolids solids;
    for (const Vec2Int& chunk : grid.ChunksNearFloors(2 * LevelGrid::CellSize)) {
        const GroundCut cut = CutGround(grid, chunk);
        for (const GroundPatch& patch : cut.patches) AddSolidGround(grid, patch, solids);
        for (const GroundOutline& outline : cut.outlines) AddSolidWall(outline, solids);

        const Vec2Int first = chunk * LevelGrid::ChunkCells;
        const Vec2Int end = first + LevelGrid::ChunkCells;
        for (const PlacedProp& prop : PlaceProps(grid, first, end, PropChoice::Solid)) AddSolidProp(prop, solids);
        ForEachCell(first, end, [&](Vec2Int cell) {
            if (grid.EntryOf(cell).bridge) AddSolidBridge(grid, cell, solids);
        });
    }
    return solids;
}

} // namespace Engine
