#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <map>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "engine/Navigation/NavGeometry.h"

namespace Engine {

/// A point of the mesh with the polygon that it lies on.
struct NavSpot {
    dtPolyRef polygon = 0;
    Vec3 position;
};

/// The polygons that lead from one spot to another, or as near to it as they can.
struct NavRoute {
    std::span<const dtPolyRef> polygons; ///< Valid until the next search.
    Vec3 end;
    bool complete = false;
};

/// The one navigation mesh, private to this module: the union of all sources, cut into tiles. A tile is rebuilt when
/// a source that touches it comes or goes, and only once somebody asks about the mesh.
class NavTiles {
public:
    static constexpr int MaxRoutePolygons = 256; ///< A longer way is cut short, and counts as partial.
    static constexpr float SnapDistance = 5;     ///< How far off the mesh a walker, or the end of a path, may be.

    NavTiles();

    NavSourceId Add(NavGeometry geometry);
    void Remove(NavSourceId id);

    /// Rebuilds the tiles that changed. The queries below answer for the mesh as of the last call.
    void Refresh() {
        if (!stale.empty()) RebuildStale();
    }
    /// Grows with every rebuild: polygons remembered from an earlier revision may be gone.
    unsigned Revision() const { return revision; }

    /// The nearest spot within `maxDistance` metres.
    std::optional<NavSpot> Nearest(Vec3 point, float maxDistance);
    /// The straight way, when nothing is in between. Far cheaper than a search.
    std::optional<NavRoute> StraightRoute(const NavSpot& from, const NavSpot& to);
    NavRoute Search(const NavSpot& from, const NavSpot& to, int areaMask);
    /// Where a short walk from `from` towards `to` ends, sliding along the edges in its way.
    NavSpot Glide(const NavSpot& from, Vec3 to);
    /// The turning points of a route, both ends included; valid until the next call.
    std::span<const Vec3> Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons);

    const dtNavMesh& Mesh() const { return mesh; }
    dtNavMeshQuery& Query() { return query; }
    dtQueryFilter& AnyArea() { return anyArea; }

private:
    using TileKey = std::pair<int, int>;

    struct Source {
        std::map<TileKey, std::vector<Vec3>> floors;
        std::map<TileKey, std::vector<NavBlocker>> blockers;
        std::map<TileKey, std::vector<NavConnection>> connections;
    };

    /// A horde asks for the same point over and over.
    struct LastNearest {
        Vec3 point;
        float maxDistance = -1;
        std::optional<NavSpot> spot;
    };

    std::optional<NavSpot> FindNearest(Vec3 point, float maxDistance) const;
    void MarkStale(const Source& source);
    void RebuildStale();
    void Rebuild(TileKey tile);

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter anyArea;
    std::map<NavSourceId, Source> sources;
    std::set<TileKey> stale;
    std::vector<dtPolyRef> routeBuffer;
    std::vector<Vec3> cornerBuffer;
    LastNearest lastNearest;
    NavSourceId lastId = 0;
    unsigned revision = 0;
};

} // namespace Engine
