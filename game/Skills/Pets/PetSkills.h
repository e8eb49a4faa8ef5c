#pragma once

#include <string>
#include <vector>

#include "engine/Animation/AnimationClip.h"
#include "game/Actor/Pets/Bee.h"
#include "game/Actor/Pets/Pet.h"
#include "game/Skills/MeleeSkill.h"

namespace Quorvane2::inline Skills {

/// Lefty's entrance: he drops onto the summoned point during the clip's move window, and its custom event is the blast.
class LeftySpawnSkill : public Skill {
public:
    bool TurnOffVisual() const override { return true; }
    bool IsStopConditionMet() const override { return !actor->IsPlayingAnim(); }

    void OnBeginMove(int index) override;
    void OnStopMove(int index) override;
    void OnBeginTrail(int index) override;
    void OnStopTrail(int index) override;
    void OnCustomEvent(int index) override;

protected:
    void PrepareSkill() override;
    Routine IEPerform() override;
    void DoStop() override;

private:
    DESCRIBED(LeftySpawnSkill);

    std::string animation;
    Ref<AnimationClip> clip; ///< That state's, for the times of its events.
    float animSpeed = 1;
    bool useCurrentWeapon = false;
    std::vector<AttachConfig> attachConfigs;
    LayerMaskType damageLayer = LayerMaskType::EnemyHitBoxLayer;
    DamageConfig damageConfig;
    Ref<Feedback> beginFeedback;
    bool scaleFx = true;
    Ref<ParticleSystem> explosionFxTemplate; ///< Its own pose says where the blast is, relative to the pet.
    Ref<Feedback> explosionFeedback;
    Vec3 offsetPosition; ///< Where the drop starts.

    bool _moving = false;
    Vec3 _targetPos;
    float _moveTime = 0;
    float _moveSpeed = 0;
    Weapons _weapons;
};

/// Lefty's smash, which his owner's talents make stagger, and harden him.
class LeftyAoeSkill : public MeleeSkill {
protected:
    void OnAttach() override;
    void OnDetach() override;
    void SetupCombineDamage(int index) override;
    void DoStop() override;

private:
    DESCRIBED(LeftyAoeSkill);

    float Talent(const ParameterSelector& selector) const;

    ParameterSelector bonusDamageSelector;
    ParameterSelector leftyReductionDamageSelector;
    float reductionDamageDuration = 0;

    float _bonusDamage = 0;
};

/// A hive's whole life: a swarm at once, then a bee for each that is lost, and its death when the time is up.
class BeeHiveSummonSkill : public Skill {
public:
    bool IsStopConditionMet() const override { return false; }
    float AliveDuration() const { return aliveDuration; }
    float DelaySpawnTime() const;
    int MaxSummonCount() const;

    void OnShoot(int) override { SummonBee(); }

protected:
    void PrepareSkill() override { _beeHive = actor.As<PetBeeHive>(); }
    Routine IEPerform() override;
    void DoStop() override;

private:
    DESCRIBED(BeeHiveSummonSkill);

    void SummonBee();
    void OnSummonDespawn(IActor& bee);

    std::string animationSpawn; ///< Its shoot event brings out one bee.
    Ref<PetConfig> configs;
    Ref<Bee> beeTemplate;
    Ref<Feedback> beginFeedback;
    float delaySpawnTime = 0;
    int maxSummonCount = 3;
    float aliveDuration = 0;

    Ref<PetBeeHive> _beeHive;
    bool _isSpawned = false;
};

/// A bee's sting. With its owner's talent it hurts more, and slows in place of its other effects.
class BeeAttackSkill : public MeleeSkill {
protected:
    void SetupCombineDamage(int index) override;

private:
    DESCRIBED(BeeAttackSkill);

    ParameterSelector selector;
};

} // namespace Quorvane2::inline Skills
