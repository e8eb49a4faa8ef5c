#pragma once

#include <vector>

#include "engine/Navigation/NavCrowd.h"
#include "engine/Navigation/NavTiles.h"

namespace Engine {

class NavMeshSource;

/// The mesh, its sources and its walkers: the service behind this module.
class NavWorld {
public:
    NavWorld();

    /// The mesh, with every change so far worked in.
    NavTiles& Tiles() {
        if (!changed.empty()) SubmitChanged();
        tiles.Refresh();
        return tiles;
    }

    /// The mesh as it is, for adding and removing many sources before one rebuild.
    NavTiles& UnrefreshedTiles() { return tiles; }
    NavCrowd& Crowd() { return crowd; }

    void Add(NavMeshSource& source);
    void Remove(NavMeshSource& source);
    void MarkChanged(NavMeshSource& source);
    NavMeshSource* FindSource(NavSourceId id) const;

private:
    void SubmitChanged();
    void Update();

    NavTiles tiles;
    NavCrowd crowd;
    std::vector<NavMeshSource*> sources;
    std::vector<NavMeshSource*> changed;
};

} // namespace Engine
