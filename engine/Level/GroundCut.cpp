/*
 * Cuts the ground of one chunk into triangles along the outlines between surfaces. Knots are laid
 * on a jittered lattice, and each takes the surface found at its point. The triangles between them
 * go through `Split`, which keeps the uniform ones whole and cuts the others where `Crossing`
 * finds the border. Surfaces are compared by address, so the result points into the grid and must
 * not outlive it.
 */
#include "engine/Level/GroundCut.h"

#include <utility>

namespace Engine {
namespace {

/// Lays a slightly irregular lattice over a chunk, and splits each triangle whose corners lie on different surfaces.
class GroundCutter {
public:
    explicit GroundCutter(const LevelGrid& levelGrid) : grid(levelGrid) {}

    GroundCut Cut(Vec2Int chunk) && {
        // With 5 cells of 2 knots a side has 10 squares and so 11 knots; the last row and column
        // are also the first of the next chunks.
        constexpr int Side = LevelGrid::ChunkCells * KnotsPerCell;
        const Vec2Int first = chunk * Side;
        std::vector<Knot> knots;
        ForEachCell(first, first + Side + 1, [&](Vec2Int place) { knots.push_back(KnotAt(place)); });
        ForEachCell({0, 0}, Vec2Int(Side), [&](Vec2Int place) {
            const size_t index = size_t(place.y) * (Side + 1) + size_t(place.x);
            const std::array quad{knots[index], knots[index + Side + 1], knots[index + Side + 2], knots[index + 1]};
            // Picks the diagonal: 0 joins corners 0 and 2, while 1 joins corners 1 and 3. The
            // winding is the same either way.
            const size_t turn = grid.Noise().At(first.x + place.x, first.y + place.y) < 0.5f;
            Split(quad[turn], quad[turn + 1], quad[turn + 2]);
            Split(quad[turn], quad[turn + 2], quad[(turn + 3) % 4]);
        });
        return std::move(cut);
    }

private:
    static constexpr int KnotsPerCell = 2;

    struct Knot {
        Vec2 point;
        const LevelSurface* surface;
    };

    Knot KnotAt(Vec2Int place) const {
        constexpr float Jitter = 0.22f;
        // Forked by the knot's place in the whole level, so that neighbouring chunks work out the
        // same knots on their shared side. Knots are 1 m apart and close in by at most 0.44 m
        // along an axis, so no triangle turns over.
        PlaceNoise dice = grid.Noise().Fork(place);
        const Vec2 offset{dice.Next(-Jitter, Jitter), dice.Next(-Jitter, Jitter)};
        const Vec2 point = grid.CornerOf({0, 0}) + (Vec2(place) + 0.5f + offset) * (LevelGrid::CellSize / KnotsPerCell);
        return {point, &grid.SurfaceAt(point)};
    }

    /// Where the outline crosses an edge. Both triangles of the edge get the very same point.
    Vec2 Crossing(Knot a, Knot b) const {
        // The two triangles may name the ends in opposite order; sorting them makes the halving
        // identical.
        if (std::pair(b.point.x, b.point.y) < std::pair(a.point.x, a.point.y)) std::swap(a, b);
        // Three halvings leave an eighth of the edge, so its middle is at most a sixteenth off.
        for (int halving = 0; halving < 3; ++halving) {
            const Vec2 middle = (a.point + b.point) / 2.0f;
            (&grid.SurfaceAt(middle) == a.surface ? a : b).point = middle;
        }
        return (a.point + b.point) / 2.0f;
    }

    void Split(const Knot& a, const Knot& b, const Knot& c) {
        if (a.surface == b.surface && b.surface == c.surface)
            return cut.patches.push_back({a.surface, {a.point, b.point, c.point}});
        // The corners are rotated, not swapped: the odd one comes first and the triangle still
        // faces up.
        if (b.surface == c.surface) return CutCorner(a, b, c);
        if (c.surface == a.surface) return CutCorner(b, c, a);
        if (a.surface == b.surface) return CutCorner(c, a, b);

        const std::array knots{a, b, c};
        const std::array crossings{Crossing(a, b), Crossing(b, c), Crossing(c, a)};
        // Three surfaces meet here. Each knot gets the quad between its two crossings and this
        // point, and an outline runs in from each crossing.
        const Vec2 middle = (crossings[0] + crossings[1] + crossings[2]) / 3.0f;
        for (size_t i = 0; i < 3; ++i) {
            AddQuad(knots[i].surface, {knots[i].point, crossings[i], middle, crossings[(i + 2) % 3]});
            AddOutline(knots[i].surface, knots[(i + 1) % 3].surface, crossings[i], middle);
            cut.outlines.back().atJunction = true;
        }
    }

    /// `odd` is on another surface than the two others.
    void CutCorner(const Knot& odd, const Knot& next, const Knot& last) {
        const Vec2 first = Crossing(odd, next);
        const Vec2 second = Crossing(last, odd);
        cut.patches.push_back({odd.surface, {odd.point, first, second}});
        AddQuad(next.surface, {first, next.point, last.point, second});
        AddOutline(odd.surface, next.surface, first, second);
    }

    void AddQuad(const LevelSurface* surface, const std::array<Vec2, 4>& corners) {
        cut.patches.push_back({surface, {corners[0], corners[1], corners[2]}});
        cut.patches.push_back({surface, {corners[0], corners[2], corners[3]}});
    }

    /// `right` and `left` are as seen from above, going from `from` to `to`.
    void AddOutline(const LevelSurface* right, const LevelSurface* left, Vec2 from, Vec2 to) {
        // The direction is reversed unless the left is higher, so the upper surface ends up on the
        // left. At equal heights `right` counts as upper.
        const Vec2 middle = (from + to) / 2.0f;
        cut.outlines.push_back(grid.HeightAt(*left, middle) > grid.HeightAt(*right, middle)
                                   ? GroundOutline{left, right, from, to}
                                   : GroundOutline{right, left, to, from});
    }

    const LevelGrid& grid;
    GroundCut cut;
};

} // namespace

GroundCut CutGround(const LevelGrid& grid, Vec2Int chunk) {
    return GroundCutter(grid).Cut(chunk);
}

} // namespace Engine
