/*
 * Supplies the steps of a drop that do not depend on the pickup's type: it is placed at its start,
 * a landing point is drawn at random, and a jump carries it there before it reports that it is
 * grounded.
 */
#include "game/Helper/RewardFx.h"

#include "engine/Core/Random.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Tween/Tween.h"
#include "framework/ObjectPooling/Lease.h"
#include "framework/Utils/SimpleMath.h"

namespace Quorvane2::inline Helpers::FxHelper::Scatter {

void Place(Component& pickup, const Vec3& from, bool randomRotation) {
    pickup.GetTransform().SetPositionAndRotation(from, randomRotation ? SimpleMath::RandomRotation(true) : Quat());
}

Vec3 Stray(Vec3 point, float offset, float reach) {
    // An offset of zero or less skips the random move, but not the snap to the mesh below.
    if (offset > 0) point += SimpleMath::RandomInCircleXZ() * offset;
    return NavMesh::SamplePosition(point, reach, NavMesh::Walkable).value_or(point);
}

Vec3 LandingOffset() {
    constexpr float LandingRadius = 3;
    return SimpleMath::RandomInCircleXZ() * LandingRadius;
}

void Toss(Component& pickup, const Vec3& to, std::function<void()> onGrounded) {
    const float height = EngineRandom().Range(1.0f, 2.0f);
    const float seconds = EngineRandom().Range(0.5f, 1.0f);
    // Has to come before the new jump, which it would otherwise stop as well.
    Tweens::Kill(&pickup.GetTransform()); // it may have been despawned in the air
    Tweens::Jump(pickup.GetTransform(), to, height, 1, seconds)
        .OnComplete([tossed = Lease<Component>(pickup), onGrounded = std::move(onGrounded)] {
            if (tossed) onGrounded();
        });
}

} // namespace Quorvane2::inline Helpers::FxHelper::Scatter
