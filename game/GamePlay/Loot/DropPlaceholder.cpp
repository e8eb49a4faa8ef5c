/*
 * Finds landing points for loot, either at random on the navigation mesh or from the hand-placed
 * list. Both methods pass their result through FitTo, so a caller gets as many points as it asked
 * for whenever at least one is known.
 */
#include "game/GamePlay/Loot/DropPlaceholder.h"

#include <algorithm>
#include <optional>

#include "engine/Core/Random.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Reflection/Describe.h"
#include "framework/Utils/SimpleMath.h"

namespace Quorvane2::inline GamePlay {

namespace {

std::optional<Vec3> FindGroundNear(const Vec3& pos) {
    constexpr int Tries = 5;
    constexpr float MinSpread = 0.5f;
    constexpr float MaxSpread = 1.3f;
    constexpr float GroundReach = 2;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        const Vec3 direction = SimpleMath::RandomInCircleXZ();
        // The sampled ground may lie up to GroundReach from this point, so a result can be farther
        // from pos than MaxSpread.
        const Vec3 point = pos + direction * EngineRandom().Range(MinSpread, MaxSpread);
        if (const auto ground = NavMesh::SamplePosition(point, GroundReach, NavMesh::Walkable)) return ground;
    }
    return std::nullopt;
}

std::vector<Vec3> FitTo(std::vector<Vec3> points, int count) {
    // Three points fitted to five become a, b, c, c, c; five fitted to two keep the first two. The
    // filler is a copy, so it does not refer into storage that resize may replace.
    if (!points.empty()) points.resize(std::max(count, 0), Vec3(points.back()));
    return points;
}

} // namespace

ENGINE_TYPE(DropPlaceholder, BaseMono) {
    FIELD(bound);
    FIELD(boundY);
    FIELD(radius);
    FIELD(debug);
    FIELD(positions);
}

std::vector<Vec3> DropPlaceholder::NewGetDropPosition(const Vec3& pos, int count) const {
    std::vector<Vec3> points;
    for (int index = 0; index < count; ++index) {
        // A failed search is skipped, and FitTo makes up the number by repeating the last point
        // found.
        if (const auto ground = FindGroundNear(pos)) points.push_back(*ground);
    }
    if (points.empty()) points.push_back(pos);
    return FitTo(std::move(points), count);
}

std::vector<Vec3> DropPlaceholder::GetDropPosition(const Vec3& pos, int count,
                                                   const std::vector<Vec3>& exceptPositions) const {
    constexpr float MinDistance = 1;
    constexpr float SameSpot = 0.1f;
    std::vector<Vec3> points = positions;
    std::erase_if(points, [&](const Vec3& point) {
        return Distance(point, pos) < MinDistance ||
               std::ranges::any_of(
                   exceptPositions, [&](const Vec3& taken) { return SimpleMath::InRange(point, taken, SameSpot); });
    });
    // Nearest first, because FitTo cuts from the end. Points 2, 0.5 and 1.5 away with a count of 3
    // give 1.5, 2, 2.
    std::ranges::stable_sort(points, {}, [&](const Vec3& point) { return SimpleMath::SqrDist(point, pos); });
    return FitTo(std::move(points), count);
}

} // namespace Quorvane2::inline GamePlay
