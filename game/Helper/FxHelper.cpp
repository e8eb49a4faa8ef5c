/*
 * Each spawner takes an instance from the pools, places it and plays it through PlayAtScale, then
 * plays the feedback. The two halves are independent: without a template the feedback still plays,
 * and the other way round. Nothing here hands an instance back to the pools or keeps hold of it.
 */
#include "game/Helper/FxHelper.h"

#include "framework/ObjectPooling/Pools.h"
#include "game/Helper/OptionalFx.h"
#include "game/Skills/Weapons/WeaponVisual.h"
#include "game/SubCombat/SmallEffects.h"

namespace Quorvane2::inline Helpers::FxHelper {

namespace {

// A pooled instance may still have the scale of an earlier use, so it is set for each play. Setup
// comes after the scale and before Play, so that it meets the final size.
void PlayAtScale(ParticleSystem& fx, const Vec3& scale) {
    fx.GetTransform().SetLocalScale(scale);
    if (auto* explosion = fx.GetComponent<ExplosionParticle>()) explosion->Setup();
    fx.Play();
}

} // namespace

void SpawnFx(Pools& pools, const Vec3& position, const Vec3& direction, const Ref<ParticleSystem>& fxTemplate,
             const Ref<Feedback>& feedback) {
    if (fxTemplate) {
        ParticleSystem& fx = pools.Spawn(fxTemplate);
        fx.GetTransform().SetPositionAndRotation(position, LookRotation(direction));
        PlayAtScale(fx, fxTemplate->GetTransform().LocalScale());
    }
    PlayIfSet(feedback);
}

void SpawnExplodeFx(Pools& pools, const Vec3& position, const Vec3& direction, float radius, bool scaleToRadius,
                    const Ref<ParticleSystem>& fxTemplate, const Ref<Feedback>& feedback, IActor* actor) {
    if (fxTemplate) {
        ParticleSystem& fx = pools.Spawn(fxTemplate);
        fx.GetTransform().SetPosition(position);
        // A zero direction gives no heading, so the rotation stays as the spawn left it.
        if (!IsZero(direction)) fx.GetTransform().SetForward(direction);
        WeaponVisualSetter::Bind(actor, fx.GetSceneObject());
        // A radius of 2.5 gives a scale of 2.5 on each axis, whatever the template's own.
        PlayAtScale(fx, scaleToRadius ? Vec3(radius) : fxTemplate->GetTransform().LocalScale());
    }
    PlayIfSet(feedback);
}

void SpawnFxAttachTransform(Pools& pools, Transform& parent, const Ref<ParticleSystem>& fxTemplate,
                            const Ref<Feedback>& feedback) {
    if (fxTemplate) {
        ParticleSystem& fx = pools.Spawn(fxTemplate, &parent);
        fx.GetTransform().SetPositionAndRotation(parent.Position(), Quat());
        PlayAtScale(fx, fxTemplate->GetTransform().LocalScale());
    }
    PlayIfSet(feedback);
}

} // namespace Quorvane2::inline Helpers::FxHelper
