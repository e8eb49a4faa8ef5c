#pragma once

#include <vector>

#include "game/Actor/Pets/Companion.h"

namespace Quorvane2::inline Actors {

/// A summoned attacker that nothing can target or hurt. It stays where it is until an enemy is in reach, and bursts
/// once its attacks or its time of waiting are spent.
class Bee : public Companion {
public:
    /// Brings a bee of this template into play, a metre from `center`.
    Bee& Summon(PetConfig& beeConfig, TeamConfig& team, Actor* beeOwner, int level, EquipmentRank rank,
                const Vec3& center) const;

    /// Does not join the team's allies.
    void SetConfig(ActorConfig& newConfig, TeamConfig& newTeamConfig) override;
    void SetOwner(Actor* newOwner, int level, EquipmentRank rank);
    void Despawn(const Vec3& position) override;
    void DeadExplode() override;

    int GetTotalAttack() const;
    int TotalAttackRemain() const { return totalAttackRemain; }
    float AliveTime() const { return aliveTimeRemain; }
    bool IsSpent() const { return totalAttackRemain <= 0 || aliveTimeRemain <= 0; }
    void SpendAttack() { --totalAttackRemain; }
    void SpendTime(float seconds) { aliveTimeRemain -= seconds; }

    Skill* GetNextWeaponSkill() override { return skills.empty() ? nullptr : skills.front().Get(); }
    void OnDealDamageToEnemy(const DealtDamage& dealt) override;

    float MaxHp() const override { return 1; }
    int WeaponDamage() const override { return _weaponDamage; }
    float RunSpeed() const override { return config->runSpeed; }
    bool CanBeTarget() const override { return false; }
    bool CanGetHitAnim() const override { return false; }

protected:
    void InitProperties() override;
    void InitStateMachine() override;
    void ReduceHp(float, ActorType) override {}

private:
    DESCRIBED(Bee);

    /// The hero whose talents count: its owner, or that pet's owner. May be null.
    Actor* Keeper() const;
    float KeeperStat(Ref<Parameter> Parameters::* stat) const;

    float aliveTime = 20; ///< Seconds of waiting, in all.
    std::vector<StatByRank> statByRank;
    int attackCount = 3;

    int totalAttackRemain = 0;
    float aliveTimeRemain = 0;
    int _weaponDamage = 0;
};

} // namespace Quorvane2::inline Actors
