/*
 * Keeps a shape's triangles together with the bounds and index count taken from them. `Data`
 * builds on demand and `SetData` replaces; both go through `Store`, which checks the indices.
 * `SetData` also invalidates the ticket, so that the device's copy is made again.
 */
#include "engine/Render/Mesh.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(Mesh, Asset) {}

void MeshData::Append(const MeshData& other, const Mat4& matrix) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals square to a stretched surface: at scale (2, 1, 1),
    // normal (1, 1, 0) turns to (0.5, 1, 0) before normalising.
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (MeshVertex vertex : other.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Normalized(turnNormal * vertex.normal);
        vertices.push_back(vertex);
    }
    // A mirroring matrix reverses the winding, so corners 0, 1, 2 are added as 0, 2, 1 and the
    // triangle keeps facing outwards.
    const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
    for (std::size_t at = 0; at + 2 < other.indices.size(); at += 3) {
        for (const int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) {
            indices.push_back(first + other.indices[at + corner]);
        }
    }
}

const MeshData& Mesh::Data() const {
    if (!built) Store(Build());
    return data;
}

void Mesh::SetData(MeshData meshData) {
    Store(std::move(meshData));
    ticket.Invalidate();
}

const Bounds& Mesh::LocalBounds() const {
    Data();
    return bounds;
}

std::size_t Mesh::IndexCount() const {
    Data();
    return indexCount;
}

void Mesh::OnUploaded() const {
    // `built` stays true, so `Data` then returns the empty data instead of building again.
    if (deviceOnly) data = {};
}

void Mesh::Store(MeshData meshData) const {
    const auto isVertex = [&](std::uint32_t index) { return index < meshData.vertices.size(); };
    // Tested before any member changes, so a throw leaves the former shape whole.
    if (meshData.indices.size() % 3 != 0 || !std::ranges::all_of(meshData.indices, isVertex)) {
        throw std::invalid_argument("a mesh's indices must be whole triangles of its vertices");
    }
    data = std::move(meshData);
    indexCount = data.indices.size();
    built = true;

    // Starts at a vertex, not at zero, or the box of a distant shape would stretch to the origin.
    Vec3 min = data.vertices.empty() ? Vec3() : data.vertices.front().position;
    Vec3 max = min;
    for (const MeshVertex& vertex : data.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    bounds = Bounds::FromCorners(min, max);
}

} // namespace Engine
