/*
 * Shorthands for setting, copying, turning and measuring transforms. They work directly on the
 * transforms passed in and keep nothing between calls; the random and facing rotations come from
 * `SimpleMath`.
 */
#include "framework/Utils/Extensions/TransformExtensions.h"

#include "engine/Effects/ParticleSystem.h"
#include "framework/Utils/SimpleMath.h"

namespace Velmora::inline Utils {
namespace TransformExtensions {

void RandomRotation(Transform& transform, bool onlyY) {
    transform.SetRotation(SimpleMath::RandomRotation(onlyY));
}

void RandomLocalRotation(Transform& transform, bool onlyY) {
    transform.SetLocalRotation(SimpleMath::RandomRotation(onlyY));
}

void Copy(Transform& transform, const Transform& other, bool position, bool rotation, bool scale,
          bool otherLossyScale) {
    if (position) transform.SetPosition(other.Position());
    if (rotation) transform.SetRotation(other.Rotation());
    // The lossy scale is written as a local one, so the world sizes match only if this transform's
    // parents are unscaled: a copied 2 under a parent of scale 3 shows as 6.
    if (scale) transform.SetLocalScale(otherLossyScale ? other.LossyScale() : other.LocalScale());
}

void CopyLocal(Transform& transform, const Transform& other, bool position, bool rotation, bool scale) {
    if (position) transform.SetLocalPosition(other.LocalPosition());
    if (rotation) transform.SetLocalRotation(other.LocalRotation());
    if (scale) transform.SetLocalScale(other.LocalScale());
}

void ResetLocal(Transform& transform, bool scale) {
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalRotation(Quat());
    if (scale) transform.SetLocalScale(Vec3(1));
}

// The goal is worked out once, from where the transform stands at the call; moving it or the
// target during the tween does not change the goal.
Tween TweenRotationXZ(Transform& transform, const Vec3& position, float duration) {
    return Tweens::Rotate(transform, SimpleMath::GetRotationXZ(transform.Position(), position), duration);
}

Vec2 Position2D(const Transform& transform) {
    return transform.Position();
}

Vec2 LocalPosition2D(const Transform& transform) {
    return transform.LocalPosition();
}

Bounds GetBounds(const Transform& transform) {
    // Stays empty until the first renderer, whose box then starts the result. Growing an all-zero
    // box instead would pull in the world origin: a box from 10 to 12 would become one from 0 to
    // 12.
    std::optional<Bounds> bounds;
    for (const Renderer* renderer : transform.GetComponentsInChildren<Renderer>()) {
        if (dynamic_cast<const ParticleSystem*>(renderer)) continue;
        if (bounds) {
            bounds->Encapsulate(renderer->WorldBounds());
        } else {
            bounds = renderer->WorldBounds();
        }
    }
    return bounds.value_or(Bounds());
}

} // namespace TransformExtensions
} // namespace Velmora::inline Utils
