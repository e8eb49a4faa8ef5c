#pragma once

#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Math/Vectors.h"
#include "game/Combat/DamageConfig.h"
#include "game/Combat/StatusEffect.h"

// One hit passes through three records. The attacker's `DamageSourceData` and the attack's `DamageConfig` are combined
// into the hit as it is delivered, which the target evaluates against its defences into the hit as it lands.
namespace Quorvane2::inline Combat {

class IDamageSource;
class IDamageTaker;

/// To the nearest whole number, except that any damage at all is at least 1.
inline int RoundDamage(float damage) {
    const int rounded = RoundToInt(damage);
    return rounded != 0 ? rounded : CeilToInt(damage);
}

/// The force that a hit carries, and that its target holds while it runs. All zero means none.
struct CombinedDamageForceData {
    DamageForceType type = DamageForceType::None;
    float duration = 0; ///< Seconds left.
    float force = 0;
    bool reverse = false;
    bool canPullEscape = false;
    bool overrideCurrentDamageForce = false;
    bool addToCurrentDamageForce = false;
    Vec3 centerPosition; ///< Where the attack came from, and what a pull draws towards.
    Vec3 hitPosition;    ///< Where texts and effects appear.
    Vec3 hitDirection;   ///< Which way a knock-back pushes.

    bool IsRunning() const { return duration > 0; }
    bool IsRunning(DamageForceType kind) const { return type == kind && IsRunning(); }
};

/// The attacker's bonuses at the moment of the attack.
struct DamageSourceData {
    Ref<IDamageSource> damageSource;
    float criticalChanceBonus = 0;
    float criticalDamageBonus = 0;
    float missChance = 0;
    float damageBonus = 0;
    float finalDamageBonus = 0;
    float weaponDamageBonus = 0;
    int attackIndex = 0;
    float chargeMultBonus = 0;
    float slowDurationBonus = 0;
    float staggerDurationBonus = 0;
    int sourceAttackId = 0; ///< Status effects of one id and type stack, instead of running side by side.
};

/// The hit as the attacker delivers it.
struct CombinedDamageData {
    Ref<IDamageSource> damageSource;
    DamageType damageType = DamageType::None;
    DamageScaleType damageScaleType = DamageScaleType::InheritWeaponDamage;
    CombinedDamageForceData damageForce;
    bool instantKill = false; ///< For listeners of the evaluation event to set.
    float damageBonus = 0;    ///< For them to raise.
    float damage = 0;         ///< Before the target's defences.
    float criticalChance = 0;
    float criticalDamage = 0;
    float missChance = 0;
    float staggerChance = 0;
    float staggerDuration = 0;
    float slowChance = 0;
    bool canNotEvade = false;
    bool canNotFireStatusEvent = false;
    int attackIndexOfSource = 0;
    int attackId = 0;
    float chargeMultBonus = 0;
    float slowDuration = 0;
    float backDamageBonus = 0;
    float damageCommitedBonus = 0; ///< Counts in proportion to the hit points that the target has lost.
    float slowValue = 0;
    int sourceAttackId = 0;
    std::vector<StatusEffectData> statusEffectDatas;
    float extendDotDuration = 0;

    /// Call it once for each attack: the source's buffs may spend a charge on it.
    static CombinedDamageData Combine(const DamageSourceData& sourceData, DamageConfig damageConfig);

    /// Says where the hit happens, which only the caller of `Combine` knows.
    void UpdateDamageForce(const Vec3& dir, const Vec3& pos, const Vec3& centerPosition);

    /// Keeps the force's vectors, `canPullEscape` and `addToCurrentDamageForce`.
    void OverrideDamageForce(const DamageForceData& force);
};

/// The hit as it lands.
struct FinalDamageData {
    Ref<IDamageSource> damageSource;
    Ref<IDamageTaker> damageTarget;
    DamageType damageType = DamageType::None;
    CombinedDamageForceData damageForce;
    bool instantKill = false;
    bool isCriticalHit = false;
    int damage = 0; ///< Before the target's `FinalDamageTakenBonus`.
    StatusEffects statusEffects;
    bool fireStatusEffectEvent = false;
    int attackIndex = 0;
    int attackId = 0;
    float chargeMultBonus = 0;
    float extendDotDuration = 0;
};

} // namespace Quorvane2::inline Combat
