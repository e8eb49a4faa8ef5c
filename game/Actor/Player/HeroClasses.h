#pragma once

#include <deque>

#include "game/Actor/Player/Player.h"

// The three heroes. Their talents are stats of the sheet, so each rule here sleeps while its stat is 0.
namespace Quorvane2::inline Actors {

/// The hero of the class `VezaRozudora`: sturdy while healthy, quick to heal when not.
class Huntress : public Player {
public:
    float DamageReduction() const override;
    float HealExtra() const override;
    float MoveSpeedBonus() const override { return Player::MoveSpeedBonus() + _secondWindBuff.MoveSpeedBonus(); }

    /// Whether her next sword attack is strengthened. The skill that takes this up stamps the time.
    bool CanActiveBattleRhythm() const;
    float LastTimeBattleRhythm() const { return lastTimeBattleRhythm; }
    void SetLastTimeBattleRhythm(float time) { lastTimeBattleRhythm = time; }

    /// These queue up, and outlast a revive.
    void BuffCrownFlame(CrownFlameBuff crownFlameBuff) { _crownFlameBuff.push_back(std::move(crownFlameBuff)); }
    void BuffDefense(DefenseBuff buff) override;
    void BuffPotionMastery(PotionMasteryBuff buff) { _potionMasteryBuff = buff; }
    std::vector<StatusEffectData> GetStatusEffectsBuffData(const DamageConfig& damageConfig) override;
    void ClearStatusEffects() override;

protected:
    void InitProperties() override;
    void UpdateBuff() override;
    void OnUseWeaponSkill() override;
    void OnUseSkillHeal() override;
    void TryLifeSteal(float damage, int attackId) override;

    /// Second wind: back to half health, at most once in 90 s.
    float SurviveFatalHit(float hpLeft) override;

private:
    DESCRIBED(Huntress);

    bool HoldsSword() const;

    Ref<ParticleSystem> crownFlameBuffFx;

    std::deque<CrownFlameBuff> _crownFlameBuff;
    PotionMasteryBuff _potionMasteryBuff;
    AmuletBuffBonus _amuletBuffBonus;
    SecondWindBuff _secondWindBuff;
    float _lastTimeSecondWindBuff = 0;
    int _weaponUseSkillCount = 0;
    float lastTimeBattleRhythm = 0;
};

/// Feeds on kills, and is most dangerous at death's door.
class Flayer : public Player {
public:
    float DamageReduction() const override;
    float LifeSteal() const override { return Player::LifeSteal() + _ritualDaggerBuff.LifeSteal(); }
    float FinalDamageBonus() const override { return Player::FinalDamageBonus() + _lastVengeanceBuff.DamageBonus(); }
    float WeaponDamageBonus() const override;
    float DamageReflection() const override;

    void BuffRitualDagger(RitualDaggerBuff buff) { _ritualDaggerBuff = buff; }
    void BuffFlayerKillEnemy(FlayerKillEnemyBuff buff) { _flayerKillEnemyBuff = buff; }

    /// While it lasts the flayer loses no hit points and nothing moves him.
    void BuffLastVengeance(LastVengeanceBuff buff);
    void OnDealDamageToEnemy(const DealtDamage& dealt) override;
    void ClearStatusEffects() override;

protected:
    void InitProperties() override;
    void UpdateBuff() override;
    void HandleDamageForce(DamageType damageType, CombinedDamageForceData force) override;
    void ReduceHp(float value, ActorType attackerType) override;

    /// Last vengeance: left with 1 hit point, once in a spawn.
    float SurviveFatalHit(float hpLeft) override;

private:
    DESCRIBED(Flayer);

    Ref<ParticleSystem> ritualDaggerBuffFx;

    RitualDaggerBuff _ritualDaggerBuff;
    FlayerKillEnemyBuff _flayerKillEnemyBuff;
    LastVengeanceBuff _lastVengeanceBuff;
    bool _lastDance = false;
};

/// Is shielded by the lefties she summons.
class Forester : public Player {
public:
    float DamageReduction() const override;

protected:
    void InitProperties() override;
};

} // namespace Quorvane2::inline Actors
