#pragma once

#include <vector>

#include "engine/Effects/ParticleSystem.h"
#include "framework/ObjectPooling/Lease.h"
#include "game/Collection/Collections.h"
#include "game/Combat/HitFeedback.h"
#include "game/Skills/HurtBox/HurtBox.h"
#include "game/SubActions/SubAction.h"
#include "game/SubActions/SubActionData.h"

namespace Quorvane2::inline SubActions {

/// What a damage area does.
struct AreaOfEffectData {
    std::vector<DamageConfig> damageData; ///< One for each tick; the area ends with the last.
    float tickInterval = 0;
    float radius = 0;

    void OverrideRadius(float value) { radius = value; }
};

/// What the things that hurt all who stand in them have in common.
class DamageZone : public BaseMono {
public:
    DamageZone() { tick = true; }

protected:
    /// Everyone in the hurt box, whether or not an earlier tick has hit them.
    std::vector<HitScanData> ScanAfresh(LayerMask layers);
    Vec3 PushDirection(const IDamageTaker& taker) const;
    void PlayLoopFeedback();
    Vec3 Position() const { return GetTransform().Position(); }

    Ref<HurtBox> hurtBox;
    Ref<Feedback> spawnFeedback;

private:
    DESCRIBED(DamageZone);

    Ref<Feedback> loopFeedback;
    float playLoopFeedbackInterval = 0;
    float lastTimePlayLoopFeedback = 0;
};

/// A patch of ground that hits the other team at once and then at every tick, and may end in an explosion.
class AreaOfEffect : public DamageZone, public ISubActionDataProvider<ExplodeActionData> {
public:
    /// Starts it where it stands. It stops following a target that goes back to the pools.
    virtual void Setup(Transform* target, const AreaOfEffectData& data, const DamageSourceData& source,
                       LayerMask layers, SubAction* onEnd);

    /// Without `despawnFx` its effect is left to fade.
    void Despawn(bool despawnFx);

    void Tick() override;
    void DoDisable() override { RemoveObstacle(); }
    void CleanUp() override;
    ExplodeActionData Get(Wanted<ExplodeActionData>) override;

    /// Of that tick, or the nearest one that has a record.
    virtual DamageConfig GetDamageConfig(int tickIndex) const;

    /// Raised once it has gone.
    Signal<> OnDepawnedEvent;

protected:
    virtual void OnDealDamage(IDamageTaker& /*damageTaker*/, HitType /*hitType*/) {}

    AreaOfEffectData areaOfEffectData;
    DamageSourceData sourceData;

private:
    DESCRIBED(AreaOfEffect);

    int TotalTick() const { return static_cast<int>(areaOfEffectData.damageData.size()); }
    void Show();
    void AddObstacle();
    void RemoveObstacle();
    void DealDamage();
    void Leave();

    Ref<CircleObstacleCollection> circleObstacleCollection;
    Ref<ParticleSystem> fxTemplate; ///< This and `scaleAoe` are made for a radius of 1.
    Vec3 fxOffset;
    Ref<Transform> scaleAoe;
    bool depspawnFxImmediately = false;
    HitFeedback hitFeedback;
    bool isPooling = true; ///< Otherwise it is only switched off.

    LayerMask damageLayer;
    Ref<SubAction> endAction;
    float time = 0; ///< Since the last tick.
    Lease<ParticleSystem> fx;
    int tickCount = 0;
    Lease<Transform> followTarget;
    Ref<CircleObstacle> circleObstacle;
    bool _isDeSpawned = true;
};

/// An area whose poison is stronger when its source has the poisonous dagger.
class AoeOfEffectDagger : public AreaOfEffect {
public:
    void Setup(Transform* target, const AreaOfEffectData& data, const DamageSourceData& source, LayerMask layers,
               SubAction* onEnd) override;
    DamageConfig GetDamageConfig(int tickIndex) const override;

private:
    DESCRIBED(AoeOfEffectDagger);

    float poisonDamageBonus = 0;
    float deBuffDamageEnemy = 0;

    float _poisonDamageBonus = 0;
    float _deBuffDamageEnemy = 0;
};

} // namespace Quorvane2::inline SubActions
