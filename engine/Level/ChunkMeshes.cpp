/*
 * Builds the flat, tall and water meshes of one chunk from the level's grid. ChunkMesher does the
 * work in its constructor, where the order matters: props come first, since the blots they leave
 * feed Shaded, which colours the ground, the turf of the banks and the flagstones. Variation comes
 * from noise looked up by place or forked by cell, rather than from a state carried between
 * chunks.
 */
#include "engine/Level/ChunkMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/Level/GroundCut.h"
#include "engine/Level/PropScatter.h"

namespace Engine {
namespace {

constexpr float SmallestCaster = 0.6f;            ///< Lower props throw no shadow.
constexpr Color CreaseColor{0.52f, 0.58f, 0.68f}; ///< Darkening also cools, or it would look like dirt.

Color Darkened(const Color& color, float amount) {
    return color * Lerp(Color::White(), CreaseColor, amount);
}

struct ColoredPoint {
    Vec3 position;
    Color color;
};

/// Adds a flat-shaded convex polygon.
void AddFacet(MeshData& mesh, std::span<const ColoredPoint> corners) {
    // The first three corners give the normal of the whole polygon, so their order decides which
    // way it faces.
    const Vec3 cross = Cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
    // Corners that coincide or lie in line have no normal, and the division below would be by
    // zero. CapBank relies on this to drop an empty triangle.
    if (SqrLength(cross) < 1e-12f) return;
    const auto first = std::uint32_t(mesh.vertices.size());
    for (const ColoredPoint& corner : corners)
        mesh.vertices.push_back({corner.position, cross / Length(cross), corner.color.WithAlpha(0)});
    // A fan around the first corner: four corners give the triangles 0, 1, 2 and 0, 2, 3.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
}

class ChunkMesher {
public:
    ChunkMesher(const LevelGrid& levelGrid, Vec2Int chunk)
        : grid(levelGrid), tones(grid.Noise().Fork(4)), crags(grid.Noise().Fork(5)) {
        const Vec2Int first = chunk * LevelGrid::ChunkCells;
        const Vec2Int end = first + LevelGrid::ChunkCells;
        // The search reaches past the chunk, since a prop just across the border still shades
        // ground on this side. Blots are capped at the size of a cell.
        for (const PlacedProp& prop : PlaceProps(grid, first - 1, end + 2, PropChoice::All)) {
            if (prop.Height() >= SmallestCaster)
                blots.push_back(
                    {{prop.position.x, prop.position.z}, std::min(prop.Radius() + 0.8f, LevelGrid::CellSize)});
            const Vec2Int cell = grid.CellAt({prop.position.x, prop.position.z});
            // A cell equal to its clamped self is inside the chunk: with first 0 and end 8, cell 8
            // clamps to 7 and its prop is not added.
            if (cell == glm::clamp(cell, first, end - 1)) AddProp(prop);
        }
        const GroundCut cut = CutGround(grid, chunk);
        for (const GroundPatch& patch : cut.patches)
            patch.surface->Is(GroundRole::Water) ? AddWater(patch) : AddGround(patch);
        for (const GroundOutline& outline : cut.outlines) AddBank(outline);
        ForEachCell(first, end, [&](Vec2Int cell) {
            if (grid.SurfaceOf(cell).IsRamp() && grid.SurfaceOf(cell).ground->paving.cover > 0) AddSteps(cell);
        });
        for (const auto& named : grid.Theme().grounds)
            if (named.second.paving.cover > 0)
                Pave(named.second, Rect::FromCorners(grid.CornerOf(first), grid.CornerOf(end)));
    }

    ChunkMeshes meshes;

private:
    /// The shade around the foot of a prop.
    struct Blot {
        Vec2 center;
        float radius;
    };

    // Darkness grows with the distance from the floor: none at 1.5, the theme's own gloom at 6.25
    // and twice that at 11.
    float Gloom(Vec2 point) const {
        return grid.Theme().gloom * 2 * InverseLerp(1.5f, 11, grid.DistanceToFloor(point));
    }

    // Blots multiply, so ground between two close props is darker than beside either alone. At
    // half its radius, one blot leaves 1 - 0.5 * 0.75 = 0.625 of the light.
    Color Shaded(const Color& color, const LevelSample& sample, Vec2 point) const {
        float light = 1 - Clamp01(1.7f * sample.higherShare);
        for (const Blot& blot : blots) {
            const float dx = point.x - blot.center.x;
            const float dz = point.y - blot.center.y;
            light *= 1 - 0.5f * Clamp01(1 - (dx * dx + dz * dz) / (blot.radius * blot.radius));
        }
        return Darkened(Darkened(color, 0.85f * (1 - light)), Gloom(point));
    }

