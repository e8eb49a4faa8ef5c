#pragma once

#include <string>

#include "engine/Effects/ParticleSystem.h"
#include "framework/Core/BaseMono.h"
#include "framework/ObjectPooling/Lease.h"
#include "game/Combat/IDamageTaker.h"

namespace Engine {
class Animator;
}

namespace Quorvane2::inline Actors {
class Actor;
}

namespace Quorvane2::inline SubActions {

/// The vines around a cinched actor. They sink away, and return to the pools, once it is free or dead.
class VineHitRoot : public BaseMono {
public:
    VineHitRoot() { tick = true; }

    /// Goes straight back to the pools unless the taker is an actor.
    void OnRooted(IDamageTaker& damageTaker);

    /// Arms, or disarms, one further hit on that actor after some seconds.
    void SetupPostCombineDamage(bool isSpecialPostDamage, const CombinedDamageData& combinedPostDamageData = {},
                                float timeToDealDamage = 0);
    void StopRooted();
    void Tick() override;

private:
    DESCRIBED(VineHitRoot);

    void Show(const std::string& state);
    void TickPostDamage();

    Ref<Animator> rootAnimator;
    std::string startRoot;
    std::string endRoot;
    Ref<ParticleSystem> dustParticle;

    Lease<Actor> _bindActor;
    bool _isDespawn = false;
    float _timeToEnd = 0;
    bool _isPostApplyDamage = false;
    float _timeToPostApplyDamage = 0;
    CombinedDamageData _combinedPostDamageData;
};

} // namespace Quorvane2::inline SubActions
