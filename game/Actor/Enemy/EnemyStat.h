#pragma once

#include "game/Namespaces.h"

namespace Quorvane2::inline Actors {

/// The stats of one spawned enemy, with the mission's scales applied.
struct EnemyStat {
    int damage = 0;
    float criticalChance = 0;
    float criticalDamage = 0;
    float damageReduction = 0;
    float maxHp = 0; ///< Before buffs.
    bool isMutant = false;
    int difficulty = 0; ///< For combo conditions. No spawn sets it.
    double exp = 0;

    EnemyStat() = default;

    /// A mutant gets three times the damage, twice the hit points and a tenth more reduction.
    EnemyStat(float critChance, float critDamage, int baseDamage, float reduction, float baseMaxHp, bool mutant,
              double experience);
};

/// Bonuses that count for `duration` more seconds.
struct EnemyBuff {
    float damageBonus = 0;
    float movementSpeedBonus = 0;
    float hpBonus = 0;
    float duration = 0;

    bool IsActive() const { return duration > 0; }
    float DamageBonus() const { return IsActive() ? damageBonus : 0; }
    float MovementSpeedBonus() const { return IsActive() ? movementSpeedBonus : 0; }
    float HpBonus() const { return IsActive() ? hpBonus : 0; }
    void Tick(float deltaTime) { duration -= deltaTime; }
    EnemyBuff CreateCopy() const { return *this; }
};

} // namespace Quorvane2::inline Actors
