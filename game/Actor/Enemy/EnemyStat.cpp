/*
 * Registers the buff's fields with the reflection system and builds an enemy's stats, which a
 * mutant has raised once, at construction.
 */
#include "game/Actor/Enemy/EnemyStat.h"

#include "engine/Math/Scalars.h"
#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline Actors {

ENGINE_TYPE(EnemyBuff) {
    FIELD(damageBonus);
    FIELD(movementSpeedBonus);
    FIELD(hpBonus);
    FIELD(duration).AtLeast(0);
}

EnemyStat::EnemyStat(float critChance, float critDamage, int baseDamage, float reduction, float baseMaxHp, bool mutant,
                     double experience)
    : damage(baseDamage),
      criticalChance(critChance),
      criticalDamage(critDamage),
      damageReduction(reduction),
      maxHp(baseMaxHp),
      isMutant(mutant),
      exp(experience) {
    if (!isMutant) return;
    // The tenth is added, not scaled: a reduction of 0.2 becomes 0.3, and 0 becomes 0.1.
    damageReduction += 0.1f;
    maxHp *= 2;
    damage = RoundToInt(static_cast<float>(damage) * 3);
}

} // namespace Quorvane2::inline Actors
