/*
 * Answers the geometric questions about one collider: its bounds, nearest point, touch, sweep and
 * contact. Rounded boxes are mostly computed directly as a core plus a skin, convex sets go
 * through a `Hull` and Bullet's GJK solver, and loose triangles are fetched from a tree by region
 * and tested one at a time. For contacts, boxes become hulls too. Results are in world space.
 */
#include "engine/Physics/CollisionShape.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <numeric>
#include <span>

#include "engine/Physics/BulletMath.h"

namespace Engine {
namespace {

/// The solid that wraps some points, with a skin.
class Hull {
public:
    explicit Hull(std::span<const Vec3> points) {
        // Nothing here reads the hull's own bounds, so recalculating them after each point is
        // skipped.
        for (const Vec3& point : points) shape.addPoint(ToBullet(point), false);
    }

    explicit Hull(const CollisionShape& solid) : skin(solid.box.skin) {
        if (solid.triangles) {
            for (const Vec3& corner : solid.triangles->Corners())
                shape.addPoint(ToBullet(solid.pose * Vec4(corner, 1)), false);
            return;
        }
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            // The bits of `corner` pick the signs: 5 is binary 101, the corner at +x, -y, +z. The
            // skin stays out of the points and is added to distances instead.
            shape.addPoint(ToBullet(solid.box.center + solid.box.rotation * (side * solid.box.extents)), false);
        }
    }

    /// Without the skin.
    Vec3 ClosestPoint(const Vec3& point) const {
        const auto ends = Gap(Hull({&point, 1}));
        return ends ? ends->first : point;
    }

    /// `fallback` is the answer when the two are so deep in each other that they have no nearest points.
    std::optional<ShapeContact> ContactWith(const Hull& other, const ShapeContact& fallback) const {
        const auto ends = Gap(other);
        if (!ends) return fallback;
        // Skins of 1 and 0.5 touch while the cores are up to 1.5 apart. If the 0.5 is the other's,
        // the contact lies that far out from its core.
        if (Distance(ends->first, ends->second) > skin + other.skin) return std::nullopt;
        const Vec3 normal = Normalized(ends->first - ends->second);
        return ShapeContact{ends->second + normal * other.skin, normal};
    }

private:
    /// The nearest points of this and of `other`, without their skins; nothing when those overlap.
    std::optional<std::pair<Vec3, Vec3>> Gap(const Hull& other) const {
        btGjkEpaSolver2::sResults result;
        const btTransform& identity = btTransform::getIdentity();
        // The points of both hulls are already in the world, hence the identity transforms. The
        // vector is just a first guess for the search.
        if (!btGjkEpaSolver2::Distance(&shape, identity, &other.shape, identity, {1, 0, 0}, result))
            return std::nullopt;
        return std::pair(FromBullet(result.witnesses[0]), FromBullet(result.witnesses[1]));
    }

    btConvexHullShape shape;
    float skin = 0;
};

Bounds SphereBounds(const Vec3& center, float radius) {
    return {center, Vec3(2 * radius)};
}

} // namespace

TriangleSet::TriangleSet(std::vector<Vec3> triangleCorners)
    : corners(std::move(triangleCorners)), indices(corners.size()) {
    if (corners.size() < 3) return;
    std::iota(indices.begin(), indices.end(), 0);
    // Bullet copies none of this: the array points into `corners` and `indices`, and `tree` points
    // to the array, so the vectors must not change afterwards. Left-over corners form no triangle,
    // so 7 make two.
    array = std::make_unique<btTriangleIndexVertexArray>(int(corners.size() / 3), indices.data(), int(3 * sizeof(int)),
                                                         int(corners.size()), &corners[0].x, int(sizeof(Vec3)));
    tree = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
    bounds = Bounds::FromCorners(FromBullet(tree->getLocalAabbMin()), FromBullet(tree->getLocalAabbMax()));
}

// Defined here, where the Bullet types that the header only declares are complete.
TriangleSet::~TriangleSet() = default;

