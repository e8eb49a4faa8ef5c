#pragma once

#include "engine/Render/Mesh.h"

namespace Engine {

class LevelGrid;

/// How one chunk of a level looks, in the level's space.
struct ChunkMeshes {
    MeshData flat;  ///< Ground, flagstones and small props: what throws no shadow.
    MeshData tall;  ///< Banks and the other props.
    MeshData water; ///< A vertex's `uv` is its place in metres, and `uv2.x` goes from 0 in the open to 1 at the shore.
};

ChunkMeshes BuildChunkMeshes(const LevelGrid& grid, Vec2Int chunk);

} // namespace Engine
