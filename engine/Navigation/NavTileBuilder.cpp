/*
 * Builds one navigation tile from floor triangles, blockers and links. The floor is voxelised with
 * Recast, blockers are cut out, and the rest is shrunk by the clearance, then traced into contours
 * and polygons. Pack adds the links and turns it all into the block of data that Detour loads. The
 * grid extends beyond the tile by a border, so that geometry next door shapes the edges in the
 * same way for both neighbours.
 */
#include "engine/Navigation/NavTileBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace Engine {
namespace {

using namespace NavMeasures;

// Owns a Recast object and releases it with the matching Recast function, also on early returns.
template <class T>
using RecastPtr = std::unique_ptr<T, void (*)(T*)>;

// Each is a whole number of cells: the half only takes up the error of the division.
// NOLINTBEGIN(bugprone-incorrect-roundings)
constexpr int HeadroomCells = int(Headroom / CellHeight + 0.5f);
// 0.4 m at 0.1 m a voxel gives 4; without the added half, a quotient just under 4 would be cut to
// 3.
constexpr int StepCells = int(Step / CellHeight + 0.5f);
constexpr int BorderCells = int(TileBorder / Cell + 0.5f);
// NOLINTEND(bugprone-incorrect-roundings)
constexpr int SmallestIslandCells = 8;

/// Voxels round heights up. Sampling half a voxel off and shifting back afterwards keeps round heights exact.
constexpr float HeightBias = CellHeight / 2;

// Returns the open space above the floor, with only walkable spans kept. The floor must not be
// empty, since its first corner is read directly.
RecastPtr<rcCompactHeightfield> Voxelise(rcContext& context, glm::ivec2 tile, const std::vector<Vec3>& floor) {
    const auto [lowest, highest] = std::ranges::minmax(floor, {}, [](Vec3 corner) { return corner.y; });
    // The grid starts at a whole metre plus half a voxel. For a floor at height 0 that is -0.95,
    // so the floor lies 9.5 voxels up, rounds to 10 and comes out at 0.05; Pack takes the 0.05 off
    // again.
    const Vec3 min(float(tile.x) * Tile - TileBorder, std::floor(lowest.y) - 1 + HeightBias,
                   float(tile.y) * Tile - TileBorder);
    const Vec3 max(min.x + Tile + 2 * TileBorder, highest.y + Headroom, min.z + Tile + 2 * TileBorder);
    // 48 cells and a border of 5 on each side make 58, or 14.5 m.
    constexpr int Side = CellsPerTile + 2 * BorderCells;

    const int cornerCount = int(floor.size());
    std::vector<int> indices(floor.size());
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<unsigned char> areas(floor.size() / 3, RC_NULL_AREA);
    // Triangles that are too steep or face down keep the null area. They are still rasterised
    // below, so they can take away the headroom of a floor beneath them.
    rcMarkWalkableTriangles(&context, MaxSlopeDegrees, &floor[0].x, cornerCount, indices.data(), cornerCount / 3,
                            areas.data());

    const RecastPtr<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    RecastPtr<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    rcCreateHeightfield(&context, *solid, Side, Side, &min.x, &max.x, Cell, CellHeight);
    rcRasterizeTriangles(&context, &floor[0].x, areas.data(), cornerCount / 3, *solid, StepCells);
    rcFilterWalkableLowHeightSpans(&context, HeadroomCells, *solid);
    rcBuildCompactHeightfield(&context, HeadroomCells, StepCells, *solid, *open);
    return open;
}

// Clears the floor cells under the outline whose height lies in the given range. The range starts
// 0.9 m below the blocker, so a box hanging 0.5 m above a floor cuts it, while one at 1.5 m can be
// walked under.
void CutOut(rcContext& context, const NavBlocker& blocker, rcCompactHeightfield& open) {
    rcMarkConvexPolyArea(&context, &blocker.outline[0].x, int(blocker.outline.size()), blocker.bottom - Headroom / 2,
                         blocker.top, RC_NULL_AREA, open);
}

/// A tile's connections in the parallel arrays that Detour reads.
struct ConnectionArrays {
    std::vector<Vec3> ends;
    std::vector<float> radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas;
    std::vector<unsigned char> directions;

