#pragma once

#include <vector>

#include "game/Combat/IDamageTaker.h"

namespace Quorvane2::inline Combat {

class TeamConfig;

/// What an attacker is told about a hit that has cost its target hit points.
struct DealtDamage {
    DamageType damageType = DamageType::None;
    int attackIndex = 0;
    int attackId = 0;
    float damage = 0;
    float chargeMultBonus = 0;
    bool canLifeSteal = false;
    bool isEnemyDead = false;
    float enemyHpDie = 0; ///< The target's maximum hit points if it died, else 0.
};

/// Anything that deals damage. Its off-hand weapon is the ranged one.
class IDamageSource {
public:
    virtual ActorType Type() const = 0;
    virtual TeamConfig* GetTeamConfig() const = 0;
    virtual bool Alive() const = 0;
    virtual float MaxHp() const = 0;
    virtual Vec3 Position() const = 0;
    virtual Vec3 AimedDirection() const = 0;
    virtual float Heal(const HealData& healData) = 0;
    virtual IDamageTaker* GetRandomEnemy(float range, const DamageTakerSet* except = nullptr) const = 0;

    /// Its bonuses as they are now.
    virtual DamageSourceData GetDamageSourceData() = 0;
    virtual DamageConfig BuffModifyDamageConfig(DamageConfig damageConfig) const = 0;

    /// The further effects that its buffs put on this attack, which may use up a buff.
    virtual std::vector<StatusEffectData> GetStatusEffectsBuffData(const DamageConfig& damageConfig) = 0;

    virtual void OnDealDamageToEnemy(const DealtDamage& dealt) = 0;
    virtual void OnCriticalDamage() = 0;

    // Stats that go into its hits. A source overrides those it has.

    virtual int WeaponDamage() const { return 0; }
    virtual float WeaponCriticalChance() const { return 0; }
    virtual float WeaponCriticalDamage() const { return 0; }
    virtual float WeaponCommittedBonus() const { return 0; }
    virtual int OffHandWeaponDamage() const { return 0; }
    virtual float OffHandWeaponCriticalChance() const { return 0; }
    virtual float OffHandWeaponCriticalDamage() const { return 0; }
    virtual float OffHandWeaponCommittedBonus() const { return 0; }

    virtual float BonusDamageDot() const { return 0; }
    virtual int DotStackBonus() const { return 0; }
    virtual float PoisonDurationBonus() const { return 0; }
    virtual float PoisonDurationBonusFlat() const { return 0; }
    virtual int PoisonStackBonus() const { return 0; }
    virtual float BleedDurationBonus() const { return 0; }
    virtual float BleedDurationBonusFlat() const { return 0; }
    virtual int BleedStackBonus() const { return 0; }
    virtual float BurnDurationBonus() const { return 0; }
    virtual float BurnDurationBonusFlat() const { return 0; }
    virtual int BurnStackBonus() const { return 0; }
    virtual float BurnDamageBonus() const { return 0; }
    virtual bool DealBurnSpread() const { return false; }

protected:
    ~IDamageSource() = default;
};

} // namespace Quorvane2::inline Combat
