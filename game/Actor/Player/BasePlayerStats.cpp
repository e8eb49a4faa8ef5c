/*
 * Works out those stats that combine several sources. The getters read the sheet through Stat,
 * which gives 0 until there is one, and some add what a buff contributes. Nothing is cached, so a
 * change of equipment, buff or hit points counts from the next call.
 */
#include <algorithm>

#include "framework/Utils/CryptoRandom.h"
#include "game/Actor/Player/BasePlayer.h"
#include "game/Items/WeaponData.h"

namespace Quorvane2::inline Actors {

namespace {

constexpr float SteelAmuletReduction = 0.2f;

/// Below this share of its hit points, the hero's resistance to damage over time counts double.
constexpr float DesperateHpRatio = 0.1f;

// The flat bonus is not scaled by the percentage: damage 20, flat bonus 5 and bonus 0.5 give 5 +
// 20 * 1.5 = 35. Without a weapon only the flat bonus remains.
int DamageWith(const WeaponData* weapon, float flatBonus, float bonus) {
    return RoundToInt(flatBonus + static_cast<float>(weapon ? weapon->Damage() : 0) * (1 + bonus));
}

} // namespace

float BasePlayer::RunSpeed() const {
    return IsCinch() ? 0 : SlowFactor() * config->runSpeed * (1 + MoveSpeedBonus());
}

float BasePlayer::MoveSpeedBonus() const {
    return Stat(&Parameters::FinalMovementSpeedBonus) + _mushroomBuff.MovementSpeedBonus() +
           _flameGodBuff.MoveSpeedBonus();
}

int BasePlayer::WeaponDamage() const {
    return DamageWith(GetWeapon(), Stat(&Parameters::MeleeWeaponDamageFlatBonus),
                      Stat(&Parameters::MeleeWeaponDamageBonus));
}

int BasePlayer::OffHandWeaponDamage() const {
    return DamageWith(GetRangeWeapon(), Stat(&Parameters::RangedWeaponDamageFlatBonus),
                      Stat(&Parameters::RangedWeaponDamageBonus));
}

float BasePlayer::MeleeAttackSpeedBonus() const {
    return Stat(&Parameters::MeleeAttackSpeedBonus) + _mushroomBuff.AttackSpeedBonus();
}

bool BasePlayer::IsPenetrateRanged() const {
    // Drawn anew at every call, so two calls for one shot may disagree; ask once and keep the
    // answer.
    return CryptoRandom::Value() < Stat(&Parameters::PenetrateRate);
}

int BasePlayer::ArrowPerBundle() const {
    const WeaponData* bow = GetRangeWeapon();
    return bow ? RoundToInt(static_cast<float>(bow->AmmoPerBundle()) * (1 + Stat(&Parameters::AmmoPerBundle))) : 0;
}

float BasePlayer::CriticalChanceBonus() const {
    // The cap is itself a stat: a chance of 0.9 under a cap of 0.75 gives 0.75.
    return std::min(Stat(&Parameters::CriticalChanceBonus), Stat(&Parameters::CriticalChanceCap));
}

float BasePlayer::WeaponDamageBonus() const {
    return Stat(&Parameters::WeaponDamageBonus) + _strengthPotionBuff.DamageBonus();
}

float BasePlayer::Evade() const {
    return std::min(Stat(&Parameters::Evade), Stat(&Parameters::EvadeCap));
}

float BasePlayer::DamageReduction() const {
    // Only the presence of this stat matters here: whatever its size above 0, the reduction is
    // 0.2.
    const float amulet = Stat(&Parameters::SteelAmuletDurationBonusFlat) > 0 ? SteelAmuletReduction : 0;
    return Stat(&Parameters::DamageReduction) + _defenseBuff.DamageReduce() + amulet + _guardingBuff.DamageReduce();
}

float BasePlayer::DamageDotReduction() const {
    // At exactly a tenth of the hit points the resistance is still single. With 5 of 100 left, 0.3
    // counts as 0.6.
    return Stat(&Parameters::DamageDotReduction) * (HpRatio() < DesperateHpRatio ? 2.0f : 1.0f);
}

} // namespace Quorvane2::inline Actors
