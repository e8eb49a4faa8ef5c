#pragma once

#include <string>
#include <vector>

#include "framework/ObjectPooling/Lease.h"
#include "game/Combat/HitFeedback.h"
#include "game/Combat/TeamConfig.h"
#include "game/Skills/Indicator/AttackIndicator.h"
#include "game/Skills/Skill.h"
#include "game/Skills/Weapons/Weapon.h"

namespace Engine {
class AnimationClip;
}

namespace Quorvane2::inline Skills {

/// Leaps onto the aimed point between its clip's move events, and explodes there at any custom event.
class JumpDiveSkill : public Skill {
public:
    bool IsStopConditionMet() const override { return !actor->IsPlayingAnim(); }

    void OnBeginTracking(int) override { tracking = canTracking; }
    void OnStopTracking(int index) override;
    void OnBeginMove(int index) override;
    void OnStopMove(int index) override;
    void OnCustomEvent(int index) override;

protected:
    void PrepareSkill() override;
    Routine IEPerform() override;
    void DoStop() override;

private:
    DESCRIBED(JumpDiveSkill);

    void UpdateTargetPosition();
    void UpdateIndicator();
    void DespawnIndicator() { indicator.Despawn(*pools); }

    std::string animation;
    Ref<AnimationClip> clip; ///< That state's, for the time of the flight.
    float animSpeed = 1;
    bool canTracking = true;
    bool useCurrentWeapon = false;
    std::vector<AttachConfig> attachConfigs;
    LayerMaskType damageLayer = LayerMaskType::EnemyHitBoxLayer;
    DamageConfig damageConfig;
    Ref<Feedback> beginFeedback;
    Ref<Feedback> explosionFeedback;
    bool scaleFx = true;
    AttackIndicatorData indicatorData;
    Ref<ParticleSystem> explosionFxTemplate; ///< Its own pose places the explosion, in the owner's axes.

    bool tracking = false;
    bool moving = false;
    Vec3 targetPos;
    Vec3 targetDirection;
    float moveTime = 0;
    float moveSpeed = 0;
    Weapons weapons;
    Lease<AttackIndicator> indicator;
};

/// Blows its owner up.
class SelfDestroySkill : public Skill {
public:
    bool IsStopConditionMet() const override { return false; }

protected:
    Routine IEPerform() override;

private:
    DESCRIBED(SelfDestroySkill);

    void Explode();

    LayerMaskType damageLayer = LayerMaskType::EnemyHitBoxLayer;
    DamageConfig damageConfig;
    bool scaleFx = true;
    Ref<ParticleSystem> fxTemplate;
    Ref<Feedback> feedback;
    HitFeedback hitFeedback;
    bool isNotExplode = false; ///< It only dies.
};

} // namespace Quorvane2::inline Skills
