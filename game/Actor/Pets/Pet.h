#pragma once

#include <vector>

#include "framework/ObjectPooling/Lease.h"
#include "game/Actor/Pets/Companion.h"
#include "game/Combat/StaffMarks.h"
#include "game/SubActions/Area/TomeBloomBuffFx.h"

namespace Quorvane2::inline Actors {

/// What a pet is summoned with, before its owner's bonuses.
struct PetStat {
    float criticalChance = 0;
    float criticalDamage = 0;
    int damage = 0;
    float damageReduction = 0;
    float maxHp = 0;
};

struct DamageReduceBuff : TimedBuff {
    float value = 0;

    float DamageReduce() const { return WhileValid(value); }
};

/// Follows its owner and fights whoever comes near. Its summoner gives it its stats, its configuration, its level and
/// its owner, in that order, and then initialises it.
class Pet : public Companion, public IStaffBuffTaker {
public:
    void SetPetStat(const PetStat& value) { petStat = value; }
    void SetConfig(ActorConfig& newConfig, TeamConfig& newTeamConfig) override;
    void SetupRankAndLevel(int newLevel, EquipmentRank newRank);
    void OnAttach(Actor* newOwner);

    /// Dismisses it: it dies at once.
    void OnDetach(bool explodeFx);
    void CleanUp() override;

    /// To a random point at its follow distance.
    void WarpToOwner();

    /// It ignores enemies until it is back with its owner.
    void SetForceFollowOwner();
    bool ForceFollowOwner() const { return forceFollowOwner; }
    void ClearForceFollowOwner() { forceFollowOwner = false; }

    float AttackInterval() const { return petConfig->attackInterval * (1 - _tomeBloomBuff.AttackSpeedBonus()); }
    bool IsAttackTimeMatch() const;
    bool HasSpawnSkill() const { return bool(spawnSkill); }
    void UseNextSkill();
    Skill* GetNextWeaponSkill() override;
    IDamageTaker* GetAimedEnemy(const Vec3& forward, float range, bool followAngle) override;
    void OnSkillEndAttack() override;

    void BuffTomeBloom(const TomeBloomBuff& buff);
    void BuffDamageStaff(const DamageBonusBuff& buff) { _damageStaffBonusBuff = buff; }
    void SetDamageStaffBonusBuff(const DamageBonusBuff& buff) override { BuffDamageStaff(buff); }
    void ClearStatusEffects() override;

    float MaxHp() const override;
    int WeaponDamage() const override;
    float WeaponCriticalChance() const override { return petStat.criticalChance; }
    float WeaponCriticalDamage() const override { return petStat.criticalDamage; }
    float DamageReduction() const override { return petStat.damageReduction + _tomeBloomBuff.DamageReductionBonus(); }
    float LifeSteal() const override { return OwnerStat(&Parameters::PetLifeStealBonus); }
    float RunSpeed() const override { return IsCinch() ? 0 : config->runSpeed * (1 + MoveSpeedBonus()) * SlowFactor(); }
    bool CanBeTarget() const override { return Companion::CanBeTarget() && owner && owner->Alive(); }
    bool CanGetHitAnim() const override { return !Attacking() && Companion::CanGetHitAnim(); }

protected:
    void InitProperties() override;
    void InitSkills() override;
    void InitStateMachine() override;
    Ref<Skill> Learn(const Skill& source) override;
    void UpdateStatusEffect() override;
    virtual void UpdateBuff();

    PetStat petStat;

private:
    DESCRIBED(Pet);

    Ref<ParticleSystem> buffAttackParticleSystem;
    Ref<ParticleSystem> appearFxParticleSystem;
    Ref<TomeBloomBuffFx> tomeBloomBuffFxTemplate;

    int level = 0;
    EquipmentRank rank = EquipmentRank::Common;
    bool forceFollowOwner = false;
    Ref<Skill> spawnSkill;
    bool isUseSpawnSkill = false;
    int currentSkillIndex = 0;
    TomeBloomBuff _tomeBloomBuff;
    DamageBonusBuff _damageStaffBonusBuff;
    Lease<TomeBloomBuffFx> _tomeBloomBuffFx;
};

/// A sturdier pet that goes for whatever its owner aims at.
class PetLefty : public Pet {
public:
    void BuffDamageReduce(const DamageReduceBuff& buff) { _damageReduceBuff = buff; }
    void ClearStatusEffects() override;
    IDamageTaker* GetAimedEnemy(const Vec3& forward, float range, bool followAngle) override;

    float MaxHp() const override;
    float DamageReflectionByMaxHp() const override { return OwnerStat(&Parameters::LeftyDamageReflectionByMaxHp); }
    float DamageReduction() const override { return Pet::DamageReduction() + _damageReduceBuff.DamageReduce(); }

protected:
    void InitStateMachine() override;
    void UpdateBuff() override;

private:
    DamageReduceBuff _damageReduceBuff;
};

/// A pet that stays where it is put, and uses its skills without a pause.
class PetBeeHive : public Pet {
public:
    /// Its bees that are still about.
    const std::vector<Ref<Actor>>& SummonList() const { return summonList; }
    void AddSummoner(Actor& bee) { summonList.push_back(bee); }
    void RemoveSummoner(const IActor& bee);

protected:
    void InitProperties() override;
    void InitStateMachine() override;

private:
    std::vector<Ref<Actor>> summonList;
};

} // namespace Quorvane2::inline Actors
