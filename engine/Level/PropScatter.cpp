/*
 * Places the props of a block of cells, with draws that depend only on the level's noise, the cell
 * and the rule. Dress sets down the legend's own prop, then scatters the entry's rules and the
 * ground's. Roll makes each prop, and HidesFloor rejects scattered ones that would block the
 * camera's view. The results point at rules in the grid's data, which must outlive them.
 */
#include "engine/Level/PropScatter.h"

#include <algorithm>
#include <cmath>

#include "engine/Render/Mesh.h"

namespace Engine {
namespace {

class PropPlacer {
public:
    PropPlacer(const LevelGrid& levelGrid, PropChoice wanted) : grid(levelGrid), choice(wanted) {}

    void Dress(Vec2Int cell) {
        const LegendEntry& entry = grid.EntryOf(cell);
        if (Wants(entry.prop)) {
            PlaceNoise dice = grid.Noise().Fork(cell);
            if (const PlacedProp prop = Roll(entry.prop, cell, grid.StandingPoint(cell), dice); prop.model)
                props.push_back(prop);
        }
        int salt = 0;
        // The salt rises even for rules that Scatter skips, so a Solid request puts each prop
        // where All would. Entry rules count from 1 and ground rules from 101, which keeps their
        // draws apart.
        for (const PropRule& rule : entry.scatter) Scatter(rule, cell, ++salt);
        // Looks at the models rather than Wants: otherwise a Solid request would scatter ground
        // props around a prop that is not solid, where All would not.
        if (!entry.prop.models.empty() || entry.ramp) return;
        salt = 100;
        for (const PropRule& rule : grid.SurfaceOf(cell).ground->scatter) Scatter(rule, cell, ++salt);
    }

    std::vector<PlacedProp> props;

private:
    bool Wants(const PropRule& rule) const {
        return !rule.models.empty() && (choice == PropChoice::All || rule.IsSolid());
    }

    void Scatter(const PropRule& rule, Vec2Int cell, int salt) {
        if (!Wants(rule)) return;
        const PlaceNoise noise = grid.Noise().Fork(salt + 10);
        PlaceNoise dice = noise.Fork(cell);
        const float patch = SmoothStep(0, 4, InverseLerp(0.55f, 0.85f, noise.Smooth(grid.CenterOf(cell), 6)));
        // The added draw turns a fraction into a chance: a mean of 2.3 gives 3 when the draw is
        // 0.7 or more, else 2.
        const int count = ToInt(Clamp(rule.count, 0.0f, 32.0f) * Lerp(1.0f, patch, rule.clump) + dice.Next());
        for (int i = 0; i < count; ++i) {
            const Vec2 point = grid.CornerOf(cell) + Vec2{dice.Next(), dice.Next()} * LevelGrid::CellSize;
            const LevelSample sample = grid.Sample(point);
            const bool atEdge = sample.levelShare < 0.8f;
            // Outlines stray from the grid, so a point in this cell may lie on another surface.
            // Rejected points are not retried, so fewer than count may be placed.
            if (sample.surface != &grid.SurfaceOf(cell) || atEdge != (rule.place == PropPlace::Edge)) continue;
            const PlacedProp prop = Roll(rule, cell, AtHeight(point, grid.HeightAt(*sample.surface, point)), dice);
            if (prop.model && !HidesFloor(prop)) props.push_back(prop);
        }
    }

    // Takes four draws whatever the turn, so changing a rule's turn keeps its models and scales.
    // The rule must have models, which Wants ensures.
    PlacedProp Roll(const PropRule& rule, Vec2Int cell, const Vec3& position, PlaceNoise& dice) const {
        PlacedProp prop{&rule, rule.models[size_t(dice.Next() * float(rule.models.size()))].Get(), position, rule.yaw};
        prop.scale = dice.Next(rule.scale.x, rule.scale.y);
        prop.brightness = dice.Next(0.92f, 1.06f);
        const float turn = dice.Next();
        if (rule.turn == PropTurn::Random) prop.yaw += 360 * turn;
        if (rule.turn == PropTurn::Along) prop.yaw += (RunsAlongZ(cell) ? 90.0f : 0.0f) + (turn < 0.5f ? 180.0f : 0.0f);
        return prop;
    }

    bool RunsAlongZ(Vec2Int cell) const {
        if (grid.EntryOf(cell).bridge) return !ReachesLandToTheRight(cell);
        // Counts up to four neighbours each way whose props turn Along, stopping at the first that
        // does not. A tie leaves the prop along x.
        const auto run = [&](Vec2Int step) {
            int length = 0;
            for (const int way : {-1, 1})
                for (int i = 1; i <= 4 && grid.EntryOf(cell + step * (way * i)).prop.turn == PropTurn::Along; ++i)
                    ++length;
            return length;
        };
        return run({0, 1}) > run({1, 0});
    }

    // The bound on x ends the walk even if the outside entry is itself a bridge.
    bool ReachesLandToTheRight(Vec2Int bridge) const {
        while (grid.EntryOf(bridge).bridge && bridge.x < grid.Size().x) ++bridge.x;
        return grid.SurfaceOf(bridge).Is(GroundRole::Floor);
    }

    /// Whether the camera would see it in front of more than the legs of somebody on a floor.
    bool HidesFloor(const PlacedProp& prop) const {
        constexpr float LegHeight = 0.75f;
        if (prop.Height() <= LegHeight) return false;
        // The sight line over the prop drops this much per metre towards +z, about 1.19 at 50
        // degrees. A prop 2 m high at height 0 has a top of 1.25 here, so it covers floor at
        // height 0 for about 1.05 m behind it.
        const float fall = std::tan(Clamp(grid.Theme().viewPitch, 20.0f, 89.0f) * DegToRad);
        const float top = prop.position.y + prop.Height() - LegHeight;
        for (float behind = 0; top - behind * fall > grid.HeightRange().x; behind += 0.7f) {
            for (const float side : {-0.5f, 0.0f, 0.5f}) {
                const Vec2 point(prop.position.x + side * prop.Radius(), prop.position.z + behind);
                if (grid.DistanceToFloor(point) > 2 * LevelGrid::CellSize) continue;
                const LevelSurface& surface = grid.SurfaceAt(point);
                if (grid.EntryOf(grid.CellAt(point)).bridge && top > behind * fall) return true;
                if (surface.Is(GroundRole::Floor) && top - behind * fall > surface.HeightAt(point)) return true;
            }
        }
        return false;
    }

    const LevelGrid& grid;
    PropChoice choice;
};

} // namespace

float PlacedProp::Height() const {
    return model->LocalBounds().Max().y * scale;
}

float PlacedProp::Radius() const {
    const Vec3 size = model->LocalBounds().size;
    return (size.x + size.z) / 4 * scale;
}

std::vector<PlacedProp> PlaceProps(const LevelGrid& grid, Vec2Int first, Vec2Int end, PropChoice choice) {
    PropPlacer placer(grid, choice);
    ForEachCell(first, end, [&](Vec2Int cell) { placer.Dress(cell); });
    // The list is a member, not a local, so without the move it would be copied.
    return std::move(placer.props);
}

} // namespace Engine
