#include "engine/Level/LevelSolids.h"

#include <algorithm>

#include "engine/Level/GroundCut.h"
#include "engine/Level/PropScatter.h"
#include "engine/Navigation/NavTileBuilder.h"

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

/// The outline round `points`, anticlockwise seen from above.
std::vector<Vec3> ConvexHull(std::vector<Vec3> points) {
    std::ranges::sort(points, {}, [](const Vec3& point) { return std::pair(point.x, point.z); });
    const auto turnsLeft = [](const Vec3& a, const Vec3& b, const Vec3& c) {
        return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x) > 1e-6f;
    };
    std::vector<Vec3> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const size_t base = hull.size();
        for (const Vec3& point : points) {
            while (hull.size() >= base + 2 && !turnsLeft(hull[hull.size() - 2], hull.back(), point)) hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

/// Whether a walker on the floor at `height` is stopped at `point`: by a wall, the water or a drop.
bool IsEdge(const LevelGrid& grid, Vec2 point, float height) {
    if (grid.EntryOf(grid.CellAt(point)).bridge) return false;
    const LevelSurface& surface = grid.SurfaceAt(point);
    return !surface.Is(GroundRole::Floor) || std::abs(grid.HeightAt(surface, point) - height) > NavMeasures::Step;
}

/// A solid prop that stands nearer to an edge than a walker is wide leaves a slot between them that narrows to
/// nothing, and a walker pushed along the edge wedges in it. The slot is filled, with sides that slant off the edge.
void CloseSlotToEdge(const LevelGrid& grid, const NavBlocker& blocker, float height, LevelSolids& solids) {
    constexpr int Directions = 16;
    constexpr float Probe = 0.1f;
    // A slot barely wider than a walker traps one as well as a narrower one.
    constexpr float Walker = 2 * NavMeasures::Clearance + 0.3f;
    constexpr float IntoTheEdge = 0.25f;
    Vec3 middle;
    for (const Vec3& corner : blocker.outline) middle += corner / float(blocker.outline.size());
    const auto reach = [&](const Vec3& way) {
        float most = 0;
        for (const Vec3& corner : blocker.outline) most = std::max(most, Dot(corner - middle, way));
        return most;
    };

    std::optional<std::pair<float, Vec3>> nearest; // the gap, and the way to it
    for (int direction = 0; direction < Directions; ++direction) {
        const float angle = 2 * Pi * float(direction) / Directions;
        const Vec3 way(std::sin(angle), 0, std::cos(angle));
        const float from = reach(way);
        for (float gap = 0; gap < Walker && (!nearest || gap < nearest->first); gap += Probe) {
            const Vec3 point = middle + way * (from + gap);
            if (!IsEdge(grid, {point.x, point.z}, height)) continue;
            nearest = {gap, way};
            break;
        }
    }
    if (!nearest) return;
    const auto [gap, way] = *nearest;
    const Vec3 side(way.z, 0, -way.x);
    const float halfWidth = std::max(reach(side), reach(-side)) + gap + IntoTheEdge;
    const Vec3 onEdge = middle + way * (reach(way) + gap + IntoTheEdge);
    std::vector<Vec3> corners = blocker.outline;
    corners.insert(corners.end(), {onEdge + side * halfWidth, onEdge - side * halfWidth});
    // Only the floor that the prop stands on: a storey above the edge keeps its own.
    solids.navigation.blockers.push_back({ConvexHull(std::move(corners)), height, height + NavMeasures::Step});
}

void AddSolidProp(const LevelGrid& grid, const PlacedProp& prop, LevelSolids& solids) {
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
    CloseSlotToEdge(grid, NavBlocker(blocker), prop.position.y, solids);
}

/// Where a bank runs on past a bridge's end, a walker who comes along it met the bridge's side square on and stopped
/// beside the end. A wedge of floor beside each end slants the bank onto the bridge.
void AddBridgeFlares(const LevelGrid& grid, Vec2Int cell, LevelSolids& solids) {
    constexpr float Flare = 1.5f;    ///< Metres along the bank and along the bridge.
    constexpr float OntoLand = 0.6f; ///< As far as the bridge reaches onto the land, whose outline is rounded.
    const auto isFloor = [&](Vec2Int at) { return grid.SurfaceOf(at).Is(GroundRole::Floor); };
    for (const Vec2Int& toLand : {Vec2Int(1, 0), Vec2Int(-1, 0), Vec2Int(0, 1), Vec2Int(0, -1)}) {
        if (!isFloor(cell + toLand)) continue;
        for (const Vec2Int& side : {Vec2Int(toLand.y, toLand.x), Vec2Int(-toLand.y, -toLand.x)}) {
            if (grid.IsWalkable(cell + side) || !isFloor(cell + toLand + side)) continue;
            const Vec2 corner = grid.CenterOf(cell) + Vec2(toLand + side) * (LevelGrid::CellSize / 2);
            const Vec2 land(toLand);
            const Vec2 out(side);
            Vec2 a = corner + land * OntoLand;
            Vec2 b = corner - land * Flare;
            Vec2 c = corner + land * OntoLand + out * (Flare + OntoLand);
            // Facing up, so that it counts as floor.
            if ((b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y) < 0) std::swap(b, c);
            solids.navigation.floor.insert(solids.navigation.floor.end(),
                                           {{a.x, 0, a.y}, {b.x, 0, b.y}, {c.x, 0, c.y}});
        }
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
    AddBridgeFlares(grid, cell, solids);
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
        for (const PlacedProp& prop : PlaceProps(grid, first, end, PropChoice::Solid)) AddSolidProp(grid, prop, solids);
        ForEachCell(first, end, [&](Vec2Int cell) {
            if (grid.EntryOf(cell).bridge) AddSolidBridge(grid, cell, solids);
        });
    }
    return solids;
}

} // namespace Engine
