#pragma once

#include <vector>

#include "engine/Effects/ParticleSystem.h"
#include "game/Actor/Actor.h"
#include "game/Items/WeaponData.h"
#include "game/Parameters/Parameters.h"
#include "game/Skills/Skill.h"

namespace Quorvane2::inline Actors {

class Pet;

/// The settings of one kind of pet or bee.
class PetConfig : public ActorConfig {
public:
    int GetHp(float baseHp, int power) const;
    int GetDamage(float baseDamage, int power) const;
    void Validate(Validation& check) const override;

    Ref<Pet> petTemplate;
    Ref<WeaponData> weapon;
    float attackInterval = 0;       ///< Seconds from the end of one attack to the next.
    Ref<Skill> spawnSkill;          ///< Used once, before anything else.
    std::vector<Ref<Skill>> skills; ///< A pet uses one for each attack, in turn; a bee all of them as a combo.
    float followDistance = 3;
    float rangeAimEnemy = 15;
    float petLevelScaleHp = 1.05f;
    float petLevelScaleAtk = 1.05f;
};

/// What pets and bees share: an owner, skills of their own, and an aim at the enemy.
class Companion : public Actor {
public:
    void CleanUp() override;

    const PetConfig& GetPetConfig() const { return *petConfig; }
    Actor* Owner() const { return owner.Get(); }
    const std::vector<Ref<Skill>>& GetSkills() const { return skills; }
    Vec3 AimedDirection() const override { return aimedDirection; }

    /// Null without an owner, or for one that has no stat sheet.
    const Parameters* OwnerParameters() const { return owner ? owner->GetParameters() : nullptr; }

    /// 0 without such a sheet.
    float OwnerStat(Ref<Parameter> Parameters::* stat) const;

    /// Plays the burst with which it comes or goes.
    void SpawnFx();

    /// Unless it is standing or walking already.
    void EnsureLocomotion();

protected:
    void InitProperties() override;
    void InitSkills() override;
    void UpdateDirection() override;

    /// A copy of the skill, attached to it.
    virtual Ref<Skill> Learn(const Skill& source);

    Ref<PetConfig> petConfig;
    Ref<Actor> owner;
    std::vector<Ref<Skill>> skills;

private:
    DESCRIBED(Companion);

    Ref<ParticleSystem> explodeFxTemplate;
    Ref<Transform> explodeAnchor;

    Vec3 aimedDirection;
};

} // namespace Quorvane2::inline Actors
