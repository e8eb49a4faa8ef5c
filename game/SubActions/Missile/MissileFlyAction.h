#pragma once

#include "engine/Effects/ParticleSystem.h"
#include "framework/Feedbacks/Feedback.h"
#include "game/SubActions/SubAction.h"
#include "game/SubActions/SubActionData.h"

namespace Quorvane2::inline SubActions {

/// Flies a missile: `Prepare` puts it at its launch point, and each `Trigger` moves it by one frame.
class MissileFlyAction : public SubAction {
public:
    float FlyRange() const { return flyRange; }

    void Prepare(Object& target) final;
    void Trigger(Object& target, IActor* actor) final;

    /// It has touched a living taker, and the hit action has run.
    virtual void OnHit(Object& /*target*/) {}

    /// It has met the ground or a wall. Unless a kind knows better, that ends it.
    virtual void OnHitObstacle(Object& target);
    virtual void OnMissileDeSpawn(Object& /*target*/) {}

protected:
    virtual void Launch(const MissileSetupData& setup) = 0;
    virtual void Fly() = 0;

    Transform& Body() const;
    void StepTowards(const Vec3& point, float speed);

    /// Measured on the ground plane.
    bool HasReached(const Vec3& point) const;
    void ShowObstacleHit(const MissileHitActionData& hit) const;

    float flyRange = 50;
    Ref<Feedback> hitObstacleFeedback;
    Ref<ParticleSystem> hitFxTemplate;

    Ref<Missile> missile;

private:
    DESCRIBED(MissileFlyAction);
};

} // namespace Quorvane2::inline SubActions
