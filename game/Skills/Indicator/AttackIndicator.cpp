/*
 * Places and shows the warning of a coming attack. The record spawns a warning from the pool and
 * passes itself to `Setup`, which keeps a copy and hides the object; `DoUpdate` then shows it and
 * asks that copy for radius, position and rotation. `Setup` must therefore run before the first
 * `DoUpdate`. The two kinds here differ in the axes they scale and in whether they turn with the
 * attack.
 */
#include "game/Skills/Indicator/AttackIndicator.h"

#include <stdexcept>

#include "engine/Reflection/Describe.h"
#include "engine/Tween/Tween.h"
#include "framework/ObjectPooling/Pools.h"
#include "game/Helper/OptionalFx.h"
#include "game/Skills/Indicator/GroundProbe.h"

namespace Quorvane2::inline Skills {

ENGINE_ENUM(IndicatorRadius, Fixed, Runtime);
ENGINE_ENUM(IndicatorPosition, FollowSource, FollowTarget);

ENGINE_TYPE(AttackIndicatorData) {
    FIELD(attackIndicatorTemplate);
    FIELD(updateRadius);
    FIELD(radius);
    FIELD(updatePosition);
    FIELD(positionOffset);
    FIELD(rotationOffset);
    type.Shorthand("attackIndicatorTemplate");
}

ENGINE_TYPE(AttackIndicator, BaseMono) {
    FIELD(visibleFeedback);
}

ENGINE_TYPE(DirectionAttackParticleIndicator, AttackIndicator) {
    FIELD(particleSystem);
}

ENGINE_TYPE(GroundAoeIndicator, AttackIndicator) {
    FIELD(particleSystem);
}

AttackIndicator* AttackIndicatorData::Spawn(Pools& pools) const {
    if (!attackIndicatorTemplate) return nullptr;
    AttackIndicator& indicator = pools.Spawn(attackIndicatorTemplate);
    indicator.Setup(*this);
    return &indicator;
}

// With a `radius` of 3 and an attack radius of 5, `Fixed` gives 3 and `Runtime` gives 5. A value
// outside the enum throws.
float AttackIndicatorData::RadiusFor(float attackRadius) const {
    switch (updateRadius) {
    case UpdateRadius::Fixed: return radius;
    case UpdateRadius::Runtime: return attackRadius;
    }
    throw std::out_of_range("updateRadius");
}

Vec3 AttackIndicatorData::PositionFor(const Transform* source, const Vec3& targetPos) const {
    switch (updatePosition) {
    case UpdatePosition::FollowSource:
        if (!source) throw std::invalid_argument("a warning that follows its source has none");
        return source->TransformPoint(positionOffset);
    case UpdatePosition::FollowTarget:
        // The offset is turned with the source but not moved by it. Without a source it counts in
        // world axes: target (4, 0, 0) and offset (0, 1, 0) give (4, 1, 0).
        return targetPos + (source ? source->TransformDirection(positionOffset) : positionOffset);
    }
    throw std::out_of_range("updatePosition");
}

Quat AttackIndicatorData::RotationFor(const Vec3& targetDirection) const {
    // As the right-hand factor, the offset turns the warning in its own axes, before the aim is
    // applied.
    return LookRotation(targetDirection) * Euler(rotationOffset);
}

void AttackIndicator::Setup(const AttackIndicatorData& attackIndicatorData) {
    data = attackIndicatorData;
    GetSceneObject().SetActive(false);
}

void AttackIndicator::CleanUp() {
    Tweens::Kill(this);
}

void DirectionAttackParticleIndicator::Setup(const AttackIndicatorData& attackIndicatorData) {
    AttackIndicator::Setup(attackIndicatorData);
    // A pooled instance may still hold particles from its last use.
    if (particleSystem) particleSystem->Clear();
}

void DirectionAttackParticleIndicator::DoUpdate(const Transform* source, const Vec3& targetPos,
                                                const Vec3& targetDirection, float, float radius) {
    GetSceneObject().SetActive(true);
    // This runs in each frame, so the check keeps the feedback to one play per start of the
    // particles.
    if (particleSystem && !particleSystem->IsPlaying()) {
        PlayIfSet(visibleFeedback);
        particleSystem->Play();
    }
    GetTransform().SetLocalScale({data.RadiusFor(radius), 1, 1});
    GetTransform().SetPositionAndRotation(data.PositionFor(source, targetPos), data.RotationFor(targetDirection));
}

void GroundAoeIndicator::Setup(const AttackIndicatorData& attackIndicatorData) {
    AttackIndicator::Setup(attackIndicatorData);
    if (particleSystem) particleSystem->Clear();
}

void GroundAoeIndicator::DoUpdate(const Transform* source, const Vec3& targetPos, const Vec3&, float, float radius) {
    GetSceneObject().SetActive(true);
    if (particleSystem && !particleSystem->IsPlaying()) particleSystem->Play();
    GetTransform().SetLocalScale(Vec3(data.RadiusFor(radius)));
    GetTransform().SetPosition(data.PositionFor(source, targetPos) + Axis::Up * GroundLift);
}

} // namespace Quorvane2::inline Skills
