/*
 * Holds what the missile flights share: Prepare stores the missile and calls the subclass's
 * Launch, and each Trigger then calls its Fly. Helpers move the body, test for arrival and show a
 * wall hit. Without a missile neither Launch nor Fly is called from here, so both may use it
 * unchecked.
 */
#include "game/SubActions/Missile/MissileFlyAction.h"

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "framework/Utils/SimpleMath.h"
#include "game/Helper/FxHelper.h"
#include "game/Skills/Missile/Missile.h"

namespace Quorvane2::inline SubActions {

ENGINE_TYPE(MissileFlyAction, SubAction) {
    FIELD(flyRange);
    FIELD(hitObstacleFeedback);
    FIELD(hitFxTemplate);
}

void MissileFlyAction::Prepare(Object& target) {
    const auto data = Get<MissileSetupActionData>(target);
    missile = data.missile;
    if (missile) Launch(data.setupData);
}

void MissileFlyAction::Trigger(Object&, IActor*) {
    if (missile) Fly();
}

void MissileFlyAction::OnHitObstacle(Object& target) {
    ShowObstacleHit(Get<MissileHitActionData>(target));
    missile->Despawn();
}

Transform& MissileFlyAction::Body() const {
    return missile->GetTransform();
}

void MissileFlyAction::StepTowards(const Vec3& point, float speed) {
    Body().SetPosition(MoveTowards(Body().Position(), point, speed * Time::DeltaTime()));
    // Reports the way the body faces, not the way it moved; a flight whose body does not face its
    // course has to set the direction again after this call.
    missile->SetCurrentDirection(Body().Forward());
}

bool MissileFlyAction::HasReached(const Vec3& point) const {
    constexpr float Near = 0.1f;
    return SimpleMath::InRange(Body().Position(), point, Near);
}

void MissileFlyAction::ShowObstacleHit(const MissileHitActionData& hit) const {
    FxHelper::SpawnFx(*pools, hit.hitPosition, hit.hitDirection, hitFxTemplate, hitObstacleFeedback);
}

} // namespace Quorvane2::inline SubActions