    Color GroundColor(const LevelSurface& surface, Vec2 point) const {
        const LevelSample sample = grid.Sample(surface, point);
        // The weights add up to 1, so the mix keeps the range of the noise, with the broad patches
        // dominating.
        const float patch = 0.65f * tones.Smooth(point, 7.5f) + 0.35f * tones.Smooth(point + 100.0f, 2.3f);
        const Color color = Lerp(surface.ground->color, surface.ground->tint, InverseLerp(0.3f, 0.72f, patch));
        return Shaded(Darkened(color, 0.4f * Clamp01(sample.levelShare - sample.ownShare)), sample, point);
    }

    /// Close to 1, and different for each facet.
    float Sparkle(const Vec3& place, float spread) const {
        // For noise from 0 to 1, a spread of 0.025 gives factors from 0.975 to 1.025.
        return 1 + spread * (2 * crags.At(ToInt(place.x * 37 + place.y * 91), ToInt(place.z * 37)) - 1);
    }

    void AddGround(const GroundPatch& patch) {
        const float sparkle = Sparkle(AtHeight(patch.corners[0] + patch.corners[1] + patch.corners[2], 0), 0.012f);
        std::array<ColoredPoint, 3> corners;
        std::ranges::transform(patch.corners, corners.begin(), [&](Vec2 point) {
            return ColoredPoint{AtHeight(point, grid.HeightAt(*patch.surface, point)),
                                GroundColor(*patch.surface, point) * sparkle};
        });
        AddFacet(meshes.flat, corners);
    }

    void AddWater(const GroundPatch& patch) {
        const GroundKind& water = *patch.surface->ground;
        const float sparkle = Sparkle(AtHeight(patch.corners[0] + patch.corners[1] + patch.corners[2], 0), 0.025f);
        for (const Vec2& point : patch.corners) {
            // Zero where the level share is 1, and full from a share of 0.5 down.
            const float shore = Clamp01(2 * (1 - grid.Sample(*patch.surface, point).levelShare));
            const Color color = Lerp(water.color, water.tint, 0.85f * shore + 0.15f * tones.Smooth(point, 3));
            meshes.water.indices.push_back(std::uint32_t(meshes.water.vertices.size()));
            meshes.water.vertices.push_back({AtHeight(point, patch.surface->HeightAt(point)),
                                             Axis::Up,
                                             (Darkened(color, Gloom(point) / 2) * sparkle).WithAlpha(0),
                                             point,
                                             {shore, 0}});
        }
    }

    /// A bank seen from the side, from its brink to its foot: a lip of the ground above, then rock with a ledge.
    /// It depends on nothing but the place, so that neighbouring stretches meet.
    std::array<ColoredPoint, 6> BankProfile(const GroundOutline& outline, Vec2 point) const {
        const float top = grid.HeightAt(*outline.upper, point);
        const float drop = std::max(top - grid.HeightAt(*outline.lower, point), 0.0f);
        // Low banks lean out less: a drop of 0.4 scales the offsets below by 0.4, and drops from 1
        // up use them in full.
        const Vec2 outward = grid.Downhill(point) * std::min(drop, 1.0f);
        const auto crag = [&](float course) { return crags.Smooth(point + 17 * course, 1.1f); };
        const auto at = [&](float out, float down) { return AtHeight(point + outward * out, top - down); };

        const float lip = std::min(0.3f * drop, 0.14f + 0.22f * crag(0));
        const Color turf = GroundColor(*outline.upper, point);
        const Color rock = Darkened(outline.upper->ground->side, Gloom(point));
        // For noise from 0 to 1 the ledge lies at 0.32 to 0.84 of the drop. The next point is 0.08
        // of the drop lower, at most at 0.92, and so still above the foot.
        const float ledge = drop * (0.32f + 0.52f * crag(2));
        const float bulge = 0.5f * InverseLerp(0.35f, 0.85f, crag(1));
        // The second and third points share a place but not a colour, which gives a sharp edge
        // between turf and rock. The last lies 0.05 below the lower ground, so that no gap shows
        // at the foot.
        return {{{at(0, 0), turf},
                 {at(0.14f, lip), Darkened(turf, 0.3f)},
                 {at(0.14f, lip), Darkened(rock, 0.15f)},
                 {at(0.16f, ledge), Darkened(rock, 0.2f)},
                 {at(0.18f + bulge, ledge + 0.08f * drop), Darkened(rock, 0.2f - 0.4f * bulge)},
                 {at(0.2f + bulge + 0.15f * crag(3), drop + 0.05f), Darkened(rock, 0.65f)}}};
    }

