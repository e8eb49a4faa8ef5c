#pragma once

#include "engine/Reflection/Described.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Combat {

/// Classifies a hit. Only a `Weapon` hit can be critical; an `OffHand` one draws on the ranged weapon's stats.
enum class DamageType { None = 0, Melee = 1, Ranged = 2, Weapon = 4, Skill = 8, Explode = 16, Pet = 32, OffHand = 64 };
FLAG_OPERATORS(DamageType);

/// How an attack's `damage` is read.
enum class DamageScaleType {
    InheritWeaponDamage, ///< Times the attacker's weapon damage.
    Raw,                 ///< As it stands.
    ScaleByEnemyMaxHp,   ///< A fraction of the target's maximum hit points.
    ScaleByEnemyHp       ///< A fraction of the hit points the target has left.
};

enum class DamageForceType { None, KnockBack, Knockdown, Pull };

/// What a hit struck, by which the attacker picks its feedback. `None` is a hit that did not land.
enum class HitType { None, Wood, Metal, Meat };

/// One value in an effect, a set in a query.
enum class StatusEffectType {
    None = 0,
    Slow = 1,
    Stagger = 2,
    Poison = 4,
    Bleed = 8,
    Burn = 16,
    Cinch = 32,
    Blind = 64
};
FLAG_OPERATORS(StatusEffectType);

/// Poison, bleed and burn deal damage tick by tick; the other kinds only last.
constexpr bool IsDamageOverTime(StatusEffectType type) {
    return type == StatusEffectType::Poison || type == StatusEffectType::Bleed || type == StatusEffectType::Burn;
}

} // namespace Quorvane2::inline Combat
