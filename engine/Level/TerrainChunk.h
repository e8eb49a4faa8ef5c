#pragma once

#include "engine/Render/Renderer.h"

namespace Engine {

class LevelAsset;
class Mesh;

/// Draws one chunk of a level. Its meshes are built when a camera first sees it, so a headless run never has them.
class TerrainChunk : public Renderer {
public:
    void Show(LevelAsset& shownLevel, Vec2Int shownChunk);

    Bounds WorldBounds() const override { return bounds.Transformed(GetTransform().LocalToWorld()); }
    void Submit(DrawQueue& queue) override;
    bool CastsShadows() const override { return true; }

private:
    void Build();

    Ref<LevelAsset> level;
    Vec2Int chunk;
    Bounds bounds; ///< Generous until it is built.
    Ref<Mesh> flat;
    Ref<Mesh> tall;
    Ref<Mesh> water;
};

} // namespace Engine
