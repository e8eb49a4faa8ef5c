/*
 * Answers one-off questions about the mesh by passing them to the tiles, and exposes the crowd's
 * look-ahead time. Both ends of a path are first snapped to the mesh, then a polygon route is
 * searched and reduced to corners.
 */
#include "engine/Navigation/NavMesh.h"

#include "engine/Core/Service.h"
#include "engine/Navigation/NavWorld.h"

namespace Engine::NavMesh {

std::optional<Vec3> SamplePosition(const Vec3& point, float maxDistance, int areaMask) {
    // Floors are all in area 0, so a mask without that bit can match no floor.
    if (!(areaMask & Walkable)) return std::nullopt;
    const auto spot = Service<NavWorld>().Tiles().Nearest(point, maxDistance);
    return spot ? std::optional(spot->position) : std::nullopt;
}

NavMeshPath CalculatePath(const Vec3& from, const Vec3& to, int areaMask) {
    NavTiles& tiles = Service<NavWorld>().Tiles();
    const auto start = tiles.Nearest(from, NavTiles::SnapDistance);
    const auto end = tiles.Nearest(to, NavTiles::SnapDistance);
    // A default path has the status Invalid and no corners.
    if (!start || !end || !(areaMask & Walkable)) return {};
    const NavRoute route = tiles.Search(*start, *end, areaMask);
    // This is a view of a buffer in the tiles, so it is copied into the result before another
    // query can overwrite it.
    const auto corners = tiles.Corners(start->position, route.end, route.polygons);
    return {route.complete ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial,
            {corners.begin(), corners.end()}};
}

float AvoidancePredictionTime() {
    return Service<NavWorld>().Crowd().predictionTime;
}

void SetAvoidancePredictionTime(float seconds) {
    Service<NavWorld>().Crowd().predictionTime = seconds;
}

} // namespace Engine::NavMesh
