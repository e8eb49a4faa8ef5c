#pragma once

#include "engine/Navigation/NavMeshAgent.h"
#include "game/Skills/HurtBox/HurtBox.h"
#include "game/SubActions/Area/VineHitRoot.h"

namespace Quorvane2::inline Skills {

/// How a vine sets out. Fill it with designated initialisers.
struct VineData {
    DamageSourceData sourceData;
    Vec3 position;
    Vec3 direction;
    float speed = 0;
    float damageInterval = 0; ///< Above 0.
    float duration = 0;
    DamageConfig damageConfig;
    LayerMask damageLayer;
    float rootedLiveTime = 0;       ///< Seconds after which its roots hit,
    bool isApplyPostDamage = false; ///< if they do.
};

/// Creeps along the ground, and hurts and roots each fighter that it meets once.
class Vine : public BaseMono {
public:
    Vine() { tick = true; }

    void Initialize() override;
    void Setup(VineData vineData);
    void Tick() override;

private:
    DESCRIBED(Vine);

    void DealDamage();
    void OnDealDamage(IDamageTaker& damageTaker);

    Ref<NavMeshAgent> agent;
    Ref<HurtBox> hurtBox;
    Ref<VineHitRoot> vineHitRoot;
    DamageConfig postDamageSpecialConfig;

    VineData data;
    bool _isSetup = false;
    float _timeRemain = 0;
    float _lastTimeTick = 0; ///< Seconds gathered towards the next scan.
    CombinedDamageData _postApplyDamageData;
};

} // namespace Quorvane2::inline Skills