    /// Closes the end of a bank, where it meets one of another height.
    void CapBank(const std::array<ColoredPoint, 6>& profile, bool rightEnd) {
        const ColoredPoint& foot = profile.back();
        const ColoredPoint inside{{profile[0].position.x, foot.position.y, profile[0].position.z}, foot.color};
        // As an index, rightEnd is 0 or 1 and swaps the two profile points, because the two ends
        // of a bank face opposite ways.
        for (size_t row = 0; row + 1 < profile.size(); ++row)
            AddFacet(meshes.tall, std::array{inside, profile[row + rightEnd], profile[row + !rightEnd]});
    }

    void AddBank(const GroundOutline& outline) {
        const Vec2 middle = (outline.from + outline.to) / 2.0f;
        if (grid.HeightAt(*outline.upper, middle) - grid.HeightAt(*outline.lower, middle) < 0.005f) return;
        const auto left = BankProfile(outline, outline.from);
        const auto right = BankProfile(outline, outline.to);
        if (outline.atJunction) {
            CapBank(left, false);
            CapBank(right, true);
        }
        // Row 1 is left out, since its two points coincide.
        for (const size_t row : {0u, 2u, 3u, 4u}) {
            for (std::array facet : {std::array{left[row], right[row], right[row + 1]},
                                     std::array{left[row], right[row + 1], left[row + 1]}}) {
                // The lip has a spread of 0 and so a factor of 1, which leaves its turf colour as
                // it is.
                const float sparkle = Sparkle(facet[1].position + facet[2].position, row == 0 ? 0 : 0.025f);
                for (ColoredPoint& corner : facet) corner.color = corner.color * sparkle;
                AddFacet(meshes.tall, facet);
            }
        }
    }

    /// Lays the stones whose middle is in `area`, in staggered rows.
    void Pave(const GroundKind& ground, const Rect& area) {
        const Vec2 size = Vec2(1.3f, 1) * std::max(ground.paving.size, 0.4f);
        ForEachCell(Vec2Int(glm::floor(area.Min() / size)) - 1, Vec2Int(glm::ceil(area.Max() / size)),
                    [&](Vec2Int stone) {
                        // Odd rows shift by half a stone. A negative odd row has the remainder -1,
                        // which still counts as true, so the stagger carries on across zero.
                        const Vec2 center = (Vec2(stone) + Vec2(stone.y % 2 ? 0.75f : 0.25f, 0.5f)) * size;
                        if (!area.Contains(center)) return;
                        const LevelSample sample = grid.Sample(center);
                        // Seeded by the stone's own indices. AddFlagstone continues the same
                        // sequence, so adding or removing a draw here changes the look of the
                        // stones.
                        PlaceNoise dice = crags.Fork(stone);
                        // With noise 0.4, a draw of 0.5 and an own share of 1, wear is 0.28 + 0.15
                        // = 0.43, low enough for a cover of 0.5. An own share of 0.8 adds 0.1, and
                        // the stone is left out.
                        const float wear =
                            0.7f * tones.Smooth(center + 50.0f, 4) + 0.3f * dice.Next() + 0.5f * (1 - sample.ownShare);
                        if (sample.surface->ground == &ground && !sample.surface->IsRamp() &&
                            sample.levelShare > 0.72f && wear < ground.paving.cover)
                            AddFlagstone(sample, center, size, dice);
                    });
    }

