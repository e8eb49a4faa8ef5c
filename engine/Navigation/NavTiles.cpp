/*
 * Keeps the geometry of each source, split by tile, and the Detour mesh built from it. Add and
 * Remove only change the sources and mark tiles as stale; the mesh changes when RebuildStale runs.
 * Queries then find the nearest point, a route of polygons and the corners along it. Routes and
 * corners are views of two shared buffers, so the next query of the same kind overwrites them.
 */
#include "engine/Navigation/NavTiles.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Navigation/NavTileBuilder.h"

namespace Engine {
namespace {

// Detour packs tile, polygon and a salt into one reference. With 32-bit references, 4096 tiles
// take 12 bits and 1024 polygons 10, which leaves the 10 that Detour demands for the salt;
// doubling either limit makes init fail.
constexpr int MaxTiles = 4096;
constexpr int MaxPolygonsPerTile = 1024;
// A search that runs out of nodes ends with a partial route.
constexpr int MaxSearchNodes = 8192;
constexpr float WorldLimit = 1e5f;

bool InsideWorld(Vec3 point) {
    // NaN fails this comparison too, so it never reaches the conversion to tile numbers.
    return glm::all(glm::lessThan(glm::abs(point), Vec3(WorldLimit)));
}

/// Calls `visit` with each tile that the points' bounds have a bearing on.
template <class Visit>
void ForTilesUnder(std::span<const Vec3> points, Visit visit) {
    // One point outside the limit drops the whole shape, not just that corner.
    if (points.empty() || !std::ranges::all_of(points, InsideWorld)) return;
    Vec3 min = points[0];
    Vec3 max = points[0];
    for (Vec3 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // The bounds grow by the border of 1.25 m, because a tile is also shaped by what lies just
    // beyond it. A point at x = 11 counts for tile 0 and, since 12.25 / 12 is above 1, for tile 1.
    const glm::ivec3 first(glm::floor((min - NavMeasures::TileBorder) / NavMeasures::Tile));
    const glm::ivec3 last(glm::floor((max + NavMeasures::TileBorder) / NavMeasures::Tile));
    for (int z = first.z; z <= last.z; ++z)
        for (int x = first.x; x <= last.x; ++x) visit(std::pair(x, z));
}

} // namespace

NavTiles::NavTiles() : routeBuffer(MaxRoutePolygons), cornerBuffer(MaxRoutePolygons) {
    // The origin is 0, so tile x starts at 12 * x metres, as the tile builder also assumes.
    const dtNavMeshParams params{{0, 0, 0}, NavMeasures::Tile, NavMeasures::Tile, MaxTiles, MaxPolygonsPerTile};
    mesh.init(&params);
    query.init(&mesh, MaxSearchNodes);
}

NavSourceId NavTiles::Add(NavGeometry geometry) {
    Source& source = sources[++lastId];
    // One or two corners left over at the end make no triangle and are ignored.
    for (size_t first = 0; first + 3 <= geometry.floor.size(); first += 3) {
        const auto triangle = std::span(geometry.floor).subspan(first, 3);
        ForTilesUnder(triangle, [&](TileKey tile) {
            // Each tile gets its own copy, so a rebuild only has to look up its key in each
            // source.
            std::vector<Vec3>& floor = source.floors[tile];
            floor.insert(floor.end(), triangle.begin(), triangle.end());
        });
    }
    for (const NavBlocker& blocker : geometry.blockers)
        ForTilesUnder(blocker.outline, [&](TileKey tile) { source.blockers[tile].push_back(blocker); });
    for (const NavConnection& connection : geometry.connections)
        ForTilesUnder(std::array{connection.start, connection.end},
                      [&](TileKey tile) { source.connections[tile].push_back(connection); });
    MarkStale(source);
    return lastId;
}

void NavTiles::Remove(NavSourceId id) {
    // Taking the source out first keeps it from the next rebuild, while its tiles can still be
    // read and marked. An unknown id does nothing.
    if (const auto source = sources.extract(id)) MarkStale(source.mapped());
}

void NavTiles::MarkStale(const Source& source) {
    for (const auto& entry : source.floors) stale.insert(entry.first);
    for (const auto& entry : source.blockers) stale.insert(entry.first);
    for (const auto& entry : source.connections) stale.insert(entry.first);
}

void NavTiles::RebuildStale() {
    // The set is emptied before the work starts, and a tile that several sources marked is rebuilt
    // once.
    for (TileKey tile : std::exchange(stale, {})) Rebuild(tile);
    // The remembered spot may name a polygon of a tile that was just replaced.
    lastNearest = {};
    ++revision;
}

// Collects what all sources have for this tile and replaces the tile with the result, or with
// nothing when no walkable floor is left. The input points at the sources' blockers, so the
// sources must not change until the build returns.
void NavTiles::Rebuild(TileKey tile) {
    NavTileInput input;
    for (const auto& [id, source] : sources) {
        if (const auto floor = source.floors.find(tile); floor != source.floors.end())
            input.floor.insert(input.floor.end(), floor->second.begin(), floor->second.end());
        if (const auto blockers = source.blockers.find(tile); blockers != source.blockers.end())
            for (const NavBlocker& blocker : blockers->second) input.blockers.push_back(&blocker);
        if (const auto links = source.connections.find(tile); links != source.connections.end()) {
            input.connections.insert(input.connections.end(), links->second.begin(), links->second.end());
            // Only the new entries get this id: with 2 links held and 3 added, the last 3 do. A
            // link may be given to several tiles, but Detour stores it only in the one where it
            // starts.
            input.connectionSources.resize(input.connections.size(), id);
        }
    }

    const auto [x, z] = tile;
    // Detour refuses a tile where one already stands, so the old one goes first.
    if (const dtTileRef old = mesh.getTileRefAt(x, z, 0)) mesh.removeTile(old, nullptr, nullptr);
    const std::span<unsigned char> data = BuildNavTile({x, z}, input);
    // On success the mesh owns the data and frees it with the tile; on failure it is still ours to
    // free.
    if (data.empty() || dtStatusSucceed(mesh.addTile(data.data(), int(data.size()), DT_TILE_FREE_DATA, 0, nullptr)))
        return;
    dtFree(data.data());
    Log::Error("The navigation mesh has no room for the tile at {}, {}", x, z);
}

std::optional<NavSpot> NavTiles::Nearest(Vec3 point, float maxDistance) {
    // Remembers the last answer, so asking again for the same point and distance costs no search.
    if (point != lastNearest.point || maxDistance != lastNearest.maxDistance)
        lastNearest = {point, maxDistance, FindNearest(point, maxDistance)};
    return lastNearest.spot;
}

std::optional<NavSpot> NavTiles::FindNearest(Vec3 point, float maxDistance) const {
    // Written as a negation so that a NaN distance is refused as well.
    if (!InsideWorld(point) || !(maxDistance >= 0)) return std::nullopt;
    // Most points lie on or beside the mesh, so the box searched starts small. A hit counts only inside the box's
    // inner sphere, since something nearer could lie just outside a face.
    const float limit = std::min(maxDistance, 1000.0f);
    // For a distance of 5 the tries reach 1, 4 and 5 metres; the last is always the limit itself,
    // so the loop ends.
    for (float reach = std::min(limit, 1.0f);; reach = std::min(limit, 4 * reach)) {
        NavSpot spot;
        const Vec3 extents(reach + NavMeasures::CellHeight);
        query.findNearestPoly(&point.x, &extents.x, &anyArea, &spot.polygon, &spot.position.x);
        if (spot.polygon && Distance(spot.position, point) <= reach + 1e-3f) return spot;
        if (reach >= limit) return std::nullopt;
    }
}

// Tries to walk straight to the target without a full search. It gives nothing when an edge is in
// the way, and the caller then needs Search.
std::optional<NavRoute> NavTiles::StraightRoute(const NavSpot& from, const NavSpot& to) {
    float reached = 0;
    int count = 0;
    query.raycast(from.polygon, &from.position.x, &to.position.x, &anyArea, &reached, nullptr, routeBuffer.data(),
                  &count, MaxRoutePolygons);
    // Detour reports a value below 1 where the ray hits an edge, and a huge one when it gets to
    // the end.
    if (reached < 1 || count == 0) return std::nullopt;

    // The ray ignores heights, so it may have ended on another storey.
    Vec3 end;
    query.closestPointOnPoly(routeBuffer[size_t(count - 1)], &to.position.x, &end.x, nullptr);
    if (Distance(end, to.position) > NavMeasures::Step) return std::nullopt;
    return NavRoute{{routeBuffer.data(), size_t(count)}, to.position, true};
}

NavRoute NavTiles::Search(const NavSpot& from, const NavSpot& to, int areaMask) {
    dtQueryFilter filter;
    // Only the low 16 bits count, one for each area, so a mask of -1 admits them all.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
    int count = 0;
    query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter, routeBuffer.data(), &count,
                   MaxRoutePolygons);
    // A failed search still yields the start polygon, so the route is never empty and the calls to
    // back() below hold.
    if (count == 0) routeBuffer[size_t(count++)] = from.polygon;
    const std::span<const dtPolyRef> polygons(routeBuffer.data(), size_t(count));
    NavRoute route{polygons, to.position, polygons.back() == to.polygon};
    // A route that stops short ends at the point of its last polygon nearest to the target.
    if (!route.complete) query.closestPointOnPoly(polygons.back(), &to.position.x, &route.end.x, nullptr);
    return route;
}

NavSpot NavTiles::Glide(const NavSpot& from, Vec3 to) {
    constexpr int MostPolygons = 16;
    std::array<dtPolyRef, MostPolygons> visited{};
    int count = 0;
    // Starting from the old spot means that a failed move leaves it unchanged.
    NavSpot end = from;
    query.moveAlongSurface(from.polygon, &from.position.x, &to.x, &anyArea, &end.position.x, visited.data(), &count,
                           MostPolygons);
    // The last polygon visited is the one that holds the end; position and polygon must change
    // together, as later queries start from both.
    if (count > 0) end.polygon = visited[size_t(count - 1)];
    return end;
}

// Pulls the route tight into the points where it bends, with both ends included. If Detour rejects
// the input, the count stays 0 and the result is empty.
std::span<const Vec3> NavTiles::Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) {
    int count = 0;
    query.findStraightPath(&from.x, &to.x, polygons.data(), int(polygons.size()), &cornerBuffer[0].x, nullptr, nullptr,
                           &count, int(cornerBuffer.size()));
    return {cornerBuffer.data(), size_t(count)};
}

} // namespace Engine
