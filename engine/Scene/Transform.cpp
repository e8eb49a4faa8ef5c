/*
 * Holds a local position, rotation and scale, and works out the world pose from them only when it
 * is read. A local setter that changes its value calls MarkMoved, which flags this transform and
 * those below it; LocalToWorld and Rotation then recompute through the parents and clear the flag.
 * World setters convert into the parent's space and go through the local ones. SetParent and
 * SetSiblingIndex leave the child lists to Hierarchy.
 */
#include "engine/Scene/Transform.h"

#include <algorithm>

#include "engine/Reflection/Describe.h"
#include "engine/Scene/Hierarchy.h"

namespace Engine {

ENGINE_TYPE(Transform, Component) {
    FIELD(localPosition);
    FIELD(localRotation);
    FIELD(localScale);
    METHOD(SetPosition);
    METHOD(SetLocalPosition);
    METHOD(SetLocalScale);
    METHOD(SetAsLastSibling);
}

namespace {

/// An axis that has been scaled to nothing gives 0.
Vec3 DivideByScale(const Vec3& value, const Vec3& scale) {
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

} // namespace

void Transform::PlaceLocally(const Vec3& position) {
    // The exchange stores the new value and compares the old one, so setting an equal position
    // keeps the cached pose and tells no watcher.
    if (std::exchange(localPosition, position) != position) MarkMoved();
}

void Transform::SetLocalPosition(const Vec3& position) {
    PlaceLocally(position);
    // Runs even when the position did not change, unlike MarkMoved.
    OnPositionSet();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(localRotation, rotation) != rotation) MarkMoved();
}

void Transform::SetLocalScale(const Vec3& scale) {
    if (std::exchange(localScale, scale) != scale) MarkMoved();
}

Quat Transform::Rotation() const {
    if (moved) UpdateWorldPose();
    return worldRotation;
}

const Mat4& Transform::LocalToWorld() const {
    if (moved) UpdateWorldPose();
    return localToWorld;
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    // Normalized so that rounding in the product cannot build up into a rotation that is not of
    // unit length.
    SetLocalRotation(parent ? glm::normalize(Inverse(parent->Rotation()) * rotation) : rotation);
}

void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Transform::LossyScale() const {
    if (!parent) return localScale;
    // This call must come first, since it refreshes the worldRotation read below. Measuring each
    // matrix column along its rotated axis keeps the sign of a mirrored scale and drops skew. A
    // child of scale 1 turned 90 degrees about Z under a parent of scale (2, 1, 1) gives (1, 2,
    // 1).
    const Mat4& matrix = LocalToWorld();
    const glm::mat3 axes = glm::mat3_cast(worldRotation);
    return {Dot(axes[0], Vec3(matrix[0])), Dot(axes[1], Vec3(matrix[1])), Dot(axes[2], Vec3(matrix[2]))};
}

// Undoes position, rotation and scale in turn, from the root down to this transform, without the
// cached matrix. With one unrotated parent at x = 10 of scale 2, world x = 14 becomes 4 and then 2
// in that parent's space.
Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return DivideByScale(Inverse(localRotation) * (inParent - localPosition), localScale);
}

void Transform::MarkMoved() {
    // Whatever is below a moved transform is marked already: none of it can be read without reading this one.
    if (std::exchange(moved, true)) return;
    for (Watcher* watcher : watchers) watcher->OnMoved();
    for (Transform* child : children) child->MarkMoved();
}

void Transform::UpdateWorldPose() const {
    localToWorld = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        // LocalToWorld brings the parent up to date, so its worldRotation may be read directly
        // only after this line.
        localToWorld = parent->LocalToWorld() * localToWorld;
        worldRotation = parent->worldRotation * localRotation;
    }
    // A transform is clean only once its parents are, which is what lets MarkMoved stop at one
    // that is already marked.
    moved = false;
}

Transform& Transform::Root() {
    return parent ? parent->Root() : *this;
}

void Transform::SetParent(Transform* newParent, Keep keep) {
    if (newParent == parent || IsDestroyed()) return;
    // IsChildOf is true for the object itself, so this also refuses to make it its own parent.
    if (newParent && newParent->IsChildOf(*this)) throw std::logic_error("an object cannot be put under itself");
    if (GetSceneObject().IsTemplate() || (newParent && newParent->GetSceneObject().IsTemplate())) {
        throw std::logic_error("a template cannot be changed");
    }
    if (keep == Keep::WorldPose) {
        // All three are read before any local value is written, as each setter below would change
        // what the next read gives.
        const Vec3 position = Position();
        const Quat rotation = Rotation();
        const Vec3 scale = LossyScale();
        PlaceLocally(newParent ? newParent->InverseTransformPoint(position) : position);
        SetLocalRotation(newParent ? glm::normalize(Inverse(newParent->Rotation()) * rotation) : rotation);
        SetLocalScale(newParent ? DivideByScale(scale, newParent->LossyScale()) : scale);
    }
    const Vec3 kept = localPosition;
    Hierarchy::Reparent(GetSceneObject(), newParent, &Scenes::Active());
    // OnPositionSet was held back by PlaceLocally and runs here, after the move, with the position
    // worked out for the new parent.
    if (keep == Keep::WorldPose) SetLocalPosition(kept);
}

bool Transform::IsChildOf(const Transform& other) const {
    return this == &other || (parent && parent->IsChildOf(other));
}

void Transform::SetSiblingIndex(int index) {
    Hierarchy::MoveAmongSiblings(GetSceneObject(), index);
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : children) {
        if (child->IsDestroyed() || child->GetSceneObject().Name() != path.substr(0, slash)) continue;
        // The first live child of that name decides: if the rest of the path is not under it, a
        // later sibling of the same name is not tried.
        return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Transform* Transform::FindDescendant(std::string_view name) const {
    // A breadth-first walk, so nearer levels are searched before deeper ones. It goes by index
    // because the inserts may reallocate the queue.
    std::vector<Transform*> queue = children;
    for (std::size_t index = 0; index < queue.size(); ++index) {
        Transform* next = queue[index];
        // Its children are not queued either, so everything below a destroyed object is passed
        // over.
        if (next->IsDestroyed()) continue;
        if (next->GetSceneObject().Name() == name) return next;
        queue.insert(queue.end(), next->children.begin(), next->children.end());
    }
    return nullptr;
}

} // namespace Engine
