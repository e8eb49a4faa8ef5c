/*
 * Paints a level's grid into a picture by sampling the grid once for each pixel. Paint spreads the
 * pixel centres over the grid's area, asks MapColor for each colour and dims it when the map is
 * not lit. Paint divides by the dimensions that Size gives, so they must stay above zero.
 */
#include "engine/Level/LevelMap.h"

#include "engine/Level/LevelAsset.h"
#include "engine/Level/LevelGrid.h"
#include "engine/Reflection/Describe.h"

namespace Engine {
namespace {

constexpr Color MapRim{0.96f, 0.93f, 0.82f};
constexpr Color MapUnexplored{0.16f, 0.18f, 0.25f};

Color MapColor(const LevelGrid& grid, Vec2 point) {
    const LegendEntry& entry = grid.EntryOf(grid.CellAt(point));
    // Tested first, because the surface sampled at a bridge is whatever lies beneath it.
    if (entry.bridge) return MapRim;
    const LevelSample sample = grid.Sample(point);
    const GroundKind& ground = *sample.surface->ground;
    if (ground.role == GroundRole::Water) return ground.color;
    if (ground.role != GroundRole::Floor) return MapRim.WithAlpha(0);

    const Color floor = ground.paving.cover > 0.5f ? ground.paving.color : Lerp(ground.color, ground.tint, 0.5f);
    if (sample.surface->IsRamp()) return floor * 0.85f;
    const bool underProp = entry.prop.IsSolid() && Distance(point, grid.CenterOf(grid.CellAt(point))) < 0.8f;
    // The floor turns to the rim colour as levelShare falls from 0.72 to 0.62, half mixed at 0.67,
    // and the next line fades it out from 0.58 to 0.42.
    const Color color = Lerp(floor * (underProp ? 0.65f : 1), MapRim, InverseLerp(0.72f, 0.62f, sample.levelShare));
    return color.WithAlpha(InverseLerp(0.42f, 0.58f, sample.levelShare));
}

} // namespace

ENGINE_TYPE(LevelMap, Texture) {
    FIELD(level).Required();
    FIELD(lit);
    FIELD(pixelsPerCell);
}

void LevelMap::Validate(Validation& check) const {
    check.Require(pixelsPerCell >= 1 && pixelsPerCell <= 16, "pixelsPerCell", "must be from 1 to 16");
}

Vec2Int LevelMap::Size() const {
    // Clamped here too, so the size stays bounded without Validate, and an empty grid still gets
    // one pixel.
    return glm::max(level->Grid().Size() * Clamp(pixelsPerCell, 1, 16), 1);
}

Picture LevelMap::Paint() const {
    const LevelGrid& grid = level->Grid();
    const Rect area = grid.Area();
    Picture map(Size());
    ForEachCell({0, 0}, map.size, [&](Vec2Int pixel) {
        const Color color = MapColor(grid, area.Min() + (Vec2(pixel) + 0.5f) / Vec2(map.size) * area.Size());
        map.At(pixel.x, pixel.y) = lit ? color : Lerp(color, MapUnexplored, 0.78f).WithAlpha(color.a * 0.8f);
    });
    return map;
}

} // namespace Engine
