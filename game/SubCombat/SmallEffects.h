#pragma once

#include <vector>

#include "framework/Core/BaseMono.h"
#include "framework/Feedbacks/Feedback.h"
#include "game/Namespaces.h"

namespace Engine {
class ParticleSystem;
}

namespace Quorvane2::inline SubCombat {

/// What the collider on its object answers a hit with.
class ColliderHitFx : public BaseMono {
public:
    void OnHit(const Vec3& pos, const Vec3& dir);

private:
    DESCRIBED(ColliderHitFx);

    Ref<ParticleSystem> hitFxTemplate;
    Ref<Feedback> hitFeedback;
};

/// A beam that is stretched between two points.
class ConnectFx : public BaseMono {
public:
    /// `distance` is the beam's scale on each axis.
    void Setup(const Vec3& distance, const Quat& aimedDirection);

private:
    DESCRIBED(ConnectFx);

    Vec3 offset; ///< Degrees by which it is turned from the aim.
    Ref<SceneObject> scale;
    Ref<SceneObject> defaultAim; ///< A part under `scale` that keeps the size `defaultScale`.
    Vec3 defaultScale;
};

/// Puts the ground part of an explosion on the floor, and leaves it out of one that is up in the air.
class ExplosionParticle : public BaseMono {
public:
    void Setup();

private:
    DESCRIBED(ExplosionParticle);

    std::vector<Ref<ParticleSystem>> ground;
};

} // namespace Quorvane2::inline SubCombat
