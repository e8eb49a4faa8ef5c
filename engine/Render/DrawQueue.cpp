/*
 * Gathers meshes and quads for one camera or the overlay into flat arrays that a painter reads
 * afterwards. Items are stamped with the source that was set last, and refer to their pose rows or
 * indices by offset, so they stay valid when the arrays grow. `Begin` starts each picture by
 * dropping the former items and source. Meshes, materials and buffers are kept as plain pointers
 * and must live until the queue is drawn.
 */
#include "engine/Render/DrawQueue.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Render/Mesh.h"

namespace Engine {

const Camera& DrawQueue::GetCamera() const {
    if (!camera) throw std::logic_error("the overlay has no camera");
    return *camera;
}

void DrawQueue::Begin(const Camera* forCamera) {
    camera = forCamera;
    source = {};
    meshes.clear();
    poseRows.clear();
    quads.clear();
    quadVertices.clear();
    quadIndices.clear();
}

// The indices are written at once and the vertices left for the caller: a quad added after eight
// vertices gets indices 8, 9, 10 and 8, 10, 11. The span points into `quadVertices`, which the
// next addition may move.
std::span<QuadVertex> DrawQueue::AddQuads(const QuadStyle& style, int count) {
    if (count <= 0) return {};
    const auto first = static_cast<std::uint32_t>(quadVertices.size());
    quads.push_back({source, style, static_cast<std::uint32_t>(quadIndices.size()), 6u * count});
    quadVertices.resize(first + 4u * count);
    for (std::uint32_t corner = first; corner < quadVertices.size(); corner += 4) {
        for (const std::uint32_t offset : {0, 1, 2, 0, 2, 3}) quadIndices.push_back(corner + offset);
    }
    return std::span(quadVertices).subspan(first);
}

void DrawQueue::AddTriangles(const QuadStyle& style, std::span<const QuadVertex> vertices,
                             std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    // The maximum exists only for a list that is not empty, so the return above must come first.
    if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
        throw std::invalid_argument("the indices must be whole triangles of the vertices");
    }
    const auto first = static_cast<std::uint32_t>(quadVertices.size());
    quads.push_back(
        {source, style, static_cast<std::uint32_t>(quadIndices.size()), static_cast<std::uint32_t>(indices.size())});
    quadVertices.insert(quadVertices.end(), vertices.begin(), vertices.end());
    for (const std::uint32_t index : indices) quadIndices.push_back(first + index);
}

void DrawQueue::AddMesh(const MeshDraw& draw) {
    if (!draw.mesh || draw.mesh->IndexCount() == 0) return;
    // Tested before anything is stored, so a throw leaves the queue as it was. At three rows a
    // bone, 341 bones fit.
    if (3 * draw.bones.size() > MaxPoseRows) throw std::length_error("the mesh has too many bones");

    MeshItem item{.source = source,
                  .mesh = draw.mesh,
                  .material = draw.material,
                  .indirectArguments = draw.indirectArguments,
                  .instances = draw.instances,
                  .firstRow = static_cast<std::uint32_t>(poseRows.size()),
                  .boneCount = std::max(1, static_cast<int>(draw.bones.size())),
                  .mirrored = glm::determinant(glm::mat3(draw.toWorld)) < 0};
    // Both the shadow pass and the painter's sorting read this flag.
    item.source.inSunlight &= draw.castShadows;
    meshes.push_back(item);

    if (draw.bones.empty()) AddPose(draw.toWorld);
    for (const Mat4& bone : draw.bones) AddPose(draw.toWorld * bone);
}

void DrawQueue::AddPose(const Mat4& toWorld) {
    for (int row = 0; row < 3; ++row) {
        // The matrix is stored by columns, so a row takes one number from each. The fourth row is
        // dropped, being 0, 0, 0, 1 for a placement in the world.
        poseRows.emplace_back(toWorld[0][row], toWorld[1][row], toWorld[2][row], toWorld[3][row]);
    }
}

} // namespace Engine
