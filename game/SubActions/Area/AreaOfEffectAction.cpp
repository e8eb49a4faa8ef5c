/*
 * Spawns a damage area at the place its target reports, moved to the height of the ground below.
 * Prepare rearms the action, and Trigger finds the place, widens the radius and starts the area.
 * The dagger variant also puts its missile on a team layer while preparing.
 */
#include "game/SubActions/Area/AreaOfEffectAction.h"

#include "engine/Reflection/Describe.h"
#include "game/Combat/TeamLayers.h"
#include "game/Skills/Indicator/GroundProbe.h"
#include "game/Skills/Missile/Missile.h"

namespace Quorvane2::inline SubActions {

ENGINE_TYPE(AreaOfEffectAction, SubAction) {
    FIELD(damageLayer);
    FIELD(areaOfEffectData);
    FIELD(areaOfEffectTemplate).Required();
    FIELD(endAction);
    FIELD(followTarget);
    FIELD(ground);
    FIELD(isTriggerOnce);
    FIELD(notCheckGround);
}

ENGINE_TYPE(DaggerAoeEffectAction, AreaOfEffectAction) {}

// Gives each copy an end action of its own, so that copies share no state through it.
void AreaOfEffectAction::OnCopiedFrom(const BaseSO&) {
    if (endAction) endAction = endAction->CreateCopy<SubAction>();
}

std::optional<Vec3> AreaOfEffectAction::FindPlace(const Vec3& position) const {
    // Starting above the point lets ground slightly higher than it still be found.
    constexpr float ProbeRise = 2;
    constexpr float ProbeDepth = 10;
    if (notCheckGround) return position;
    const auto height = ProbeGround(position + Axis::Up * ProbeRise, ProbeDepth, ground);
    return height ? std::optional(Vec3(position.x, *height, position.z)) : std::nullopt;
}

void AreaOfEffectAction::Trigger(Object& target, IActor* actor) {
    // The flag is set on every call, even when no ground is found afterwards, and stays set until
    // Prepare.
    if (std::exchange(_isTriggered, true) && isTriggerOnce) return;
    const auto data = Get<AreaOfEffectActionData>(target);
    const auto place = FindPlace(data.position);
    if (!place) return;

    // Widening a copy keeps the bonus from adding up over triggers: a radius of 4 with a bonus of
    // 0.25 gives 5 each time.
    AreaOfEffectData widened = areaOfEffectData;
    widened.OverrideRadius((1 + data.radiusBonus) * areaOfEffectData.radius);
    AreaOfEffect& area = pools->Spawn(areaOfEffectTemplate);
    // Must come before Setup, which scans for its first hit from this position.
    area.GetTransform().SetPosition(*place);
    area.Setup(followTarget ? data.followTarget.Get() : nullptr, widened, data.sourceData,
               TeamLayerMask(actor, damageLayer), endAction.Get());
    if (displayText.ShouldDisplay()) displayText.Display(actor);
}

void DaggerAoeEffectAction::Prepare(Object& target) {
    AreaOfEffectAction::Prepare(target);
    if (const Ref<Missile> missile = Get<MissileSetupActionData>(target).missile) missile->JoinTeamLayer(damageLayer);
}

} // namespace Quorvane2::inline SubActions
