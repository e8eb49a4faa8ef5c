#pragma once

#include <vector>

#include "engine/Core/Object.h"
#include "game/Combat/DamageTypes.h"

namespace Quorvane2::inline Combat {

/// The push, knock-down or pull of an attack.
struct DamageForceData {
    DamageForceType type = DamageForceType::None;
    float duration = 0;
    float force = 0;      ///< A knock-back's speed, or a pull's speed per unit of distance.
    bool reverse = false; ///< Against the hit's direction, or away from the pull's centre.
    bool preventPullEscape = false;
    bool overrideCurrentDamageForce = false; ///< Replaces a running knock-down or pull instead of being refused.
    bool addToCurrentDamageForce = false;    ///< Takes over the running force's strength and remaining time.

    void Validate(Validation& check) const;
};

/// What a poison, bleed or burn does besides its damage.
struct DOTEffectData {
    float poisonDeBuffDamage = 0; ///< Taken off a poisoned enemy's final damage bonus.
    bool burnCanSpread = false;   ///< Passes to those nearby when its carrier dies.
    float bleedIncreaseDamageTaken = 0;
    float burnIncreaseDamageTaken = 0;
    float bleedHealForSource = 0; ///< The fraction of each bleed tick that heals the attacker.
};

/// A status effect that a hit may cause.
struct StatusEffectData {
    StatusEffectType type = StatusEffectType::None;
    float chance = 0;
    float duration = 0;     ///< With `tickInterval`, gives the number of ticks of a poison, bleed or burn.
    float tickInterval = 0; ///< The whole length of a slow, stagger, cinch or blind.
    float damageValue = 0;  ///< See `StatusEffect::Value`.
    int stackIncrease = 0;
    DOTEffectData dotEffectData;

    void Validate(Validation& check) const;
};

/// One attack as a designer sets it. Durations are seconds, bonuses are fractions added to 1, chances go from 0 to 1.
struct DamageConfig {
    DamageType damageType = DamageType::None;
    DamageScaleType damageScaleType = DamageScaleType::InheritWeaponDamage;
    bool canNotEvade = false;
    bool canNotFireStatusEvent = false;
    bool canOverrideDotDamageByWeapon = false; ///< Poison and burn values are multiplied by the weapon's damage.
    float damage = 0;
    float criticalChance = 0;
    float staggerChance = 0;
    float staggerDuration = 0;
    float slowChance = 0;
    float slowDuration = 0;
    float slowValue = 0; ///< The fraction of speed taken away.
    float backDamageBonus = 0;
    float extendDamageDotDuration = 0; ///< Added to the target's running poisons, bleeds and burns.
    int attackId = 0;                  ///< How talents recognise one particular attack.
    DamageForceData damageForceData;
    std::vector<StatusEffectData> statusDamageEffectDatas;

    void Validate(Validation& check) const;
};

/// Amounts to add to an attack.
struct DamageConfigModify {
    DamageConfig modify;

    /// Adds the damage and the critical, stagger and slow chances; nothing else changes.
    DamageConfig Apply(DamageConfig config) const;
};

} // namespace Quorvane2::inline Combat
