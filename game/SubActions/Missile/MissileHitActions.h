#pragma once

#include "engine/Effects/ParticleSystem.h"
#include "game/Combat/HitFeedback.h"
#include "game/Combat/TeamConfig.h"
#include "game/SubActions/SubAction.h"
#include "game/SubActions/SubActionData.h"

namespace Quorvane2::inline SubActions {

/// Deals a missile's damage, once to each taker, and lets it pass through some of them.
class MissileHitAction : public SubAction {
public:
    void Prepare(Object& target) override;
    void Trigger(Object& target, IActor* actor) override;
    virtual const DamageConfig& GetDamageConfig() const { return damageConfig; }

private:
    DESCRIBED(MissileHitAction);

    void Hit(const MissileHitActionData& data);

    int basePenetrateTime = 0; ///< Takers that it passes through.
    ParameterSelector penetrateTime;
    float penetrateDamageBonus = 0; ///< Added at each pass.
    bool despawnOnHit = true;
    LayerMaskType damageLayer = LayerMaskType::DamageLayer;
    DamageConfig damageConfig;
    HitFeedback hitFeedback;
    Ref<ParticleSystem> hitFxTemplate;
    bool isSpawnDefaultToTaker = false; ///< The effect goes with the taker.

    DamageTakerSet damageTakerSet;
    Ref<Missile> missile;
    int penetrate = 0;
};

/// The same, with other damage on a boomerang's way back.
class MissileSwapHitAction : public MissileHitAction {
public:
    void Prepare(Object& target) override;
    void Swap() override { _isSwap = true; }
    const DamageConfig& GetDamageConfig() const override;

private:
    DESCRIBED(MissileSwapHitAction);

    DamageConfig swapDamageConfig;
    bool _isSwap = false;
};

/// Only shows the hit: for a missile that does its harm as it ends.
class MissileSimpleHitAction : public SubAction {
public:
    void Prepare(Object& target) override;
    void Trigger(Object& target, IActor* actor) override;

private:
    DESCRIBED(MissileSimpleHitAction);

    Ref<Feedback> hitFeedback;
    Ref<ParticleSystem> hitFxTemplate;
    LayerMaskType damageLayer = LayerMaskType::DamageLayer;
    bool despawnOnHit = true;

    Ref<Missile> missile;
};

} // namespace Quorvane2::inline SubActions
