/*
 * Makes an attack's settings known to reflection and keeps them within bounds. Limits that concern
 * one field stand beside its `FIELD`, while the `Validate` methods hold those that depend on a
 * type or set an upper bound alone. `Apply` adds a second set of amounts to an attack and returns
 * the changed copy.
 */
#include "game/Combat/DamageConfig.h"

#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline Combat {

ENGINE_ENUM(DamageType, None, Melee, Ranged, Weapon, Skill, Explode, Pet, OffHand).Flags();
ENGINE_ENUM(DamageScaleType, InheritWeaponDamage, Raw, ScaleByEnemyMaxHp, ScaleByEnemyHp);
ENGINE_ENUM(DamageForceType, None, KnockBack, Knockdown, Pull);
ENGINE_ENUM(HitType, None, Wood, Metal, Meat);
ENGINE_ENUM(StatusEffectType, None, Slow, Stagger, Poison, Bleed, Burn, Cinch, Blind).Flags();

ENGINE_TYPE(DamageForceData) {
    FIELD(type);
    FIELD(duration).AtLeast(0);
    FIELD(force);
    FIELD(reverse);
    FIELD(preventPullEscape);
    FIELD(overrideCurrentDamageForce);
    FIELD(addToCurrentDamageForce);
}

ENGINE_TYPE(DOTEffectData) {
    FIELD(poisonDeBuffDamage);
    FIELD(burnCanSpread);
    FIELD(bleedIncreaseDamageTaken);
    FIELD(burnIncreaseDamageTaken);
    FIELD(bleedHealForSource);
}

ENGINE_TYPE(StatusEffectData) {
    FIELD(type);
    FIELD(chance).Within(0, 1);
    FIELD(duration).AtLeast(0);
    FIELD(tickInterval).AtLeast(0);
    FIELD(damageValue).AtLeast(0);
    FIELD(stackIncrease);
    FIELD(dotEffectData);
}

ENGINE_TYPE(DamageConfig) {
    FIELD(damageType);
    FIELD(damageScaleType);
    FIELD(canNotEvade);
    FIELD(canNotFireStatusEvent);
    FIELD(canOverrideDotDamageByWeapon);
    FIELD(damage).AtLeast(0);
    FIELD(criticalChance).Within(0, 1);
    FIELD(staggerChance).Within(0, 1);
    FIELD(staggerDuration).AtLeast(0);
    FIELD(slowChance).Within(0, 1);
    FIELD(slowDuration).AtLeast(0);
    FIELD(slowValue);
    FIELD(backDamageBonus);
    FIELD(extendDamageDotDuration);
    FIELD(attackId);
    FIELD(damageForceData);
    FIELD(statusDamageEffectDatas);
}

ENGINE_TYPE(DamageConfigModify) {
    FIELD(modify);
}

void DamageForceData::Validate(Validation& check) const {
    // A force is only ever cleared by running out, so one without a duration would be held for good.
    const bool lastsAsSet = type == DamageForceType::KnockBack || type == DamageForceType::Pull;
    check.Require(!lastsAsSet || duration > 0, "duration", "must be above 0");
}

void StatusEffectData::Validate(Validation& check) const {
    // For a poison, bleed or burn `TicksOf` divides the duration by this; for the other kinds it
    // divides the time run when the share left is worked out.
    check.Require(type == StatusEffectType::None || tickInterval > 0, "tickInterval", "must be above 0");
    // The field is a fraction of speed in a slow but plain damage in a poison or burn, so the
    // bound is for slows alone.
    check.Require(type != StatusEffectType::Slow || damageValue <= 1, "damageValue", "of a slow must not be above 1");
}

void DamageConfig::Validate(Validation& check) const {
    check.Require(slowValue <= 1, "slowValue", "must not be above 1");
}

// The sums are not held to the field limits: critical chances of 0.8 and 0.3 give 1.1. Added
// damage joins the unscaled setting, so if `Combine` then applies a weapon of 40, an extra 0.5 is
// worth 20 before bonuses.
DamageConfig DamageConfigModify::Apply(DamageConfig config) const {
    config.damage += modify.damage;
    config.criticalChance += modify.criticalChance;
    config.staggerChance += modify.staggerChance;
    config.slowChance += modify.slowChance;
    return config;
}

} // namespace Quorvane2::inline Combat
