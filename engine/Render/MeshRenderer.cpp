/*
 * Hands meshes to the draw queue and tells how much room they take in the world. `Submit` queues
 * the mesh once for each material, and the skinned kind adds its bones, asked for at that moment.
 * Bounds come from the mesh's own box, enlarged for figures.
 */
#include "engine/Render/MeshRenderer.h"

#include "engine/Reflection/Describe.h"
#include "engine/Render/DrawQueue.h"

namespace Engine {

ENGINE_TYPE(MeshRenderer, Renderer) {
    type.Shorthand("mesh");
    FIELD(mesh);
    FIELD(castShadows);
    FIELD(moreMaterials);
}

ENGINE_TYPE(SkinnedMeshRenderer, MeshRenderer) {}

namespace {

// `draw` is a copy whose material is swapped for each further pass; mesh, bones and matrix stay
// the same. The renderer's own material goes first, as the others are drawn over it.
void AddWithEachMaterial(DrawQueue& queue, const MeshRenderer& renderer, MeshDraw draw) {
    queue.AddMesh(draw);
    for (const Ref<Material>& over : renderer.moreMaterials) {
        draw.material = over.Get();
        queue.AddMesh(draw);
    }
}

} // namespace

std::vector<Ref<Material>> MeshRenderer::SharedMaterials() const {
    // The first entry is `material` even when that is empty, so the list can be given back to
    // `SetSharedMaterials` unchanged.
    std::vector<Ref<Material>> all{material};
    all.insert(all.end(), moreMaterials.begin(), moreMaterials.end());
    return all;
}

void MeshRenderer::SetSharedMaterials(std::span<const Ref<Material>> materials) {
    material = materials.empty() ? Ref<Material>() : materials.front();
    // The first is already taken, so three materials leave two here. `min` keeps an empty span
    // from stepping past its end.
    moreMaterials.assign(materials.begin() + std::min<std::size_t>(materials.size(), 1), materials.end());
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Submit(DrawQueue& queue) {
    AddWithEachMaterial(queue, *this,
                        {.mesh = mesh.Get(), .material = material.Get(), .toWorld = GetTransform().LocalToWorld()});
}

SkinnedMeshRenderer::SkinnedMeshRenderer() {
    static const ShaderProperty rim{"_Rim"};
    Values().SetFloat(rim, 1);
}

// Needs a mesh whose data is still in memory: one kept on the device only gives an empty result
// after upload.
MeshData SkinnedMeshRenderer::BakeMesh() {
    MeshData baked = mesh->Data();
    const std::span<const Mat4> bones = BoneMatrices();
    if (bones.empty()) return baked;
    for (MeshVertex& vertex : baked.vertices) {
        // An index past the end takes the last bone: with 20 bones, 25 uses 19. The return above
        // for no bones keeps `size() - 1` from wrapping.
        const Mat4& bone = bones[std::min<std::size_t>(vertex.bone, bones.size() - 1)];
        vertex.position = bone * Vec4(vertex.position, 1);
        vertex.normal = Normalized(glm::mat3(bone) * vertex.normal);
        // The pose is now in the positions, so no vertex refers to a particular bone any more.
        vertex.bone = 0;
    }
    return baked;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    // A figure that has fallen over reaches as far sideways as it was tall.
    Bounds box = mesh ? mesh->LocalBounds() : Bounds();
    const float reach = std::max({box.size.x, box.size.y, box.size.z});
    // A resting box of 0.5 by 1.8 by 0.4 has a reach of 1.8 and becomes 3.6 by 2.7 by 3.6, around
    // the same centre.
    box.size = {2 * reach, 1.5f * reach, 2 * reach};
    return box.Transformed(GetTransform().LocalToWorld());
}

void SkinnedMeshRenderer::Submit(DrawQueue& queue) {
    AddWithEachMaterial(queue, *this,
                        {.mesh = mesh.Get(),
                         .material = material.Get(),
                         .bones = BoneMatrices(),
                         .toWorld = GetTransform().LocalToWorld()});
}

} // namespace Engine
