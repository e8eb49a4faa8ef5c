#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/Level/LevelTheme.h"
#include "engine/Level/PlaceNoise.h"
#include "engine/Math/Shapes.h"

namespace Engine {

class LevelAsset;

/// A ground at one height, or on one slope. Cells that share one are drawn as a single sheet.
struct LevelSurface {
    const GroundKind* ground = nullptr;
    float height = 0; ///< At the level's origin.
    Vec2 slope;
    Vec2 limits{-Infinity, Infinity}; ///< Between which a ramp's height stays.

    bool Is(GroundRole role) const { return ground->role == role; }
    bool IsRamp() const { return slope != Vec2(); }

    /// Without its bumps.
    float HeightAt(Vec2 point) const { return Clamp(height + Dot(slope, point), limits.x, limits.y); }
    bool operator==(const LevelSurface&) const = default;
};

/// How a point lies among the cells around it. The shares are about a half on an outline, and 1 a cell away from any.
struct LevelSample {
    const LevelSurface* surface = nullptr;
    float ownShare = 1;    ///< Of cells with this surface.
    float levelShare = 1;  ///< Of cells at this height.
    float higherShare = 0; ///< Of cells above it.
};

/// A level's cells, and the smooth outlines that they stand for. Points are (x, z) in the level's own space, whose
/// origin is the middle of the grid; cell (0, 0) is the near left one. Both may lie beyond the grid.
class LevelGrid {
public:
    static constexpr float CellSize = 2;
    static constexpr int ChunkCells = 5;

    explicit LevelGrid(const LevelAsset& level);

    const LevelTheme& Theme() const { return theme; }
    const PlaceNoise& Noise() const { return noise; }
    Vec2Int Size() const { return size; }
    Rect Area() const { return Rect::FromCorners(CornerOf({0, 0}), CornerOf(size)); }
    Vec2 HeightRange() const { return heightRange; }
    bool HasFloor() const { return hasFloor; }

    /// What is wrong, each with its row of the text. Such cells count as the theme's `outside`.
    const std::vector<std::pair<int, std::string>>& Mistakes() const { return mistakes; }

    Vec2 CornerOf(Vec2Int cell) const { return (Vec2(cell) - Vec2(size) / 2.0f) * CellSize; }
    Vec2 CenterOf(Vec2Int cell) const { return CornerOf(cell) + CellSize / 2; }
    Vec2Int CellAt(Vec2 point) const { return Vec2Int(glm::floor(point / CellSize + Vec2(size) / 2.0f)); }
    const LegendEntry& EntryOf(Vec2Int cell) const { return *At(cell.x, cell.y).entry; }
    const LevelSurface& SurfaceOf(Vec2Int cell) const { return surfaces[At(cell.x, cell.y).surface]; }
    bool IsWalkable(Vec2Int cell) const { return SurfaceOf(cell).Is(GroundRole::Floor) || EntryOf(cell).bridge; }

    /// Where something stands in the middle of a cell.
    Vec3 StandingPoint(Vec2Int cell) const;

    /// The cells that have this mark, in reading order.
    std::vector<Vec2Int> CellsMarked(char mark) const;

    /// The chunks that have a cell within `metres` of a floor.
    std::vector<Vec2Int> ChunksNearFloors(float metres) const;

    const LevelSurface& SurfaceAt(Vec2 point) const;
    LevelSample Sample(Vec2 point) const;

    /// For a point on an outline, as one of the surfaces that meet there sees it.
    LevelSample Sample(const LevelSurface& surface, Vec2 point) const;
    float HeightAt(const LevelSurface& surface, Vec2 point) const;

    /// The way that the land falls near a change in height, of length 1.
    Vec2 Downhill(Vec2 point) const;

    /// In metres, roughly, and no more than a little beyond the theme's margin.
    float DistanceToFloor(Vec2 point) const;

private:
    struct Cell {
        const LegendEntry* entry = nullptr;
        int surface = -1;
        char character = 0;
        bool straight = false; ///< Outlines keep to the grid here, so that built things fit.
        float floorDistance = Infinity;
    };

    /// The nine cells around a point, with their shares in it.
    struct Blend {
        std::array<int, 9> surfaces;
        std::array<float, 9> shares;

        int Strongest() const;
    };

    void ReadCells(const LevelAsset& level);
    void SpreadGround();
    void SlopeRamps();
    void MeasureFloorDistances();
    int SurfaceIndex(const LevelSurface& surface);
    void Report(Vec2Int cell, const std::string& message);

    /// Cells are kept for a border around the grid too; those further out repeat its rim.
    const Cell& At(int x, int z) const {
        return cells[size_t(Clamp(z + border, 0, stored.y - 1)) * size_t(stored.x) +
                     size_t(Clamp(x + border, 0, stored.x - 1))];
    }
    Cell& Edit(Vec2Int cell) { return const_cast<Cell&>(At(cell.x, cell.y)); }

    template <class Value>
    float Interpolate(Vec2 point, Value value) const;
    Blend BlendAt(Vec2 point) const;

    const LevelTheme& theme;
    PlaceNoise noise;
    std::array<PlaceNoise, 3> shapeNoise;
    Vec2Int size;
    int border = 0;
    Vec2Int stored;
    std::vector<Cell> cells;
    std::vector<LevelSurface> surfaces;
    Vec2 heightRange;
    bool hasFloor = false;
    std::vector<std::pair<int, std::string>> mistakes;
};

/// The point (x, z) at a height.
inline Vec3 AtHeight(Vec2 point, float height) {
    return {point.x, height, point.y};
}

/// Calls `visit` for each cell from `first` up to, but not including, `end`.
template <class Visit>
void ForEachCell(Vec2Int first, Vec2Int end, Visit&& visit) {
    for (int z = first.y; z < end.y; ++z)
        for (int x = first.x; x < end.x; ++x) visit(Vec2Int(x, z));
}

} // namespace Engine
