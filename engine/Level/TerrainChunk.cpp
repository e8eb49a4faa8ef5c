/*
 * Defers the meshes of a level chunk until it is first submitted for drawing. Show has to run
 * first, as it stores the level and chunk that Build reads and sets a rough box to be seen by;
 * Build then replaces that box with the exact one.
 */
#include "engine/Level/TerrainChunk.h"

#include <optional>

#include "engine/Level/ChunkMeshes.h"
#include "engine/Level/LevelAsset.h"
#include "engine/Level/LevelGrid.h"
#include "engine/Render/DrawQueue.h"

namespace Engine {

void TerrainChunk::Show(LevelAsset& shownLevel, Vec2Int shownChunk) {
    constexpr float Overhang = 3;
    constexpr float TallestProp = 8;
    level = shownLevel;
    chunk = shownChunk;
    const LevelGrid& grid = level->Grid();
    // A box too small could keep the chunk from being seen, and so from being built.
    bounds = Bounds::FromCorners(
        AtHeight(grid.CornerOf(chunk * LevelGrid::ChunkCells) - Overhang, grid.HeightRange().x - 1),
        AtHeight(grid.CornerOf((chunk + 1) * LevelGrid::ChunkCells) + Overhang, grid.HeightRange().y + TallestProp));
}

void TerrainChunk::Build() {
    ChunkMeshes meshes = BuildChunkMeshes(level->Grid(), chunk);
    std::optional<Bounds> exact;
    const auto keep = [&](MeshData& data) {
        data.vertices.shrink_to_fit();
        const Ref<Mesh> mesh = New<Mesh>(std::move(data));
        mesh->KeepOnDeviceOnly();
        // An empty mesh has no say in the exact box.
        if (mesh->IndexCount() == 0) return mesh;
        if (!exact) exact = mesh->LocalBounds();
        exact->Encapsulate(mesh->LocalBounds());
        return mesh;
    };
    flat = keep(meshes.flat);
    tall = keep(meshes.tall);
    water = keep(meshes.water);
    bounds = exact.value_or(bounds);
}

void TerrainChunk::Submit(DrawQueue& queue) {
    // Build sets `flat` even when it has no indices, so an empty chunk is not built again each
    // frame.
    if (!flat) Build();
    const auto draw = [&](const Mesh& mesh, const Material* surface, bool castShadows) {
        if (mesh.IndexCount() > 0) queue.AddMesh({&mesh, surface, {}, GetTransform().LocalToWorld(), castShadows});
    };
    draw(*tall, nullptr, true);
    draw(*flat, nullptr, false);
    draw(*water, level->theme->waterMaterial.Get(), false);
}

} // namespace Engine