std::vector<Triangle> TriangleSet::Near(const Bounds& region, const Mat4& pose) const {
    struct Collector : btTriangleCallback {
        void processTriangle(btVector3* local, int, int) override {
            Triangle& triangle = found.emplace_back();
            for (size_t i = 0; i < 3; ++i) triangle[i] = pose * Vec4(FromBullet(local[i]), 1);
        }
        Mat4 pose;
        std::vector<Triangle> found;
    } collector;
    collector.pose = pose;
    // The region becomes an upright box in the set's own space, which can be larger than the
    // region itself, so callers must still test each triangle.
    const Bounds local = region.Transformed(glm::inverse(pose));
    // An object scaled flat has no inverse pose, and nothing to touch.
    if (tree && std::isfinite(SqrLength(local.size)))
        tree->processAllTriangles(&collector, ToBullet(local.Min()), ToBullet(local.Max()));
    return std::move(collector.found);
}

Bounds CollisionShape::WorldBounds() const {
    return triangles ? triangles->LocalBounds().Transformed(pose) : Bounds{box.center, 2.0f * box.WorldExtents()};
}

Vec3 CollisionShape::ClosestPoint(const Vec3& point) const {
    // Goes from the core towards the point, by the skin at most: with the core at 1 and a skin of
    // 0.5, a point at 3 gives 1.5, and one at 1.2 gives itself.
    if (!triangles) return MoveTowards(box.ClosestCorePoint(point), point, box.skin);
    if (convex) return Hull(*this).ClosestPoint(point);
    Vec3 closest = point;
    float closestDistance = Infinity;
    // The region is the set's own bounds, so this goes through the whole mesh. An empty set leaves
    // `point` as the answer.
    for (const Triangle& triangle : triangles->Near(WorldBounds(), pose)) {
        const Vec3 candidate = ClosestPointOnTriangle(triangle, point);
        if (Distance(candidate, point) >= closestDistance) continue;
        closest = candidate;
        closestDistance = Distance(candidate, point);
    }
    return closest;
}

bool CollisionShape::TouchesSphere(const Vec3& center, float radius) const {
    if (!triangles)
        return SqrLength(box.ClosestCorePoint(center) - center) <= (radius + box.skin) * (radius + box.skin);
    if (convex) return Distance(ClosestPoint(center), center) <= radius;
    // Only the surface counts, so a small sphere deep inside a closed mesh touches nothing.
    return std::ranges::any_of(triangles->Near(SphereBounds(center, radius), pose), [&](const Triangle& triangle) {
        return Distance(ClosestPointOnTriangle(triangle, center), center) <= radius;
    });
}

std::optional<SweepHit> CollisionShape::Cast(const Sweep& sweep) const {
    if (!triangles) return SweepConvex(sweep, box.skin, [&](const Vec3& point) { return box.ClosestCorePoint(point); });
    if (convex) {
        const Hull hull(*this);
        return SweepConvex(sweep, 0, [&](const Vec3& point) { return hull.ClosestPoint(point); });
    }
    // Each triangle is a shape of its own, so a sphere that starts on one wall of a mesh still hits the next.
    std::optional<SweepHit> nearest;
    for (const Triangle& triangle : triangles->Near(sweep.WorldBounds(), pose)) {
        const auto hit =
            SweepConvex(sweep, 0, [&](const Vec3& point) { return ClosestPointOnTriangle(triangle, point); });
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

std::optional<ShapeContact> CollisionShape::ContactWith(const CollisionShape& other) const {
    // Loose triangles form no single hull, so the other shape is asked and the normal turned
    // round. That one is not loose, so this recurses once at most.
    if (IsLoose()) {
        auto contact = other.IsLoose() ? std::nullopt : other.ContactWith(*this);
        if (contact) contact->normal = -contact->normal;
        return contact;
    }
    const Bounds bounds = WorldBounds();
    const Hull hull(*this);
    // Should the cores overlap, the line between the two centers stands in for the normal,
    // pointing towards this shape.
    if (!other.IsLoose())
        return hull.ContactWith(
            Hull(other), {other.ClosestPoint(bounds.center), Normalized(bounds.center - other.WorldBounds().center)});
    // The first triangle found to touch decides, not the deepest.
    for (const Triangle& triangle : other.triangles->Near(bounds, other.pose)) {
        const Vec3 point = ClosestPointOnTriangle(triangle, bounds.center);
        if (const auto contact = hull.ContactWith(Hull(triangle), {point, Normalized(bounds.center - point)}))
            return contact;
    }
    return std::nullopt;
}

} // namespace Engine
