/*
 * Answers ray, sweep and overlap queries by passing them to the shared CollisionWorld. A ray is a
 * sphere cast of radius 0, so both follow one path: a broad search over the sweep's bounds, then
 * an exact cast against each body found, keeping the nearest hit. The sphere queries all rest on
 * the world's Overlap.
 */
#include "engine/Physics/Physics.h"

#include <algorithm>

#include "engine/Core/Service.h"
#include "engine/Physics/CollisionWorld.h"

namespace Engine::Physics {

std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask) {
    return SphereCast(origin, 0, direction, maxDistance, mask);
}

std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                     LayerMask mask) {
    constexpr float LongestSweep = 1e4f;
    // The cap keeps the sweep's bounds finite when the caller passes an infinite distance. A
    // negative radius counts as 0.
    const Sweep sweep{origin, Normalized(direction), std::max(radius, 0.0f), std::min(maxDistance, LongestSweep)};
    // Written as a negation so that a NaN length is refused along with zero and negative ones.
    if (!(sweep.length > 0) || IsZero(sweep.direction)) return std::nullopt;

    std::optional<RaycastHit> nearest;
    Service<CollisionWorld>().ForEachNear(sweep.WorldBounds(), mask, [&](const CollisionBody& body) {
        const std::optional<SweepHit> hit = body.shape.Cast(sweep);
        if (!hit) return;
        // Equal distances are settled by the lower serial, so the result doesn't depend on the
        // order in which bodies are visited. Of two hits at distance 2 with serials 5 and 9, the
        // one with 5 wins.
        if (nearest && std::pair(nearest->distance, nearest->collider->Serial()) <
                           std::pair(hit->distance, body.collider->Serial()))
            return;
        nearest = RaycastHit{body.collider, hit->point, hit->normal, hit->distance};
    });
    return nearest;
}

std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask mask) {
    return Service<CollisionWorld>().Overlap(center, radius, mask);
}

int OverlapSphere(const Vec3& center, float radius, std::span<Collider*> results, LayerMask mask) {
    const std::vector<Collider*>& found = Service<CollisionWorld>().Overlap(center, radius, mask);
    // With five colliders found and room for three, three are written and 3 is returned, so a full
    // span may mean that there were more.
    const size_t count = std::min(found.size(), results.size());
    std::copy_n(found.begin(), count, results.begin());
    return int(count);
}

bool CheckSphere(const Vec3& center, float radius, LayerMask mask) {
    return !Service<CollisionWorld>().Overlap(center, radius, mask).empty();
}

} // namespace Engine::Physics
