#pragma once

#include <span>
#include <vector>

#include "engine/Render/Mesh.h"
#include "engine/Render/Renderer.h"

namespace Engine {

/// Draws a mesh where its object is. Those with the same mesh, material and values are drawn together.
class MeshRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) override;
    bool CastsShadows() const override { return castShadows; }

    /// Every material that it draws its mesh with: `material`, then each of `moreMaterials` over it.
    std::vector<Ref<Material>> SharedMaterials() const;
    void SetSharedMaterials(std::span<const Ref<Material>> materials);

    Ref<Mesh> mesh;
    bool castShadows = true;
    std::vector<Ref<Material>> moreMaterials;
};

/// Draws a figure: a mesh whose vertices each follow one bone, with a rim of light to set it off from the scenery.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    SkinnedMeshRenderer();

    /// For each bone, from the mesh's space to its pose in this object's space. Asked for only when it is needed, so a
    /// subclass can pose lazily. With none the mesh stands as it was built.
    virtual std::span<const Mat4> BoneMatrices() { return {}; }

    /// The mesh as it is posed now, in this object's space.
    MeshData BakeMesh();

    /// The box of the mesh at rest, widened to hold any likely pose.
    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) override;
};

} // namespace Engine
