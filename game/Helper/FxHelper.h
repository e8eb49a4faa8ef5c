#pragma once

#include "engine/Effects/ParticleSystem.h"
#include "framework/Feedbacks/Feedback.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Actors {
class IActor;
}

/// One-shot effects from the pools. The template and the feedback are each optional.
namespace Quorvane2::inline Helpers::FxHelper {

void SpawnFx(Pools& pools, const Vec3& position, const Vec3& direction, const Ref<ParticleSystem>& fxTemplate,
             const Ref<Feedback>& feedback = {});

/// With `scaleToRadius` its scale is `radius`. Its weapon visuals are bound to `actor`, which may be null.
void SpawnExplodeFx(Pools& pools, const Vec3& position, const Vec3& direction, float radius, bool scaleToRadius,
                    const Ref<ParticleSystem>& fxTemplate, const Ref<Feedback>& feedback, IActor* actor);

void SpawnFxAttachTransform(Pools& pools, Transform& parent, const Ref<ParticleSystem>& fxTemplate,
                            const Ref<Feedback>& feedback = {});

} // namespace Quorvane2::inline Helpers::FxHelper
