#pragma once

#include "framework/Core/BaseMono.h"
#include "framework/Feedbacks/Feedback.h"
#include "game/Namespaces.h"

namespace Engine {
class ParticleSystem;
}

namespace Quorvane2::inline Skills {

class AttackIndicator;

enum class IndicatorRadius { Fixed, Runtime };
enum class IndicatorPosition { FollowSource, FollowTarget };

/// Which warning an attack shows, and how that is placed.
struct AttackIndicatorData {
    using UpdateRadius = IndicatorRadius;
    using UpdatePosition = IndicatorPosition;

    Ref<AttackIndicator> attackIndicatorTemplate;
    UpdateRadius updateRadius = UpdateRadius::Runtime; ///< `Fixed` takes `radius` in place of the attack's.
    float radius = 0;
    UpdatePosition updatePosition = UpdatePosition::FollowTarget;
    Vec3 positionOffset; ///< In the source's axes.
    Vec3 rotationOffset; ///< Degrees.

    /// The warning, hidden until its first update; null without a template. The caller despawns it.
    AttackIndicator* Spawn(Pools& pools) const;

    float RadiusFor(float attackRadius) const;

    /// Following the source throws when there is none.
    Vec3 PositionFor(const Transform* source, const Vec3& targetPos) const;
    Quat RotationFor(const Vec3& targetDirection) const;
};

/// The warning on the ground of an attack that is about to land.
class AttackIndicator : public BaseMono {
public:
    /// Keeps the record and hides the object.
    virtual void Setup(const AttackIndicatorData& attackIndicatorData);

    /// For every frame of the warning. `source` is the attacker, and may be null.
    virtual void DoUpdate(const Transform* source, const Vec3& targetPos, const Vec3& targetDirection, float range,
                          float radius) = 0;

    /// Ends the tweens that drive it.
    void CleanUp() override;

protected:
    Ref<Feedback> visibleFeedback;
    AttackIndicatorData data;

private:
    DESCRIBED(AttackIndicator);
};

/// A strip along the attack, stretched sideways to the radius.
class DirectionAttackParticleIndicator : public AttackIndicator {
public:
    void Setup(const AttackIndicatorData& attackIndicatorData) override;
    void DoUpdate(const Transform* source, const Vec3& targetPos, const Vec3& targetDirection, float range,
                  float radius) override;

private:
    DESCRIBED(DirectionAttackParticleIndicator);

    Ref<ParticleSystem> particleSystem;
};

/// A circle, scaled to the radius.
class GroundAoeIndicator : public AttackIndicator {
public:
    void Setup(const AttackIndicatorData& attackIndicatorData) override;
    void DoUpdate(const Transform* source, const Vec3& targetPos, const Vec3& targetDirection, float range,
                  float radius) override;

private:
    DESCRIBED(GroundAoeIndicator);

    Ref<ParticleSystem> particleSystem;
};

} // namespace Quorvane2::inline Skills
