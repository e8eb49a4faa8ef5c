#pragma once

#include <vector>

#include "framework/Collections/Collections.h"
#include "game/SubActions/Area/AreaOfEffect.h"
#include "game/SubActions/HealAction.h"

namespace Quorvane2::inline SubActions {

class VineHitRoot;

/// What a staff's zone does. Fill it with designated initialisers.
struct StaffAreaData {
    float healAmount = 0;
    float duration = 0;
    float tickInterval = 0; ///< With 0 or less it ticks once a frame.
    float radius = 0;
    float buffPetDamage = 0; ///< Above 0 it also makes pets in it stronger, and enemies frailer.
    float staffBalance = 0;  ///< A bonus to damage, halved with an ally inside, and to healing, halved with an enemy.
    std::vector<DamageConfig> damageConfigs; ///< Every tick deals them all.
    Ref<HealAction> healAction;
    DamageSourceData sourceData;
    LayerMask damageLayer;
};

/// The zone that a staff's charged shot leaves: it hurts enemies, roots those it cinches, and heals allies.
class TikStaffArea : public DamageZone, public ISubActionDataProvider<HealActionData> {
public:
    /// Starts it where it stands, with a tick at once.
    void Setup(StaffAreaData areaData);

    /// Unless `immediate`, it plays its ending before it returns to the pools.
    void Despawn(bool immediate);

    void Tick() override;
    void DoDisable() override;
    HealActionData Get(Wanted<HealActionData>) override { return {_owner, data.healAmount * (1 + _bonusHeal)}; }

    Signal<> OnDeSpawnedEvent;

private:
    DESCRIBED(TikStaffArea);

    float BalanceBonus(const DamageTakerCollection& those) const;
    void DealDamage();
    void Hit(const HitScanData& hit, const DamageConfig& config, float bonus);
    void OnDealDamage(IDamageTaker& taker, bool wasCinched);
    void HealAllies();
    void ShowEnding(bool ending);
    Routine IEEnd();

    Ref<ParticleSystem> fx;
    Ref<SceneObject> startObj;
    Ref<SceneObject> endObj;
    Ref<Animator> animator; ///< With the states "start" and "end".
    Ref<ParticleSystem> endFx;
    Ref<Transform> scaleFx; ///< Made for a radius of 1.
    float endFxDuration = 0;
    Ref<ObjectCollection> tikMissileObjectCollection; ///< Its skill adds it; it removes itself.
    Ref<VineHitRoot> vineHitRoot;

    StaffAreaData data;
    bool _isDeSpawned = true;
    float _time = 0; ///< Since the last tick.
    float _totalTime = 0;
    float _bonusHeal = 0;
    Ref<IActor> _owner;
};

} // namespace Quorvane2::inline SubActions
