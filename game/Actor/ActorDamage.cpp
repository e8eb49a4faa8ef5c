/*
 * Takes an actor through being hit, healed and killed. A hit passes from TakeDamage() to
 * EvaluateDamage(), which settles the chances and the numbers, and on to ApplyFinalDamage(), which
 * spends HP and then applies status effects and force. Reflected damage takes the shorter path of
 * ApplyTrueDamage(), with no miss, evasion or reduction. HP is written through SetHp() so that
 * listeners hear of it, and a death on any of these paths ends in HandleDie().
 */
#include <algorithm>

#include "engine/Core/Time.h"
#include "framework/DebugUtils/Nestrel.h"
#include "framework/Utils/CryptoRandom.h"
#include "game/Actor/Actor.h"
#include "game/Actor/States/DeadStates.h"
#include "game/Combat/DamageEvents.h"
#include "game/Events/ActorEvent.h"
#include "game/Helper/OptionalFx.h"

namespace Quorvane2::inline Actors {

namespace {

/// Whether something at `attackCenter` is within 60 degrees of straight behind `target`.
bool IsBehind(const Actor& target, const Vec3& attackCenter) {
    return Dot(Normalized(Flat(target.Position() - attackCenter)), target.GetTransform().Forward()) >= 0.5f;
}

} // namespace

// _hp already holds the new value when TriggerHpChanged() runs with the old and the new one.
// Setting the same value again raises nothing. Nothing is clamped here, so a heavy hit can leave
// HP below zero.
void Actor::SetHp(float value) {
    if (value != _hp) TriggerHpChanged(std::exchange(_hp, value), value);
}

DamageSourceData Actor::GetDamageSourceData() {
    return {
        .damageSource = this,
        .criticalChanceBonus = CriticalChanceBonus(),
        .criticalDamageBonus = CriticalDamageBonus(),
        .missChance = MissChance(),
        .damageBonus = DamageBonus(),
        .finalDamageBonus = FinalDamageBonus(),
        .weaponDamageBonus = WeaponDamageBonus(),
        .attackIndex = -1,
        .slowDurationBonus = SlowDurationBonus(),
        .staggerDurationBonus = StaggerDurationBonus(),
        .sourceAttackId = -1,
    };
}

// Damage taken counts against reduction before the cap, and there is no floor: 0.1 reduction with
// 0.3 damage taken gives -0.2, and the hit grows by a fifth.
float Actor::GetDamageReduction() const {
    return std::min(config->maxDamageReduction, DamageReduction() - DamageTaken());
}

HitType Actor::TakeDamage(const CombinedDamageData& combinedDamage) {
    return Alive() && !IgnoreDamage() ? TakeDamageInternal(combinedDamage) : HitType::None;
}

HitType Actor::TakeDamageInternal(CombinedDamageData hit) {
    if (hit.missChance > 0 && CryptoRandom::Value() < hit.missChance) {
        SpawnStatusText("Miss", hit.damageForce.hitPosition);
        return HitType::None;
    }

    // For these two types the damage is a share of HP: 0.1 against 500 max HP becomes 50. Marking
    // it Raw afterwards keeps later code from scaling it a second time.
    const bool scalesByHp = hit.damageScaleType == DamageScaleType::ScaleByEnemyHp;
    if (scalesByHp || hit.damageScaleType == DamageScaleType::ScaleByEnemyMaxHp) {
        hit.damage *= scalesByHp ? _hp : MaxHp();
        hit.damageScaleType = DamageScaleType::Raw;
    }

    if (evaluateDamageEvent) {
        // The hit is moved into the event's data, so it has to be copied back afterwards; this
        // also brings in whatever the listeners changed.
        const Ref<EvaluateDamageData> evaluation = New<EvaluateDamageData>(std::move(hit), *this);
        evaluateDamageEvent->Raise(evaluation);
        hit = evaluation->combinedDamageData;
    }

    const std::optional<FinalDamageData> landed = EvaluateDamage(hit);
    if (!landed) return HitType::None;
    const HitType result = ApplyFinalDamage(*landed);
    if (postApplyDamageEvent) postApplyDamageEvent->Raise({*landed});
    return result;
}

std::optional<FinalDamageData> Actor::EvaluateDamage(const CombinedDamageData& hit) {
    float bonus = hit.damageBonus;
    const bool isCritical = CryptoRandom::Value() < hit.criticalChance && HasFlag(hit.damageType, DamageType::Weapon);
    if (isCritical) {
        if (hit.damageSource) hit.damageSource->OnCriticalDamage();
        bonus += hit.criticalDamage;
    }
    if (hit.backDamageBonus > 0 && IsBehind(*this, hit.damageForce.centerPosition)) bonus += hit.backDamageBonus;

    if (!hit.canNotEvade && CryptoRandom::Value() < Evade()) {
        SpawnStatusText("Evaded!", LockPosition());
        return std::nullopt;
    }

    // Bonuses add up before they multiply. With 100 damage, a bonus of 0.2, a critical worth 0.5,
    // a committed bonus of 0.4 at a quarter HP (0.4 * 0.75 = 0.3) and 0.25 reduction: 100 * 2.0 *
    // 0.75 = 150.
    const float damage =
        hit.damage * (bonus + 1 + hit.damageCommitedBonus * (1 - HpRatio())) * (1 - GetDamageReduction());
    return FinalDamageData{
        .damageSource = hit.damageSource,
        .damageTarget = this,
        .damageType = hit.damageType,
        .damageForce = EvaluateDamageForce(hit.damageForce),
        .instantKill = hit.instantKill,
        .isCriticalHit = isCritical,
        .damage = RoundDamage(damage),
        .statusEffects = EvaluateStatusEffect(hit),
        .fireStatusEffectEvent = !hit.canNotFireStatusEvent,
        .attackIndex = hit.attackIndexOfSource,
        .attackId = hit.attackId,
        .chargeMultBonus = hit.chargeMultBonus,
        .extendDotDuration = hit.extendDotDuration,
    };
}

HitType Actor::ApplyFinalDamage(const FinalDamageData& hit) {
    if (!Alive()) return HitType::None;
    lastTimeGetHit = lastTimeTakeDamage = Time::Now();
    ++getHitCount;

    const CombinedDamageForceData& force = hit.damageForce;
    // An instant kill spends one more than max HP, whatever the damage was. Otherwise the taken
    // bonus comes in after the reduction cap: 150 at 0.1 becomes 165.
    const int amount =
        RoundToInt(hit.instantKill ? MaxHp() + 1 : (1 + FinalDamageTakenBonus()) * static_cast<float>(hit.damage));
    if (hit.instantKill) {
        SpawnStatusText("Instant Kill!", force.hitPosition);
    } else if (amount >= 1) {
        SpawnDamageText({.physic = static_cast<float>(amount), .isCritical = hit.isCriticalHit}, force.hitPosition,
                        force.hitDirection);
    }
    // A hit that rounds to zero costs no HP and is not reported to the attacker, but its effects
    // and force below still apply.
    if (amount >= 1) LoseHpToHit(hit, amount);

    if (Alive()) {
        HandleExtendStatusDotDuration(hit.extendDotDuration);
        HandleStatusEffect(hit.statusEffects);
    }
    // Checked again because a status effect may have killed it just now.
    if (Alive()) HandleDamageForce(hit.damageType, force);
    return config->hitType;
}

void Actor::LoseHpToHit(const FinalDamageData& hit, int amount) {
    // A missile or a burning patch can outlast whoever made it.
    const Ref<IDamageSource>& attacker = hit.damageSource;
    ReduceHp(static_cast<float>(amount), attacker ? attacker->Type() : ActorType::None);
    PlayGetHitFeedback();
    PlayDamagedFx(hit.damageForce.hitPosition, hit.damageForce.hitDirection);

    const bool died = !Alive();
    if (died) HandleDie(hit.damageForce);

    if (!attacker || !attacker->Alive()) return;
    attacker->OnDealDamageToEnemy({
        .damageType = hit.damageType,
        .attackIndex = hit.attackIndex,
        .attackId = hit.attackId,
        .damage = static_cast<float>(amount),
        .chargeMultBonus = hit.chargeMultBonus,
        .canLifeSteal = true,
        .isEnemyDead = died,
        .enemyHpDie = died ? MaxHp() : 0,
    });
    // Only a living actor reflects, and only to a source that can itself take damage.
    if (auto* body = attacker.As<IDamageTaker>(); body && Alive()) ReflectDamage(*body, amount);
}

void Actor::ReduceHp(float value, ActorType) {
    const float oldHpRatio = HpRatio();
    SetHp(_hp - value);
    OnHpReduce(oldHpRatio, HpRatio());
}

void Actor::ReflectDamage(IDamageTaker& attacker, int damage) {
    if (DamageReflection() > 0) DealDamageReflection(attacker, damage);
    if (DamageReflectionByMaxHp() > 0) DealDamageReflectionByMaxHp(attacker);
    if (DamageReflectionAoe() > 0) DealDamageReflectionAoe(damage);
}

// An actor's ApplyTrueDamage() does not call ReflectDamage(), so two reflecting actors do not
// bounce one hit between them for ever.
void Actor::DealDamageReflection(IDamageTaker& attacker, int damage) {
    attacker.ApplyTrueDamage(DamageReflection() * static_cast<float>(damage), Type());
}

void Actor::DealDamageReflectionByMaxHp(IDamageTaker& attacker) {
    attacker.ApplyTrueDamage(DamageReflectionByMaxHp() * MaxHp(), Type());
}

void Actor::ApplyTrueDamage(float damage, ActorType attackerType) {
    if (Alive() && damage > 0 && !IgnoreDamage()) ApplyTrueDamageInternal(damage, attackerType);
}

void Actor::ApplyTrueDamageInternal(float damage, ActorType attackerType) {
    lastTimeTakeDamage = Time::Now();
    const auto amount = static_cast<float>(RoundDamage(damage));
    if (amount <= 0) return;

    SpawnDamageText({.physic = amount}, LockPosition(), -GetTransform().Forward());
    ReduceHp(amount, attackerType);
    if (Alive()) {
        PlayGetHitFeedback();
    } else {
        HandleDie({});
    }
}

float Actor::Heal(const HealData& healData) {
    if ((!Alive() && !healData.revive) || healData.amount <= 0) return 0;
    // Overkill is dropped first, so reviving from -30 with 50 gives 50 HP, not 20.
    if (_hp < 0) SetHp(0);
    if (_hp >= MaxHp()) return 0;

    // Shown and returned in full even where the cap cuts it: 30 on 90 of 100 HP returns 30.
    const float amount = healData.amount * (1 + HealExtra());
    if (healData.isPlaySound) PlayIfSet(feedback->healFeedback);
    HealFx(healData.activeFx);
    if (healData.hpText) SpawnHealText(amount);
    if (healData.reviveText) SpawnStatusText("Revived", LockPosition());
    SetHp(std::min(MaxHp(), _hp + amount));
    return amount;
}

void Actor::StartPeriodicHealing(const HealData& healData, int healCount, float interval) {
    StartRoutine(IEPeriodicHealing(healData, healCount, interval));
}

// healData is a copy because the routine outlives the call that started it. The first heal comes
// at once: 3 heals at an interval of 2 fall at 0, 2 and 4 seconds.
Routine Actor::IEPeriodicHealing(HealData healData, int healCount, float interval) {
    for (int done = 0; done < healCount; ++done) {
        Heal(healData);
        co_await WaitSeconds(interval);
    }
}

void Actor::InstantDead(const CombinedDamageForceData& force) {
    if (Alive()) InstantDeadInternal(force);
}

void Actor::InstantDeadInternal(const CombinedDamageForceData& force) {
    SetHp(0);
    HandleDie(force);
}

// SpreadBurn() and the die event come before ClearStatusEffects(), so they run while the actor
// still has its effects.
void Actor::HandleDie(const CombinedDamageForceData& force) {
    isDying = true;
    SpreadBurn();
    RaiseDieEvent();
    ClearStatusEffects();
    PrepareDead(force);
}

// The exchange sets the flag and returns its old value, so a second death with the flag still set
// logs an error instead of raising the event twice.
void Actor::RaiseDieEvent() {
    if (std::exchange(raisedDieEvent, true)) {
        Nestrel::LogError(GetSceneObject(), "Die event has been raised!", GetSceneObject().Name());
    } else if (dieEvent) {
        dieEvent->Raise({this, PellarinCurrentState::Die});
    }
}

void Actor::ToDeadState(const CombinedDamageForceData& force) {
    ChangeState<DeadState>(force);
}

void Actor::DeadExplode() {
    PlayDeadFx();
    Despawn(Position());
}

void Actor::OnRevive() {
    PlayIfSet(feedback->reviveFeedback);
}

} // namespace Quorvane2::inline Actors
