#pragma once

#include "engine/Effects/ParticleSystem.h"
#include "framework/ObjectPooling/Lease.h"
#include "game/Combat/HitFeedback.h"
#include "game/Combat/TeamConfig.h"
#include "game/Skills/Indicator/AttackIndicator.h"
#include "game/Skills/Missile/MissileData.h"

namespace Quorvane2::inline SubActions {

/// One blast where its owner is. From its preparation until then it shows a growing warning where the owner will land.
class ExplodeAction : public SubAction {
public:
    void Prepare(Object& target) override;

    /// With no actor it takes the side of the damage's source.
    void Trigger(Object& target, IActor* firedBy) override;

    /// The actor's own bonus counts from the trigger on, so a warning is shown without it.
    float Radius() const;

private:
    DESCRIBED(ExplodeAction);

    DamageConfig BlastConfig() const;
    void Explode();

    float radius = 0;
    ParameterSelector radiusBonus;
    bool scaleFx = true; ///< The effect is made for a radius of 1.
    LayerMaskType damageLayer = LayerMaskType::EnemyHitBoxLayer;
    DamageConfig damageConfig;
    Ref<ParticleSystem> explodeFxTemplate;
    Ref<Feedback> explodeFeedback;
    HitFeedback hitFeedback;
    float indicatorDuration = 0.5f; ///< Seconds in which the warning grows to the radius.
    AttackIndicatorData indicatorData;

    ExplodeActionData data;
    Lease<AttackIndicator> indicator;
    Ref<IActor> actor;
};

/// Scatters missiles from its owner, at even steps from a random direction.
class ClusterBombAction : public SubAction {
public:
    void Trigger(Object& target, IActor* actor) override;

private:
    DESCRIBED(ClusterBombAction);

    float range = 0;
    float randomRange = 0;
    float spreadAngleStep = 0;
    int spreadCount = 1;
    MissileData missileData;
    Ref<Feedback> shootFeedback;
};

} // namespace Quorvane2::inline SubActions
