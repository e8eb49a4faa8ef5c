#pragma once

#include <set>

#include "engine/Core/Signal.h"
#include "game/Actor/ActorType.h"
#include "game/Combat/DamageData.h"
#include "game/Combat/HealData.h"

namespace Engine {
class Transform;
}

namespace Quorvane2::inline Combat {

/// Anything that can be hit.
class IDamageTaker {
public:
    virtual ActorType Type() const = 0;

    /// Whether aiming and searches may pick it.
    virtual bool CanBeTarget() const = 0;
    virtual bool CanBeCinch() const = 0;

    virtual Transform& GetTransform() const = 0;

    /// The point on the body at which shots and texts aim.
    virtual Vec3 LockPosition() const = 0;
    virtual Vec3 Position() const = 0;
    virtual float Radius() const = 0;

    virtual bool Alive() const = 0;
    virtual float Hp() const = 0;
    virtual float HpRatio() const = 0;
    virtual float MaxHp() const = 0;

    virtual bool IsStaggering() const = 0;
    virtual bool IsCinch() const = 0;
    virtual bool IsBurning() const = 0;
    virtual bool IsPoisoning() const = 0;
    virtual bool IsBleeding() const = 0;
    virtual bool Attacking() const = 0;
    virtual bool Initialized() const = 0;
    virtual void SetInitialized(bool value) = 0;

    /// Returns what the hit struck, or `HitType::None` when it did not land.
    virtual HitType TakeDamage(const CombinedDamageData& combinedDamage) = 0;

    /// Takes a hit's status effects without its damage or force.
    virtual void TakeStatusEffect(const CombinedDamageData& combinedDamage) = 0;

    /// These three know slow and stagger only. For any other type the first says no and the others throw.
    virtual bool IsUnderStatusEffect(StatusEffectType type) const = 0;
    virtual int GetStatusEffectCount(StatusEffectType type) const = 0;
    virtual float GetStatusEffectProgress(StatusEffectType type) const = 0;
    virtual void ResetStatusEffectCooldown(StatusEffectType type) = 0;

    /// Catches the burns of a neighbour that has died.
    virtual void TakeBurnSpreadDamage(const StatusEffects& burns) = 0;

    virtual void InstantDead(const CombinedDamageForceData& damageForce) = 0;

    /// Damage that skips every roll and defence.
    virtual void ApplyTrueDamage(float damage, ActorType attackerType) = 0;

    /// Returns the amount with bonuses, even when the maximum cuts it short; 0 when nothing is healed.
    virtual float Heal(const HealData& healData) = 0;

    /// With the old and the new hit points.
    virtual Signal<float, float>& OnHpChanged() = 0;

    /// Raised when a kind of effect ends, or all are cleared.
    virtual Signal<>& OnStatusEffectChanged() = 0;

protected:
    ~IDamageTaker() = default;
};

/// Those that an attack has hit already, or that a search leaves out.
using DamageTakerSet = std::set<Ref<IDamageTaker>>;

} // namespace Quorvane2::inline Combat
