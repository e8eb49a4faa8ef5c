/*
 * Turns rows of characters into cells with surfaces, and answers what lies at any point between
 * them. The constructor does the work in a fixed order: cells are read, those without ground
 * borrow it from their neighbours, ramps get their slope from the floors at their ends, and
 * distances to the floor are swept out. After that the surfaces no longer change, so references to
 * them stay valid as long as the grid. Queries by point blend the nine cells around it, and the
 * surface with the largest share wins, which gives smooth outlines.
 */
#include "engine/Level/LevelGrid.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/Level/LevelAsset.h"

namespace Engine {
namespace {

constexpr std::array<Vec2Int, 4> CellSides{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
const LegendEntry BareEntry;
const GroundKind BareGround{.role = GroundRole::Wall};

/// The shares of three neighbouring cells at `offset` from the middle one's centre: a quadratic spline, which rounds
/// corners and turns steps into diagonals.
std::array<float, 3> SplineShares(float offset) {
    // For offsets from -0.5 to 0.5 the shares add up to 1. In the centre they are 0.125, 0.75 and
    // 0.125; at 0.5 they are 0, 0.5 and 0.5, which is what the next cell gives at -0.5, so nothing
    // jumps at a cell's edge.
    return {0.5f * (0.5f - offset) * (0.5f - offset), 0.75f - offset * offset,
            0.5f * (0.5f + offset) * (0.5f + offset)};
}

} // namespace

LevelGrid::LevelGrid(const LevelAsset& level)
    : theme(*level.theme), noise(level.seed), shapeNoise{noise.Fork(1), noise.Fork(2), noise.Fork(3)} {
    const std::vector<std::string>& rows = level.grid.rows;
    size = {rows.empty() ? 0 : int(rows[0].size()), int(rows.size())};
    // A margin of 7 m gives 4 cells and 2 spare ones, so 6 on each side. The spare ones also let
    // the steps below look at neighbours without a check.
    border = CeilToInt(Clamp(theme.margin, 0.0f, 100.0f) / CellSize) + 2;
    stored = size + 2 * border;
    ReadCells(level);
    SpreadGround();
    SlopeRamps();
    MeasureFloorDistances();
}

void LevelGrid::ReadCells(const LevelAsset& level) {
    const auto cellFor = [&](const std::string& key) {
        Cell cell{.character = key[0]};
        // The level's legend comes last, so its entry replaces the theme's for the same character.
        for (const Legend* legend : {&theme.legend, &level.legend})
            if (const auto found = legend->find(key); found != legend->end()) cell.entry = &found->second;
        if (!cell.entry) return cell;
        cell.straight = cell.entry->ramp || cell.entry->bridge;
        if (const auto ground = theme.grounds.find(cell.entry->ground); ground != theme.grounds.end())
            cell.surface = SurfaceIndex({&ground->second, Clamp(cell.entry->height, -50.0f, 50.0f)});
        return cell;
    };
    // This must be the first surface to be added: `SpreadGround` and `MeasureFloorDistances` rely
    // on index 0 being the ground outside.
    Cell outside = cellFor(theme.outside);
    if (outside.surface < 0) outside = {&BareEntry, SurfaceIndex({&BareGround})};
    cells.assign(size_t(stored.x) * size_t(stored.y), outside);

    ForEachCell({0, 0}, size, [&](Vec2Int place) {
        // The text starts at the far side: of 10 rows, row 0 is z = 9. Where a row is too short,
        // the cell stays as outside.
        const std::string& row = level.grid.rows[size_t(size.y - 1 - place.y)];
        if (size_t(place.x) >= row.size()) return;
        Cell cell = cellFor({row[size_t(place.x)]});
        // A mark goes before the legend and has no ground of its own, so `SpreadGround` fills it
        // in.
        if (IsLevelMark(cell.character)) cell = {.entry = &BareEntry, .character = cell.character};
        if (cell.entry)
            Edit(place) = cell;
        else
            Report(place, fmt::format("'{}' is not in the legend", cell.character));
    });
}

/// Gives each cell that has no ground the commonest one beside it, a floor if there is any.
void LevelGrid::SpreadGround() {
    const auto spread = [&](bool floorsOnly) {
        // Changes are gathered first and made after the pass, so that the result does not depend
        // on the order of the visits.
        std::vector<std::pair<Vec2Int, int>> found;
        ForEachCell({0, 0}, size, [&](Vec2Int place) {
            if (Edit(place).surface >= 0) return;
            std::map<int, int> votes;
            for (const Vec2Int& side : CellSides) {
                const Cell& beside = Edit(place + side);
                // Ramps and bridges pass no ground on.
                if (beside.surface >= 0 && !beside.straight &&
                    (!floorsOnly || SurfaceOf(place + side).Is(GroundRole::Floor)))
                    ++votes[beside.surface];
            }
            // In a tie the surface with the lowest index wins, as the map is sorted and the first
            // maximum is taken.
            if (!votes.empty())
                found.emplace_back(place,
                                   std::ranges::max_element(votes, {}, [](auto& vote) { return vote.second; })->first);
        });
        for (const auto& [place, surface] : found) Edit(place).surface = surface;
        return !found.empty();
    };
    // Floors spread as far as they can before other grounds get a turn, so a mark beside one floor
    // and three walls becomes floor. Each round but the last fills a cell, so the loop ends.
    for (const bool floorsOnly : {true, false})
        while (spread(floorsOnly)) {
        }
    // Cells that nothing reached, such as one shut in by bridges, take the ground outside. From
    // here on an index is never negative.
    for (Cell& cell : cells) cell.surface = std::max(cell.surface, 0);
}

void LevelGrid::SlopeRamps() {
    const auto endOfRamp = [&](Vec2Int place, Vec2Int step) {
        // The limit matters when the ground outside is itself a ramp, since cells beyond the
        // border repeat the rim without end.
        for (int steps = 0; EntryOf(place).ramp && steps < stored.x + stored.y; ++steps) place += step;
        return place;
    };
    ForEachCell({0, 0}, size, [&](Vec2Int place) {
        if (!EntryOf(place).ramp) return;
        for (const Vec2Int& axis : {Vec2Int(0, 1), Vec2Int(1, 0)}) {
            const Vec2Int first = endOfRamp(place, -axis);
            const Vec2Int last = endOfRamp(place, axis);
            const float from = SurfaceOf(first).height;
            const float to = SurfaceOf(last).height;
            // Ends of equal height, or without a floor, mean that the ramp does not run this way;
            // the other axis is tried next.
            if (from == to || !SurfaceOf(first).Is(GroundRole::Floor) || !SurfaceOf(last).Is(GroundRole::Floor))
                continue;
            // The slope runs between the facing edges of the two end cells. With floors at 0 and 2
            // m, `start` at 2 and the far edge at 6, the grade is 0.5 and the height at the origin
            // -1, which gives 0 at 2 and 2 at 6. Ramp cells side by side get equal numbers and so
            // share one surface.
            const float start = Dot(CenterOf(first), Vec2(axis)) + CellSize / 2;
            const float grade = (to - from) / (Dot(CenterOf(last), Vec2(axis)) - CellSize / 2 - start);
            if (std::abs(grade) > 1) Report(place, "the ramp is steeper than 45 degrees");
            Edit(place).surface = SurfaceIndex({SurfaceOf(place).ground,
                                                from - grade * start,
                                                Vec2(axis) * grade,
                                                {std::min(from, to), std::max(from, to)}});
            return;
        }
        Report(place, "a ramp must lie between floors of two heights");
    });
}

void LevelGrid::MeasureFloorDistances() {
    ForEachCell({0, 0}, size, [&](Vec2Int place) {
        const float height = StandingPoint(place).y;
        heightRange = {std::min(heightRange.x, height), std::max(heightRange.y, height)};
        if (!IsWalkable(place)) return;
        Edit(place).floorDistance = 0;
        hasFloor = true;
    });
    // The border is not visited above, but all of it has surface 0.
    heightRange = {std::min(heightRange.x, surfaces[0].height), std::max(heightRange.y, surfaces[0].height)};

    // One sweep each way, in which a cell learns from the four neighbours that the sweep has passed.
    const int count = int(cells.size());
    for (const int way : {1, -1}) {
        for (int step = 0; step < count; ++step) {
            const int index = way > 0 ? step : count - 1 - step;
            const int x = index % stored.x - border;
            const int z = index / stored.x - border;
            const float straight = std::min(At(x - way, z).floorDistance, At(x, z - way).floorDistance);
            const float diagonal = std::min(At(x - 1, z - way).floorDistance, At(x + 1, z - way).floorDistance);
            float& distance = cells[size_t(index)].floorDistance;
            // A straight step costs 2 m and a diagonal one 2.82 m, so a floor one cell across and
            // two along is 4.82 m away instead of 4.47. The cap keeps the distance finite for
            // `Interpolate` when there is no floor.
            distance = std::min({distance, straight + CellSize, diagonal + 1.41f * CellSize, 1000.0f});
        }
    }
}

int LevelGrid::SurfaceIndex(const LevelSurface& surface) {
    // Equal surfaces share one entry, which is why others may compare them by address. Adding one
    // can move the rest, so cells keep an index and no reference may be held across this call.
    const auto index = std::ranges::find(surfaces, surface) - surfaces.begin();
    if (index == std::ssize(surfaces)) surfaces.push_back(surface);
    return int(index);
}

void LevelGrid::Report(Vec2Int cell, const std::string& message) {
    const int row = size.y - 1 - cell.y;
    // Cells are visited row by row, so comparing with the latest entry is enough to keep one
    // message for a row in each pass, that of its leftmost mistake.
    if (mistakes.empty() || mistakes.back().first != row)
        mistakes.emplace_back(row, fmt::format("column {}: {}", cell.x + 1, message));
}

Vec3 LevelGrid::StandingPoint(Vec2Int cell) const {
    const Vec2 center = CenterOf(cell);
    // A bridge is stood on at height 0, whatever the ground beneath it.
    return AtHeight(center, EntryOf(cell).bridge ? 0 : HeightAt(SurfaceOf(cell), center));
}

std::vector<Vec2Int> LevelGrid::CellsMarked(char mark) const {
    std::vector<Vec2Int> found;
    for (int z = size.y - 1; z >= 0; --z)
        for (int x = 0; x < size.x; ++x)
            if (At(x, z).character == mark) found.emplace_back(x, z);
    return found;
}

std::vector<Vec2Int> LevelGrid::ChunksNearFloors(float metres) const {
    std::vector<Vec2Int> chunks;
    // Rounded up so that the whole border is covered: 6 cells of border need 2 chunks.
    const int reach = (border + ChunkCells - 1) / ChunkCells;
    ForEachCell(Vec2Int(-reach), size / ChunkCells + reach + 1, [&](Vec2Int chunk) {
        float nearest = Infinity;
        ForEachCell(chunk * ChunkCells, (chunk + 1) * ChunkCells,
                    [&](Vec2Int cell) { nearest = std::min(nearest, At(cell.x, cell.y).floorDistance); });
        if (nearest <= metres) chunks.push_back(chunk);
    });
    return chunks;
}

template <class Value>
float LevelGrid::Interpolate(Vec2 point, Value value) const {
    // Whole numbers fall on cell centres here, not on corners as in `BlendAt`, so a centre gives
    // exactly its own cell's value.
    const float u = point.x / CellSize + float(size.x - 1) / 2;
    const float v = point.y / CellSize + float(size.y - 1) / 2;
    const int x = int(std::floor(u));
    const int z = int(std::floor(v));
    const auto alongRow = [&](int row) {
        return LerpUnclamped<float>(value(At(x, row)), value(At(x + 1, row)), u - float(x));
    };
    return LerpUnclamped(alongRow(z), alongRow(z + 1), v - float(z));
}

float LevelGrid::DistanceToFloor(Vec2 point) const {
    return Interpolate(point, [](const Cell& cell) { return cell.floorDistance; });
}

LevelGrid::Blend LevelGrid::BlendAt(Vec2 point) const {
    constexpr float WanderSize = 3.3f;
    // With 2 for a straight cell the blend reaches 1 at its edge with an ordinary one, so
    // wandering has stopped by then and fades in over the half cell beyond.
    const float straightness = Interpolate(point, [](const Cell& cell) { return cell.straight ? 2.0f : 0.0f; });
    const float wander = 2 * theme.wander * Clamp01(1 - straightness);
    const float u =
        (point.x + wander * (shapeNoise[0].Smooth(point, WanderSize) - 0.5f)) / CellSize + float(size.x) / 2;
    const float v =
        (point.y + wander * (shapeNoise[1].Smooth(point, WanderSize) - 0.5f)) / CellSize + float(size.y) / 2;
    const int x = int(std::floor(u));
    const int z = int(std::floor(v));
    const auto across = SplineShares(u - float(x) - 0.5f);
    const auto along = SplineShares(v - float(z) - 0.5f);
    Blend blend;
    for (size_t i = 0; i < 9; ++i) {
        blend.surfaces[i] = At(x - 1 + int(i % 3), z - 1 + int(i / 3)).surface;
        blend.shares[i] = across[i % 3] * along[i / 3];
    }
    return blend;
}

int LevelGrid::Blend::Strongest() const {
    int strongest = 0;
    float most = 0;
    // Shares of the same surface are added up, so two of 0.3 beat a single 0.4. Above a half no
    // other can win, and a later repeat of a surface sums to no more than its first, so it is
    // passed over.
    for (size_t i = 0; i < 9 && most <= 0.5f; ++i) {
        float share = 0;
        for (size_t j = i; j < 9; ++j) share += surfaces[j] == surfaces[i] ? shares[j] : 0;
        if (share <= most) continue;
        most = share;
        strongest = surfaces[i];
    }
    return strongest;
}

const LevelSurface& LevelGrid::SurfaceAt(Vec2 point) const {
    return surfaces[size_t(BlendAt(point).Strongest())];
}

LevelSample LevelGrid::Sample(Vec2 point) const {
    return Sample(SurfaceAt(point), point);
}

LevelSample LevelGrid::Sample(const LevelSurface& surface, Vec2 point) const {
    constexpr float SmallestStep = 0.25f;
    const Blend blend = BlendAt(point);
    const float height = surface.HeightAt(point);
    LevelSample sample{&surface, 0, 0, 0};
    for (size_t i = 0; i < 9; ++i) {
        const LevelSurface& other = surfaces[size_t(blend.surfaces[i])];
        const float rise = other.HeightAt(point) - height;
        // Goes by address, so `surface` must be one of this grid's own, not a copy.
        if (&other == &surface) sample.ownShare += blend.shares[i];
        // A rise of 0.2 m either way still counts as level and 0.25 m as higher. What the two
        // shares leave over is lower ground. Bumps are left out.
        if (std::abs(rise) < SmallestStep) sample.levelShare += blend.shares[i];
        if (rise >= SmallestStep) sample.higherShare += blend.shares[i];
    }
    return sample;
}

float LevelGrid::HeightAt(const LevelSurface& surface, Vec2 point) const {
    const float bumps = surface.ground->bumps;
    // Bumps go both ways: noise of 0.75 lifts the ground by half of `bumps`, and 0.5 leaves it as
    // it is. The noise is shared, so surfaces with equal bumps keep their difference in height.
    return surface.HeightAt(point) + (bumps == 0 ? 0 : bumps * (shapeNoise[2].Smooth(point, 2.7f) - 0.5f) * 2);
}

Vec2 LevelGrid::Downhill(Vec2 point) const {
    const auto blended = [&](float dx, float dz) {
        const Blend blend = BlendAt(point + Vec2(dx, dz));
        float height = 0;
        // The heights are taken at `point` itself and only the shares at the shifted place, so a
        // ramp's own slope does not count, just the change from one surface to another.
        for (size_t i = 0; i < 9; ++i) height += surfaces[size_t(blend.surfaces[i])].HeightAt(point) * blend.shares[i];
        return height;
    };
    constexpr float Step = 0.3f;
    // Each difference is the near side minus the far side, so the result points to where the blend
    // gets lower.
    return Normalized(Vec2(blended(-Step, 0) - blended(Step, 0), blended(0, -Step) - blended(0, Step)));
}

} // namespace Engine
