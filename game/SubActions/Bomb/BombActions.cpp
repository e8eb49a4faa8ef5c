/*
 * Holds a single explosion, with an optional growing warning, and a burst that fires missiles in a
 * turning circle. For the explosion, Prepare shows the warning and Trigger reads the data afresh,
 * deals the damage and removes the warning. Radius, BlastConfig and Explode work from the stored
 * data and actor, so Trigger sets both first.
 */
#include "game/SubActions/Bomb/BombActions.h"

#include "engine/Reflection/Describe.h"
#include "engine/Tween/Tween.h"
#include "framework/DebugUtils/NestrelDrawing.h"
#include "framework/Utils/SimpleMath.h"
#include "game/Combat/TeamLayers.h"
#include "game/Helper/ExplodeHelper.h"
#include "game/Helper/FxHelper.h"
#include "game/Helper/Volley.h"

namespace Quorvane2::inline SubActions {

ENGINE_TYPE(ExplodeAction, SubAction) {
    FIELD(radius);
    FIELD(radiusBonus);
    FIELD(scaleFx);
    FIELD(damageLayer);
    FIELD(damageConfig);
    FIELD(explodeFxTemplate);
    FIELD(explodeFeedback);
    FIELD(hitFeedback);
    FIELD(indicatorDuration).AtLeast(0);
    FIELD(indicatorData);
}

ENGINE_TYPE(ClusterBombAction, SubAction) {
    FIELD(range);
    FIELD(randomRange);
    FIELD(spreadAngleStep);
    FIELD(spreadCount).AtLeast(0);
    FIELD(missileData);
    FIELD(shootFeedback);
}

// The two bonuses multiply: a radius of 2 with 0.5 from each gives 2 * 1.5 * 1.5 = 4.5, not 4.
float ExplodeAction::Radius() const {
    return radius * (1 + radiusBonus.ValueIn(actor ? actor->GetParameters() : nullptr)) * (1 + data.radiusBonus);
}

void ExplodeAction::Prepare(Object& target) {
    // A warning left from an earlier Prepare would otherwise lose its only handle here.
    indicator.Despawn(*pools);
    AttackIndicator* warning = indicatorData.Spawn(*pools);
    indicator = warning;
    if (!warning) return;

    // Must precede the tween, whose full radius depends on data.radiusBonus. Place and size are
    // captured now, so the warning does not follow later changes.
    data = Get<ExplodeActionData>(target);
    Tweens::Value(warning, 0.0f, 1.0f, indicatorDuration,
                  [warning, place = data.warningPosition, full = Radius()](float grown) {
                      warning->DoUpdate(nullptr, place, {}, 0, full * grown);
                  });
}

void ExplodeAction::Trigger(Object& target, IActor* firedBy) {
    data = Get<ExplodeActionData>(target);
    actor = firedBy;
    Explode();
    indicator.Despawn(*pools);
}

DamageConfig ExplodeAction::BlastConfig() const {
    DamageConfig config = damageConfig;
    if (data.useCustomDamage) {
        // Custom damage is a factor while the chances are added: 20 with a custom 1.5 becomes 30,
        // and a stagger chance of 0.1 with 0.2 becomes 0.3.
        config.damage *= data.customDamage.damage;
        config.staggerChance += data.customDamage.staggerChance;
        config.slowChance += data.customDamage.slowChance;
    }
    return config;
}

void ExplodeAction::Explode() {
    const Vec3 center = data.position;
    // An area's end action is triggered without an actor, so the team then comes from the damage
    // source.
    const IDamageSource* attacker = actor ? actor.Get() : data.sourceData.damageSource.Get();
    const auto damage = CombinedDamageData::Combine(data.sourceData, BlastConfig());
    Nestrel::DrawWireSphere(center, Radius(), {1, 0, 0}, 1);
    FxHelper::SpawnExplodeFx(*pools, center, {}, Radius(), scaleFx, explodeFxTemplate, explodeFeedback, actor.Get());
    ExplodeHelper::Scan(center, Radius(), damage, TeamLayerMask(attacker, damageLayer),
                        [this](const Vec3&, const Vec3&, HitType hitType) { hitFeedback.Play(hitType); });
}

void ClusterBombAction::Trigger(Object& target, IActor* actor) {
    constexpr float LowestLaunch = 0.5f;
    if (!CanTrigger(actor)) return;
    const auto data = TryGet<ClusterBombActionData>(target);
    if (!data) return;

    Vec3 direction = SimpleMath::RandomOnCircleXZ();
    // A zero direction stays zero however it is turned, and the missiles would have nowhere to go.
    if (IsZero(direction)) direction = Axis::Forward;
    // A burst at height 0 launches from 0.5, while one at height 2 stays at 2.
    const Vec3 launch{data->position.x, std::max(data->position.y, LowestLaunch), data->position.z};
    for (int fired = 0; fired < spreadCount; ++fired) {
        // Turns before each shot, so the first missile is already one step off the random start.
        // Four missiles at 90 degrees fill the circle; at 30 they cover only an arc.
        direction = AngleAxis(spreadAngleStep, Axis::Up) * direction;
        SkillHelper::OnShoot(*pools, {.actor = data->actor,
                                      .sourceData = data->sourceData,
                                      .missileData = missileData,
                                      .position = launch,
                                      .launchPos = launch,
                                      .direction = direction,
                                      .range = range,
                                      .randomRange = randomRange,
                                      .radiusBonus = data->radiusBonus,
                                      .shootFeedback = shootFeedback});
    }
}

} // namespace Quorvane2::inline SubActions
