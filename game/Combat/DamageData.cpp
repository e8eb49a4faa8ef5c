/*
 * Builds the hit that an attacker delivers out of its bonuses and the attack's settings. `Combine`
 * lets the source's buffs change the settings first, since the choice of weapon, the scaling, the
 * force and the status effects all read the result. A hit without a source is still built, but
 * gets no weapon stats and no status effects. The force's vectors stay at their defaults until
 * `UpdateDamageForce` fills them in.
 */
#include "game/Combat/DamageData.h"

#include <algorithm>
#include <stdexcept>

#include "game/Combat/IDamageSource.h"

namespace Quorvane2::inline Combat {

namespace {

/// However many penalties add up, they leave this share of the damage.
constexpr float MinDamageFactor = 0.1f;

// The stats of the one weapon that an attack draws on; all zero when there is no source.
struct WeaponStats {
    int damage = 0;
    float criticalChance = 0;
    float criticalDamage = 0;
    float committedBonus = 0;
};

// The `OffHand` flag decides alone, so `Weapon | OffHand` reads the off-hand stats.
WeaponStats StatsOfWeapon(const IDamageSource& source, DamageType damageType) {
    if (HasFlag(damageType, DamageType::OffHand)) {
        return {source.OffHandWeaponDamage(), source.OffHandWeaponCriticalChance(),
                source.OffHandWeaponCriticalDamage(), source.OffHandWeaponCommittedBonus()};
    }
    return {source.WeaponDamage(), source.WeaponCriticalChance(), source.WeaponCriticalDamage(),
            source.WeaponCommittedBonus()};
}

// Works on its own copy, so the attack's settings stay as they were. `weaponFactor` reaches poison
// and burn but not bleed, whose value is a fraction of the target's hit points rather than damage.
StatusEffectData WithBonusesOf(const IDamageSource& source, StatusEffectData effect, float weaponFactor) {
    // The proportional bonus comes before the flat one: 4 seconds with bonuses of 0.5 and 1 become
    // 7. A stack increase of 0 counts as 1 before the bonuses are added.
    const auto improve = [&](float durationBonus, float durationBonusFlat, float damageFactor, int stackBonus) {
        effect.duration = effect.duration * (1 + durationBonus) + durationBonusFlat;
        effect.damageValue *= damageFactor;
        effect.stackIncrease = std::max(effect.stackIncrease, 1) + stackBonus + source.DotStackBonus();
    };
    switch (effect.type) {
    case StatusEffectType::Poison:
        effect.damageValue *= weaponFactor;
        improve(source.PoisonDurationBonus(), source.PoisonDurationBonusFlat(), 1 + source.BonusDamageDot(),
                source.PoisonStackBonus());
        break;
    case StatusEffectType::Bleed:
        improve(source.BleedDurationBonus(), source.BleedDurationBonusFlat(), 1 + source.BonusDamageDot(),
                source.BleedStackBonus());
        break;
    case StatusEffectType::Burn:
        effect.damageValue *= weaponFactor;
        improve(source.BurnDurationBonus(), source.BurnDurationBonusFlat(),
                1 + source.BonusDamageDot() + source.BurnDamageBonus(), source.BurnStackBonus());
        // Replaces the attack's own setting: the source alone decides whether the burn spreads.
        effect.dotEffectData.burnCanSpread = source.DealBurnSpread();
        break;
    // The kinds that only last pass through unchanged, a stack increase of 0 included.
    default: break;
    }
    return effect;
}

std::vector<StatusEffectData> StatusEffectsOf(IDamageSource& source, const DamageConfig& config, int weaponDamage) {
    const float weaponFactor = config.canOverrideDotDamageByWeapon ? static_cast<float>(weaponDamage) : 1;
    std::vector<StatusEffectData> effects;
    effects.reserve(config.statusDamageEffectDatas.size());
    for (const StatusEffectData& effect : config.statusDamageEffectDatas) {
        effects.push_back(WithBonusesOf(source, effect, weaponFactor));
    }
    // Effects from buffs are added as they come, without the bonuses above. The call may use up a
    // buff, so it must run once for each attack.
    for (const StatusEffectData& effect : source.GetStatusEffectsBuffData(config)) effects.push_back(effect);
    return effects;
}

} // namespace

CombinedDamageData CombinedDamageData::Combine(const DamageSourceData& sourceData, DamageConfig config) {
    IDamageSource* source = sourceData.damageSource.Get();
    if (source) config = source->BuffModifyDamageConfig(std::move(config));
    const WeaponStats weapon = source ? StatsOfWeapon(*source, config.damageType) : WeaponStats();

    // Designated initialisers must follow the order in which the struct declares its fields. Those
    // left out keep their defaults unless set further down.
    CombinedDamageData hit{
        .damageSource = sourceData.damageSource,
        .damageType = config.damageType,
        .damageScaleType = config.damageScaleType,
        .damage = config.damage,
        .criticalChance = sourceData.criticalChanceBonus + config.criticalChance,
        .criticalDamage = sourceData.criticalDamageBonus,
        .missChance = sourceData.missChance,
        .staggerChance = config.staggerChance,
        .staggerDuration = config.staggerDuration * (1 + sourceData.staggerDurationBonus),
        .slowChance = config.slowChance,
        .canNotEvade = config.canNotEvade,
        .canNotFireStatusEvent = config.canNotFireStatusEvent,
        .attackIndexOfSource = sourceData.attackIndex,
        .attackId = config.attackId,
        .chargeMultBonus = sourceData.chargeMultBonus,
        .slowDuration = config.slowDuration * (1 + sourceData.slowDurationBonus),
        .backDamageBonus = config.backDamageBonus,
        .slowValue = config.slowValue,
        .sourceAttackId = sourceData.sourceAttackId,
        .extendDotDuration = config.extendDamageDotDuration,
    };

    switch (config.damageScaleType) {
    case DamageScaleType::InheritWeaponDamage:
        // Without a source the weapon's damage is 0 and would wipe out the hit, so the attack's
        // own number stands.
        if (!source) break;
        hit.damage *= static_cast<float>(weapon.damage);
        hit.criticalChance += weapon.criticalChance;
        hit.criticalDamage += weapon.criticalDamage;
        hit.damageCommitedBonus = weapon.committedBonus;
        break;
    // These take neither damage nor critical stats from the weapon. The target is not known here,
    // so a share of its hit points cannot be worked out yet; the hit carries the scale type along.
    case DamageScaleType::Raw:
    case DamageScaleType::ScaleByEnemyMaxHp:
    case DamageScaleType::ScaleByEnemyHp: break;
    default: throw std::out_of_range("damageScaleType");
    }

    float bonus = sourceData.damageBonus;
    if (HasFlag(config.damageType, DamageType::Weapon)) bonus += sourceData.weaponDamageBonus;
    // The bonuses are summed before the floor applies, and the final bonus multiplies outside it.
    // With 60 damage, bonuses of -0.7 and -0.5 and a final bonus of 0.5, the factor -0.2 is raised
    // to 0.1 and the result is 1.5 * 60 * 0.1 = 9.
    hit.damage = (1 + sourceData.finalDamageBonus) * hit.damage * std::max(1 + bonus, MinDamageFactor);

    hit.OverrideDamageForce(config.damageForceData);
    // `OverrideDamageForce` leaves this field and the next alone, so they are set here. The
    // setting forbids an escape where the hit permits one, hence the negation.
    hit.damageForce.canPullEscape = !config.damageForceData.preventPullEscape;
    hit.damageForce.addToCurrentDamageForce = config.damageForceData.addToCurrentDamageForce;

    // Passes the bare weapon damage, so the damage bonuses above do not enter the status effects'
    // values.
    if (source) hit.statusEffectDatas = StatusEffectsOf(*source, config, weapon.damage);
    return hit;
}

void CombinedDamageData::UpdateDamageForce(const Vec3& dir, const Vec3& pos, const Vec3& centerPosition) {
    damageForce.hitDirection = dir;
    damageForce.hitPosition = pos;
    damageForce.centerPosition = centerPosition;
}

// Since the vectors are left alone, this can also follow `UpdateDamageForce` without losing where
// the hit happened.
void CombinedDamageData::OverrideDamageForce(const DamageForceData& force) {
    damageForce.type = force.type;
    damageForce.duration = force.duration;
    damageForce.force = force.force;
    damageForce.reverse = force.reverse;
    damageForce.overrideCurrentDamageForce = force.overrideCurrentDamageForce;
}

} // namespace Quorvane2::inline Combat
