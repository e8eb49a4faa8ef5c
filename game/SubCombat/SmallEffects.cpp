/*
 * Holds three independent helpers for visual effects: one answers a hit, one stretches a beam, and
 * one fits an explosion to its height.
 */
#include "game/SubCombat/SmallEffects.h"

#include "engine/Reflection/Describe.h"
#include "game/Helper/FxHelper.h"

namespace Quorvane2::inline SubCombat {

ENGINE_TYPE(ColliderHitFx, BaseMono) {
    FIELD(hitFxTemplate);
    FIELD(hitFeedback);
}

void ColliderHitFx::OnHit(const Vec3& pos, const Vec3& dir) {
    FxHelper::SpawnFx(*pools, pos, dir, hitFxTemplate, hitFeedback);
}

ENGINE_TYPE(ConnectFx, BaseMono) {
    FIELD(offset);
    FIELD(scale).Required();
    FIELD(defaultAim);
    FIELD(defaultScale);
}

void ConnectFx::Setup(const Vec3& distance, const Quat& aimedDirection) {
    scale->GetTransform().SetLocalScale(distance);
    GetTransform().SetRotation(aimedDirection * Euler(offset));
    if (!defaultAim) return;

    // Dividing by the stretch cancels what the parent's scale does to this part: a default of 1
    // under a stretch of 5 becomes 0.2, which shows as 1 again. An axis of 0 is skipped to avoid
    // dividing by zero.
    Vec3 unstretched = defaultScale;
    for (int axis = 0; axis < 3; ++axis) {
        if (distance[axis] != 0) unstretched[axis] /= distance[axis];
    }
    defaultAim->GetTransform().SetLocalScale(unstretched);
}

ENGINE_TYPE(ExplosionParticle, BaseMono) {
    FIELD(ground);
}

void ExplosionParticle::Setup() {
    constexpr float MaxHeightForGround = 0.5f;
    constexpr float GroundPartHeight = 0.1f;

    const bool onGround = GetTransform().Position().y <= MaxHeightForGround;
    for (const Ref<ParticleSystem>& part : ground) {
        // Set in both cases, so an effect that was last used in the air gets its ground part back.
        part->emissionEnabled = onGround;
        Transform& place = part->GetTransform();
        if (onGround) place.SetPosition(Flat(place.Position()) + Axis::Up * GroundPartHeight);
    }
}

} // namespace Quorvane2::inline SubCombat
