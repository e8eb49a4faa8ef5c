/*
 * Connects colliders to the collision world and works out their shapes in world space. Enabling
 * one takes a body from the world and starts watching the transform; from then on a move, a new
 * layer or a setter only marks that body stale, and the world asks `WorldShape` again at its next
 * query. Spheres, capsules and boxes become rounded boxes, and meshes a triangle set with a pose.
 */
#include "engine/Physics/Collider.h"

#include <algorithm>

#include "engine/Core/Service.h"
#include "engine/Physics/CollisionWorld.h"
#include "engine/Physics/ContactReporter.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Mesh.h"

namespace Engine {

ENGINE_TYPE(Collider, Component) {
    FIELD(isTrigger);
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
    return WorldShape().ClosestPoint(point);
}

Bounds Collider::WorldBounds() const {
    return WorldShape().WorldBounds();
}

void Collider::OnEnable() {
    body = &Service<CollisionWorld>().Add(*this);
    Service<ContactReporter>().Watch(*body);
    GetTransform().Watch(*this);
}

// Undoes `OnEnable` in reverse: the body must leave the reporter before the world can give it to
// another collider. With `body` null, the change handlers do nothing.
void Collider::OnDisable() {
    GetTransform().Unwatch(*this);
    Service<ContactReporter>().Unwatch(*body);
    Service<CollisionWorld>().Remove(*std::exchange(body, nullptr));
}

// A new parent can put the collider under another `Rigidbody`, so it is watched afresh.
void Collider::OnParentChanged() {
    if (!body) return;
    Service<ContactReporter>().Unwatch(*body);
    Service<ContactReporter>().Watch(*body);
}

void Collider::OnShapeChanged() {
    if (body) Service<CollisionWorld>().MarkStale(*body);
}

ENGINE_TYPE(SphereCollider, Collider) {
    FIELD(center);
    FIELD(radius);
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    OnShapeChanged();
}

CollisionShape SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(GetTransform().LossyScale());
    return {{.center = GetTransform().TransformPoint(center), .skin = radius * std::max({scale.x, scale.y, scale.z})}};
}

void SphereCollider::Validate(Validation& check) const {
    check.Require(radius >= 0, "radius", "must not be negative");
}

ENGINE_ENUM(CapsuleAxis, X, Y, Z);

ENGINE_TYPE(CapsuleCollider, Collider) {
    FIELD(center);
    FIELD(radius);
    FIELD(height);
    FIELD(direction);
}

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    OnShapeChanged();
}

CollisionShape CapsuleCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    const Vec3 scale = glm::abs(transform.LossyScale());
    const int axis = int(direction);
    RoundedBox box{transform.TransformPoint(center), transform.Rotation()};
    // Thickness follows the larger scale of the two cross axes. Radius 0.5 and height 2 along Y at
    // scale (1, 3, 2) give a skin of 1 and a half-length of 3 - 1 = 2. The clamp to 0 turns a
    // capsule shorter than its caps into a sphere.
    box.skin = radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    box.extents[axis] = std::max(height * scale[axis] / 2 - box.skin, 0.0f);
    return {box};
}

void CapsuleCollider::Validate(Validation& check) const {
    check.Require(radius >= 0, "radius", "must not be negative");
}

ENGINE_TYPE(BoxCollider, Collider) {
    FIELD(center);
    FIELD(size);
}

void BoxCollider::SetSize(const Vec3& value) {
    size = value;
    OnShapeChanged();
}

CollisionShape BoxCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    // The box wants half sizes, and a mirrored scale must not make them negative: size (2, 1, 1)
    // at scale (1, -4, 1) gives (1, 2, 0.5).
    return {{transform.TransformPoint(center), transform.Rotation(), glm::abs(size * transform.LossyScale()) / 2.0f}};
}

ENGINE_TYPE(MeshCollider, Collider) {
    FIELD(mesh).Required();
    FIELD(convex);
}

void MeshCollider::SetTriangles(std::vector<Vec3> corners) {
    triangles = std::make_shared<TriangleSet>(std::move(corners));
    // Must follow the swap: the body keeps a plain pointer to the old set until the next refresh.
    OnShapeChanged();
}

CollisionShape MeshCollider::WorldShape() const {
    if (!triangles) {
        std::vector<Vec3> corners;
        if (mesh)
            for (const std::uint32_t index : mesh->Data().indices)
                corners.push_back(mesh->Data().vertices[index].position);
        // Corners stay in the object's space, so a move changes only the pose. Without a mesh the
        // set is empty but not null, because null would mean a rounded box.
        triangles = std::make_shared<TriangleSet>(std::move(corners));
    }
    return {.triangles = triangles.get(),
            .pose = GetTransform().LocalToWorld(),
            .convex = convex && !triangles->Corners().empty()};
}

ENGINE_TYPE(Rigidbody, Component) {
    FIELD(solverIterations);
}

} // namespace Engine