    explicit ConnectionArrays(const std::vector<NavConnection>& connections) {
        for (const NavConnection& connection : connections) {
            ends.insert(ends.end(), {connection.start, connection.end});
            // Detour joins an end of a link to a polygon within this distance, here 1 m.
            radii.push_back(2 * Clearance);
            // One bit for each area lets an area mask serve directly as Detour's include flags:
            // area 3 becomes 8.
            flags.push_back(static_cast<unsigned short>(1u << connection.area));
            areas.push_back(static_cast<unsigned char>(connection.area));
            directions.push_back(connection.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        }
    }
};

// Fills in Detour's parameters and lets it serialise the tile. The result is empty on failure;
// otherwise the caller owns it and must give it to a mesh or release it with dtFree.
std::span<unsigned char> Pack(glm::ivec2 tile, rcPolyMesh& polygons, rcPolyMeshDetail& detail,
                              const NavTileInput& input) {
    std::fill_n(polygons.areas, polygons.npolys, 0);
    // Flag 1 is the bit of area 0. Without a flag, no query filter would let the polygon through.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    // Recast lifts the detail mesh by one more voxel than the polygons.
    for (int i = 0; i < detail.nverts; ++i) detail.verts[3 * i + 1] -= HeightBias + CellHeight;

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;

    // The parameters only point into these arrays, so they have to live until dtCreateNavMeshData
    // has copied them.
    const ConnectionArrays connections(input.connections);
    params.offMeshConCount = int(input.connections.size());
    params.offMeshConVerts = connections.ends.empty() ? nullptr : &connections.ends[0].x;
    params.offMeshConRad = connections.radii.data();
    params.offMeshConFlags = connections.flags.data();
    params.offMeshConAreas = connections.areas.data();
    params.offMeshConDir = connections.directions.data();
    params.offMeshConUserID = input.connectionSources.data();

    params.tileX = tile.x;
    params.tileY = tile.y;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    // Polygon heights are counted in voxels from this corner, so lowering it shifts them all. The
    // detail vertices hold world heights, which is why they were shifted one by one.
    params.bmin[1] -= HeightBias;
    params.walkableHeight = Headroom;
    params.walkableRadius = Clearance;
    params.walkableClimb = Step;
    params.cs = Cell;
    params.ch = CellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    return {data, size_t(size)};
}

} // namespace

std::span<unsigned char> BuildNavTile(glm::ivec2 tile, const NavTileInput& input) {
    if (input.floor.empty()) return {};
    rcContext context(false);
    const auto open = Voxelise(context, tile, input.floor);
    if (open->spanCount == 0) return {};
    // Blockers are cut before the erosion below, so that the clearance is kept from them as well
    // as from ledges.
    for (const NavBlocker* blocker : input.blockers) CutOut(context, *blocker, *open);

    constexpr float OutlineErrorCells = 1.1f;
    const RecastPtr<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    const RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Each step reads what the one before it made, and the chain stops at the first that fails or
    // leaves nothing. The erosion takes 2 cells, or 0.5 m, off every edge. The border cells shape
    // the regions but are left out of the polygons.
    const bool built = rcErodeWalkableArea(&context, int(Clearance / Cell), *open) &&
                       rcBuildDistanceField(&context, *open) &&
                       rcBuildRegions(&context, *open, BorderCells, SmallestIslandCells, 400) &&
                       rcBuildContours(&context, *open, OutlineErrorCells, 0, *contours) && contours->nconts > 0 &&
                       rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) && polygons->npolys > 0 &&
                       rcBuildPolyMeshDetail(&context, *polygons, *open, 4 * Cell, CellHeight, *detail);
    return built ? Pack(tile, *polygons, *detail, input) : std::span<unsigned char>{};
}

} // namespace Engine
