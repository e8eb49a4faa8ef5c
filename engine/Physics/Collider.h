#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/Math/Shapes.h"
#include "engine/Scene/Transform.h"

namespace Engine {

class Mesh;
class TriangleSet;
struct CollisionBody;
struct CollisionShape;

/// A shape that queries find and contacts are reported for, on its object's layer. It follows the object's pose and
/// scale. Nothing is ever pushed by a collider: the navigation mesh is what stops walkers.
class Collider : public Component, private Transform::Watcher {
public:
    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value) { isTrigger = value; }

    /// The nearest point of the shape, which is `point` itself when that is inside.
    Vec3 ClosestPoint(const Vec3& point) const;
    Bounds WorldBounds() const;

    /// The shape where it now stands.
    virtual CollisionShape WorldShape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override { OnShapeChanged(); }
    void OnParentChanged() override;
    void OnShapeChanged();

private:
    DESCRIBED(Collider);

    void OnMoved() override { OnShapeChanged(); }

    bool isTrigger = false;
    CollisionBody* body = nullptr; ///< Owned by the collision world, while this runs.
};

/// Grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);
    const Vec3& Center() const { return center; }

    CollisionShape WorldShape() const override;
    void Validate(Validation& check) const override;

private:
    DESCRIBED(SphereCollider);

    Vec3 center;
    float radius = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };

class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);
    const Vec3& Center() const { return center; }
    float Height() const { return height; }

    CollisionShape WorldShape() const override;
    void Validate(Validation& check) const override;

private:
    DESCRIBED(CapsuleCollider);

    Vec3 center;
    float radius = 0.5f;
    float height = 2; ///< From tip to tip.
    CapsuleAxis direction = CapsuleAxis::Y;
};

class BoxCollider : public Collider {
public:
    const Vec3& Center() const { return center; }
    const Vec3& Size() const { return size; }
    void SetSize(const Vec3& value);

    CollisionShape WorldShape() const override;

private:
    DESCRIBED(BoxCollider);

    Vec3 center;
    Vec3 size{1};
};

/// The triangles of a mesh, which have no inside, or with `convex` the solid that wraps them.
class MeshCollider : public Collider {
public:
    bool Convex() const { return convex; }

    /// Takes the place of the mesh: three corners a triangle, in the object's space.
    void SetTriangles(std::vector<Vec3> corners);

    CollisionShape WorldShape() const override;

private:
    DESCRIBED(MeshCollider);

    Ref<Mesh> mesh;
    bool convex = false;
    mutable std::shared_ptr<const TriangleSet> triangles; ///< Made from the mesh at first use.
};

/// Makes the colliders below its object report their contacts to that object too. No forces are simulated.
class Rigidbody : public Component {
public:
    int solverIterations = 6;
};

} // namespace Engine
