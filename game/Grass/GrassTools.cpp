/*
 * Sows a renderer's blades from the level's ground, and keeps some smaller helpers around the same
 * blade data. Sowing goes through the cells of the terrain's grid, collects blades in the
 * terrain's space, moves them into the world and sets the renderer up again. The helpers show a
 * single blade through shader values, reset the renderers together and fill in brush settings.
 */
#include "game/Grass/GrassTools.h"

#include "engine/Level/LevelAsset.h"
#include "engine/Level/LevelGrid.h"
#include "engine/Level/Terrain.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Graphics.h"
#include "engine/Scene/Scene.h"

namespace Quorvane2::inline Grass {

ENGINE_TYPE(GrassSower, Behaviour) {
    FIELD(field).Required();
    FIELD(shareByQuality);
    FIELD(height);
    FIELD(patchSize);
    METHOD(SetQuality);
}

ENGINE_TYPE(GrassRendererData) {
    FIELD(id);
    FIELD(grass);
}

ENGINE_TYPE(GrassSingle, Behaviour) {
    FIELD(grassRendererId);
    FIELD(mr).Required();
    FIELD(data);
}

ENGINE_TYPE(GrassSystem, Behaviour) {
    FIELD(resolution);
    METHOD(ManualReset);
}

ENGINE_TYPE(SO_GrassToolSettings, Asset) {
    FIELD(layerBlocking);
    FIELD(layerFading);
    FIELD(minHeight);
    FIELD(sizeMin);
    FIELD(sizeMax);
    FIELD(adjustToTarget);
    FIELD(adjustSize);
    FIELD(reprojectOffset);
    FIELD(hitMask);
    FIELD(paintMask);
    FIELD(brushSize);
    FIELD(brushFalloffSize);
    FIELD(normalLimit);
    FIELD(removeChance).Within(0, 1);
    FIELD(removeSmallGrassSize);
    FIELD(removeOverlapGrassDistance);
    FIELD(grassTreeDistantFromTree);
    FIELD(grassTreeArea);
    FIELD(grassTreeDensity);
    FIELD(grassTreeDistance);
}

void GrassSower::Start() {
    SetQuality(Graphics::QualityLevel());
}

void GrassSower::SetQuality(int level) {
    const Ref<Terrain> terrain = GetComponentInParent<Terrain>();
    const LevelGrid& grid = terrain->GetLevel()->Grid();
    // Levels beyond the list are held to its ends: with three shares, level 5 reads the last and
    // level -1 the first. The list needs at least one entry, or at() throws.
    const float share = shareByQuality.at(Clamp(level, 0, static_cast<int>(shareByQuality.size()) - 1));

    std::vector<GrassData> blades;
    ForEachCell({0, 0}, grid.Size(), [&](Vec2Int cell) { SowCell(grid, cell, share, blades); });
    for (GrassData& blade : blades) blade.position = terrain->GetTransform().TransformPoint(blade.position);
    field->SetGrassData(std::move(blades));
    // The new list shows only after a set-up. The quick one will do, as just the blades differ,
    // and it turns into a full one if the field was not set up yet.
    field->ResetFaster();
}

void GrassSower::SowCell(const LevelGrid& grid, Vec2Int cell, float share, std::vector<GrassData>& blades) const {
    constexpr float ClearOfEdges = 0.62f;
    const LevelSurface& surface = grid.SurfaceOf(cell);
    const GroundKind& ground = *surface.ground;
    PlaceNoise dice = grid.Noise().Fork(cell);
    // These are tries, not blades: a lawn of 40 at a share of 0.5 gives 20, and the tests below
    // turn some away.
    for (int left = RoundToInt(ground.lawn * share); left > 0; --left) {
        // Values in braces are worked out from left to right, so the order of the draws is fixed.
        // Adding or moving a draw changes the rest of the cell.
        const Vec2 point = grid.CornerOf(cell) + Vec2{dice.Next(), dice.Next()} * LevelGrid::CellSize;
        const float lushness = InverseLerp(0.35f, 0.7f, grid.Noise().Smooth(point, patchSize));
        // Noise of 0.525 is halfway from 0.35 to 0.7, a lushness of 0.5. A lower lushness lets
        // fewer tries through and also keeps the blades shorter, so a patch thins out towards its
        // rim. At full lushness the default heights run from 0.95 to 1.2.
        if (dice.Next() >= lushness || grid.Sample(surface, point).ownShare < ClearOfEdges) continue;
        const Color color = Lerp(ground.color, ground.tint, dice.Next(0, 0.7f));
        blades.push_back({.position = AtHeight(point, grid.HeightAt(surface, point)),
                          .color = color.ToVec4(),
                          .normal = Axis::Up,
                          .length = {dice.Next(0.8f, 1.2f), Lerp(height.x, height.y, lushness * dice.Next(0.5f, 1))}});
    }
}

// Position and length follow the transform on each call, so whatever data held for them is
// overwritten. The colour is kept, and a zero normal is replaced by up.
void GrassSingle::Render() {
    data.position = GetTransform().Position();
    data.length = GetTransform().LocalScale();
    if (IsZero(data.normal)) data.normal = Axis::Up;
    ShaderValues& values = mr->Values();
    values.SetVector("_Position", Vec4(data.position, 0));
    values.SetVector("_Normal", Vec4(data.normal, 0));
    values.SetVector("_Color", Vec4(data.color, 0));
    values.SetVector("_Length", Vec4(data.length, 0, 0));
}

void GrassSystem::ManualReset() {
    // A full reset also copies the kernel and the material afresh, so changes to those assets come
    // through.
    for (GrassRenderer* renderer : FindObjectsOfType<GrassRenderer>()) renderer->Reset();
}

void SO_GrassToolSettings::CreateNewLayers() {
    constexpr int Layers = 8;
    Log::Info("Setting up initial tool settings");
    // Replaces whatever the two lists held, and leaves the first layer as the only one that fades.
    layerBlocking.assign(Layers, 1);
    layerFading.assign(Layers, false);
    layerFading.front() = true;
}

} // namespace Quorvane2::inline Grass
