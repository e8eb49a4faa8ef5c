#pragma once

#include <string>
#include <vector>

#include "engine/Render/MeshRenderer.h"
#include "engine/Scene/Layer.h"
#include "game/Grass/GrassRenderer.h"

namespace Engine {
class LevelGrid;
}

namespace Quorvane2::inline Grass {

/// Makes a renderer's blades from the terrain above it, on every ground that has a `lawn`.
class GrassSower : public Behaviour {
public:
    /// Thins the grass out on the lower quality levels, and sows it again.
    void SetQuality(int level);

private:
    DESCRIBED(GrassSower);

    void Start() override;
    void SowCell(const LevelGrid& grid, Vec2Int cell, float share, std::vector<GrassData>& blades) const;

    Ref<GrassRenderer> field;
    std::vector<float> shareByQuality{1}; ///< Of a ground's `lawn`; the last holds for all higher levels.
    Vec2 height{0.7f, 1.2f};              ///< At the rim of a patch, and in its middle.
    float patchSize = 5;                  ///< Metres.
};

/// A list of blades, with the name of the renderer it is for.
struct GrassRendererData {
    std::string id;
    std::vector<GrassData> grass;
};

/// Shows one blade, where its object is.
class GrassSingle : public Behaviour {
public:
    GrassSingle() : Behaviour({.update = true}) {}

    void Render();
    Bounds GetBounds() const { return mr->WorldBounds(); }

private:
    DESCRIBED(GrassSingle);

    void OnCreate() override { Render(); }
    void Update() override { Render(); }

    std::string grassRendererId;
    Ref<MeshRenderer> mr;
    GrassData data;
};

class GrassSystem : public Behaviour {
public:
    /// Sets up every renderer of the loaded scenes again.
    void ManualReset();
    void BakeColor(GrassRenderer& /*grassRenderer*/) {}

    int resolution = 0;
};

/// The settings of a brush for painting grass.
class SO_GrassToolSettings : public Asset { // NOLINT(readability-identifier-naming): the name content knows it by
public:
    void CreateNewLayers();

    std::vector<float> layerBlocking;
    std::vector<bool> layerFading;
    float minHeight = 0;
    float sizeMin = 1;
    float sizeMax = 1;
    bool adjustToTarget = false;
    float adjustSize = 0;
    float reprojectOffset = 1;
    LayerMask hitMask = LayerMask::Of(0);
    LayerMask paintMask = LayerMask::Of(0);
    float brushSize = 4;
    float brushFalloffSize = 0.8f;
    float normalLimit = 1;
    float removeChance = 1;
    float removeSmallGrassSize = 0.5f;
    float removeOverlapGrassDistance = 0.5f;
    float grassTreeDistantFromTree = 0;
    float grassTreeArea = 0;
    float grassTreeDensity = 0;
    float grassTreeDistance = 0;
};

} // namespace Quorvane2::inline Grass