    void AddFlagstone(const LevelSample& sample, Vec2 center, Vec2 size, PlaceNoise& dice) {
        constexpr float Joint = 0.025f;
        constexpr float Lift = 0.008f;
        constexpr std::array<Vec2, 4> Corners{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
        const LevelSurface& surface = *sample.surface;
        // Reads the same noise as the wear in Pave, so stones in more worn places tend to carry
        // more moss.
        const float moss = 0.55f * InverseLerp(0.35f, 0.9f, tones.Smooth(center + 50.0f, 4)) * dice.Next(0.4f, 1);
        const Color color = Lerp(surface.ground->paving.color * dice.Next(0.9f, 1.07f), surface.ground->tint, moss);
        std::vector<ColoredPoint> outline;
        const auto add = [&](Vec2 point) {
            outline.push_back({AtHeight(point, grid.HeightAt(surface, point) + Lift),
                               Shaded(color, grid.Sample(surface, point), point)});
        };
        for (size_t i = 0; i < 4; ++i) {
            // Braces draw the two dice from left to right, whereas the order of function arguments
            // would be unspecified.
            const Vec2 corner = center + Corners[i] * (size / 2.0f - Joint - Vec2{dice.Next(), dice.Next()} * Joint);
            const float chip = size.y * dice.Next(-0.06f, 0.1f);
            if (chip < 0.03f) {
                add(corner);
                continue;
            }
            // The cut towards the previous corner comes first, which keeps the outline going round
            // one way. Neighbouring entries of Corners lie 2 apart, so a chip of 0.05 takes 0.1
            // off each edge.
            add(corner + (Corners[(i + 3) % 4] - Corners[i]) * chip);
            add(corner + (Corners[(i + 1) % 4] - Corners[i]) * chip);
        }
        AddFacet(meshes.flat, outline);
    }

    /// A paved ramp is drawn as a stair, whose treads lie just above it.
    void AddSteps(Vec2Int cell) {
        constexpr int Steps = 4;
        constexpr float Tread = LevelGrid::CellSize / Steps;
        const LevelSurface& ramp = grid.SurfaceOf(cell);
        const Vec2 up = Normalized(ramp.slope);
        const Vec2 right = Vec2(up.y, -up.x) * (LevelGrid::CellSize / 2);
        PlaceNoise dice = crags.Fork(cell);
        for (int step = 0; step < Steps; ++step) {
            // Step 0 starts two treads below the centre and step 3 ends two above it, so the four
            // fill the cell.
            const Vec2 front = grid.CenterOf(cell) + up * (Tread * (float(step) - float(Steps) / 2));
            const Vec2 back = front + up * Tread;
            // Taking the height at the back edge keeps the tread from sinking into the slope. The
            // riser starts at the plain ramp height, 0.01 below the back of the tread before it,
            // so no slit opens.
            const float top = ramp.HeightAt(back) + 0.01f;
            const float foot = ramp.HeightAt(front);
            const Color stone = ramp.ground->paving.color * dice.Next(0.94f, 1.06f);
            const auto at = [&](Vec2 point, float height, float shade) {
                return ColoredPoint{AtHeight(point, height), Darkened(stone, shade)};
            };
            AddFacet(meshes.flat, std::array{at(front - right, top, 0), at(back - right, top, 0.35f),
                                             at(back + right, top, 0.35f), at(front + right, top, 0)});
            AddFacet(meshes.flat, std::array{at(front - right, foot, 0.5f), at(front - right, top, 0),
                                             at(front + right, top, 0), at(front + right, foot, 0.5f)});
            AddFacet(meshes.flat,
                     std::array{at(front - right, foot, 0.5f), at(back - right, top, 0), at(front - right, top, 0)});
            AddFacet(meshes.flat,
                     std::array{at(front + right, foot, 0.5f), at(front + right, top, 0), at(back + right, top, 0)});
        }
    }

    void AddProp(const PlacedProp& prop) {
        const bool tall = prop.Height() >= SmallestCaster;
        MeshData& mesh = tall ? meshes.tall : meshes.flat;
        const MeshData& model = prop.model->Data();
        const glm::mat3 turn = glm::mat3_cast(Euler(0, prop.yaw, 0));
        const Color tint = Darkened(Color::White() * prop.brightness, Gloom({prop.position.x, prop.position.z}));

        // Model indices count from 0, so they are shifted past the vertices already in this shared
        // mesh.
        const auto first = std::uint32_t(mesh.vertices.size());
        for (const MeshVertex& vertex : model.vertices) {
            const Color color = vertex.color.ToColor();
            mesh.vertices.push_back({prop.position + turn * vertex.position * prop.scale, turn * vertex.normal,
                                     color.a > 0 ? color : color * tint});
        }
        for (size_t i = 0; i < model.indices.size(); i += 3) {
            const auto corners = std::span(model.indices).subspan(i, 3);
            // Triangles are dropped only if all three normals point almost straight down. Their
            // vertices stay in the mesh, so the shifted indices of the others remain right.
            if (std::ranges::all_of(corners,
                                    [&](std::uint32_t index) { return model.vertices[index].normal.y < -0.8f; }))
                continue; // Neither the camera nor the sun ever sees an underside.
            for (const std::uint32_t index : corners) mesh.indices.push_back(first + index);
        }
    }

    const LevelGrid& grid;
    PlaceNoise tones;
    PlaceNoise crags;
    std::vector<Blot> blots;
};

} // namespace

ChunkMeshes BuildChunkMeshes(const LevelGrid& grid, Vec2Int chunk) {
    return ChunkMesher(grid, chunk).meshes;
}

} // namespace Engine
