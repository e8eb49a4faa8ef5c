#pragma once

#include "game/Namespaces.h"

namespace Quorvane2::inline Actors {

/// The stats that an actor has besides those of an `IDamageSource`. Each kind of actor overrides the ones it has.
/// Bonuses are fractions added to 1, and chances go from 0 to 1.
class ActorStats {
public:
    // Attack

    virtual float CriticalChanceBonus() const { return 0; }
    virtual float CriticalDamageBonus() const { return 0; }
    virtual float MissChance() const { return 0; }
    virtual float DamageBonus() const { return 0; }

    /// Multiplies the damage after all other bonuses have been added up.
    virtual float FinalDamageBonus() const { return 0; }
    virtual float WeaponDamageBonus() const { return 0; }
    virtual float SlowDurationBonus() const { return 0; }
    virtual float StaggerDurationBonus() const { return 0; }
    virtual float PetDamageBonus() const { return 0; }
    virtual float SnowBallCoolDown() const { return 0; }

    // Defence

    virtual bool IgnoreDamage() const { return false; }
    virtual float Evade() const { return 0; }
    virtual float DamageReduction() const { return 0; }

    /// Counts against `DamageReduction`.
    virtual float DamageTaken() const { return 0; }

    /// Multiplies a hit after it has been reduced and rounded.
    virtual float FinalDamageTakenBonus() const { return 0; }
    virtual float DamageDotReduction() const { return 0; }
    virtual bool StaggerResist() const { return false; }
    virtual bool KnockdownResist() const { return false; }

    /// What goes back at an attacker: a share of the hit, a share of this actor's maximum hit points, and a share of
    /// the hit at everyone nearby.
    virtual float DamageReflection() const { return 0; }
    virtual float DamageReflectionByMaxHp() const { return 0; }
    virtual float DamageReflectionAoe() const { return 0; }

    // Healing

    virtual float HealExtra() const { return 0; }
    virtual float LifeSteal() const { return 0; }

    /// The share of a slain enemy's maximum hit points that is gained.
    virtual float LifeStealByEnemyHpDie() const { return 0; }

    /// Seconds that a kill takes off the heal's cooldown.
    virtual float HealRefreshmentBonus() const { return 0; }

    // Speed and loot

    virtual float MoveSpeedBonus() const { return 0; }
    virtual float LootingBonus() const { return 0; }
    virtual float LuckOfTheSea() const { return 0; }
    virtual float FragmentSoulsBonusChance() const { return 0; }

protected:
    ~ActorStats() = default;
};

} // namespace Quorvane2::inline Actors
