#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Math/Shapes.h"
#include "engine/Physics/Geometry.h"

// The physics library's own names.
class btBvhTriangleMeshShape;     // NOLINT(readability-identifier-naming)
class btTriangleIndexVertexArray; // NOLINT(readability-identifier-naming)

namespace Engine {

/// Triangles in a tree, for finding those near a place.
class TriangleSet {
public:
    /// Three corners a triangle.
    explicit TriangleSet(std::vector<Vec3> triangleCorners);
    ~TriangleSet();

    const std::vector<Vec3>& Corners() const { return corners; }
    const Bounds& LocalBounds() const { return bounds; }

    /// Those that may reach into `region`, both in the world where `pose` puts the set.
    std::vector<Triangle> Near(const Bounds& region, const Mat4& pose) const;

private:
    std::vector<Vec3> corners;
    std::vector<int> indices;
    Bounds bounds;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

/// Where two shapes touch.
struct ShapeContact {
    Vec3 point;
    Vec3 normal; ///< Towards the shape that was asked.
};

/// A collider's shape in the world: a rounded box, unless it has triangles.
struct CollisionShape {
    RoundedBox box;
    const TriangleSet* triangles = nullptr;
    Mat4 pose;           ///< Of the triangles.
    bool convex = false; ///< Whether the triangles stand for the solid that wraps them.

    Bounds WorldBounds() const;
    Vec3 ClosestPoint(const Vec3& point) const;
    bool TouchesSphere(const Vec3& center, float radius) const;
    std::optional<SweepHit> Cast(const Sweep& sweep) const;

    /// Two sets of loose triangles never touch: neither has an inside.
    std::optional<ShapeContact> ContactWith(const CollisionShape& other) const;

private:
    bool IsLoose() const { return triangles && !convex; }
};

} // namespace Engine
