#pragma once

#include "game/Actor/Player/PlayerBuffs.h"

// What a staff's zone leaves on the enemies and pets that stand in it. Each counts its own down.
namespace Quorvane2::inline Combat {

struct DeBuffEnemyTakenDamage : TimedBuff {
    float damageTakenBonus = 0;

    float DamageTakenBonus() const { return WhileValid(damageTakenBonus); }
};

struct DamageBonusBuff : TimedBuff {
    float value = 0;

    float DamageBonus() const { return WhileValid(value); }
};

/// An enemy.
class IStaffDebuffTaker {
public:
    virtual void SetDeBuffEnemyTakenDamage(const DeBuffEnemyTakenDamage& debuff) = 0;

protected:
    ~IStaffDebuffTaker() = default;
};

/// A pet.
class IStaffBuffTaker {
public:
    virtual void SetDamageStaffBonusBuff(const DamageBonusBuff& buff) = 0;

protected:
    ~IStaffBuffTaker() = default;
};

} // namespace Quorvane2::inline Combat
