/*
 * Settles what the hero's hits give back and what hits do to the hero. OnDealDamageToEnemy sorts a
 * hit by its flags: weapon hits that are not skills may steal life and, on a kill, shorten
 * cooldowns or grant the guarding buff. In the other direction, ReduceHp takes the loss and
 * HandleDamageForce turns a force into a flinch, a fall or a pull. Hero classes change the outcome
 * through virtual methods such as TryLifeSteal and SurviveFatalHit.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "framework/ObjectPooling/Pools.h"
#include "framework/Utils/CryptoRandom.h"
#include "game/Actor/Player/BasePlayer.h"
#include "game/Actor/States/CommonStates.h"
#include "game/Combat/TeamConfig.h"
#include "game/Helper/ExplodeHelper.h"
#include "game/Helper/OptionalFx.h"

namespace Quorvane2::inline Actors {

namespace {

constexpr float GuardingTime = 3;
constexpr float BloodEchoRadius = 2;

/// The hero gets up this much sooner than others, and no force touches it for a while from then on.
constexpr float KnockdownRelief = 0.5f;
constexpr float ForceImmunityTime = 1;

} // namespace

void BasePlayer::OnDealDamageToEnemy(const DealtDamage& dealt) {
    const bool bySkill = HasFlag(dealt.damageType, DamageType::Skill);
    // A hit flagged as both weapon and skill counts as a skill, so it brings no weapon life steal
    // and no weapon kill rewards.
    if (HasFlag(dealt.damageType, DamageType::Weapon) && !bySkill) {
        OnWeaponDealDamage(dealt);
        if (HasFlag(dealt.damageType, DamageType::Melee)) TryLifeStealByDeadEnemy(dealt.enemyHpDie);
        if (dealt.isEnemyDead) OnWeaponKill(dealt.damageType);
    }
    if (bySkill && dealt.attackId == AttackIds::TetheredBlades) {
        HealShareOfMaxHp(Stat(&Parameters::TetheredBladesLifeSteal));
    }
    // Kills of every damage type count here, on top of what a weapon kill has already given above.
    if (dealt.isEnemyDead) HealShareOfMaxHp(Stat(&Parameters::HealPercentHpWhenKilledEnemy));
}

void BasePlayer::OnWeaponDealDamage(const DealtDamage& dealt) {
    if (dealt.canLifeSteal) TryLifeSteal(dealt.damage, dealt.attackId);
}

void BasePlayer::OnWeaponKill(DamageType damageType) {
    const bool isRanged = HasFlag(damageType, DamageType::Ranged);
    // A weapon kill that is neither ranged nor melee shortens no cooldown, but can still earn the
    // guarding buff below.
    if (isRanged || HasFlag(damageType, DamageType::Melee)) TryWeaponRefreshmentHealSkill(isRanged);

    const float guardingChance = Stat(&Parameters::EnchantmentGuarding);
    if (guardingChance > 0 && guardingChance > CryptoRandom::Value()) BuffGuarding({{GuardingTime}});
}

void BasePlayer::TryLifeSteal(float damage, int) {
    StealLife(LifeSteal(), damage);
}

void BasePlayer::StealLife(float share, float damage) {
    // A share of 0.05 heals 5 for 100 damage; for 10 damage it would be 0.5, which is raised to 1.
    if (share > 0) Heal({.amount = std::max(1.0f, share * damage), .activeFx = true, .hpText = true});
}

void BasePlayer::TryLifeStealByDeadEnemy(float enemyHpDie) {
    if (enemyHpDie <= 0 || LifeStealByEnemyHpDie() <= 0) return;
    Heal({.amount = LifeStealByEnemyHpDie() * enemyHpDie, .activeFx = true, .hpText = true});
    PlayIfSet(leechingFx);
}

void BasePlayer::HealShareOfMaxHp(float share) {
    Heal({.amount = MaxHp() * share, .activeFx = true});
}

void BasePlayer::TryWeaponRefreshmentHealSkill(bool isRangeWeapon) {
    if (HealRefreshmentBonus() > 0) skillHeal->UpdateCooldown(std::min(HealRefreshmentBonus(), 1.0f));

    const float percent = Stat(&Parameters::RangedWeaponReduceAllSkillWhenKilledBonus);
    // The refreshment above serves melee and ranged kills alike; from here on only ranged kills
    // count, and they shorten the heal, the roll and the artifact skill by the same percentage.
    if (!isRangeWeapon || percent <= 0) return;
    skillHeal->ReduceCooldownPercent(percent);
    skillRoll->ReduceCooldownPercent(percent);
    if (playerItemBridge) playerItemBridge->UpdateArtifactSkillCoolDownPercent(percent);
}

void BasePlayer::ReduceHp(float value, ActorType) {
    // Taken before SetHp, because OnHpReduce needs the ratio from both sides of the change.
    const float oldHpRatio = HpRatio();
    float hpLeft = Hp() - value;
    // God mode is tested first, so that a class's rescue is neither asked for nor used up. With 5
    // hit points and 8 damage, hpLeft is -3: god mode makes it 1, otherwise SurviveFatalHit
    // decides.
    if (_godMode) {
        hpLeft = std::max(hpLeft, 1.0f);
    } else if (hpLeft <= 0) {
        hpLeft = SurviveFatalHit(hpLeft);
    }
    SetHp(hpLeft);
    OnHpReduce(oldHpRatio, HpRatio());
}

void BasePlayer::DealDamageReflection(IDamageTaker& attacker, int damage) {
    Actor::DealDamageReflection(attacker, damage);
    PlayIfSet(thornsParticle);
}

void BasePlayer::DealDamageReflectionAoe(int damage) {
    if (_bloodEchoBuff.IsValid() && bloodEchoAoeFx) {
        ParticleSystem& fx = pools->Spawn(bloodEchoAoeFx);
        fx.GetTransform().SetPosition(LockPosition());
        fx.Play();
    }
    ExplodeHelper::ScanShockWaveReflect(Position(), BloodEchoRadius, DamageReflectionAoe() * static_cast<float>(damage),
                                        teamConfig->enemyHitBoxLayer, Type());
}

bool BasePlayer::IgnoreDamageForce() const {
    // The time is stamped by OnKnockDownRaising, so a hero that begins to rise at 10.0 ignores
    // forces until 11.0.
    return Actor::IgnoreDamageForce() || Time::Now() - _lastTimeKnockdown < ForceImmunityTime;
}

CombinedDamageForceData BasePlayer::EvaluateDamageForceSecond(CombinedDamageForceData force) {
    force = Actor::EvaluateDamageForceSecond(force);
    // A knockdown of 1.2 seconds becomes 0.7, and one of 0.3 becomes 0 rather than negative.
    if (force.type == DamageForceType::Knockdown) force.duration = std::max(force.duration - KnockdownRelief, 0.0f);
    return force;
}

void BasePlayer::HandleDamageForce(DamageType, CombinedDamageForceData force) {
    force = EvaluateDamageForceSecond(force);
    switch (force.type) {
    case DamageForceType::None: break;
    case DamageForceType::KnockBack:
        damageForce = force;
        // The force is stored either way. Only the flinch is left out when CanGetHitAnim says no,
        // as it does during an attack, which the flinch would otherwise stop and overlay.
        if (CanGetHitAnim()) Flinch(force.hitDirection);
        break;
    case DamageForceType::Knockdown:
        OnBeKnockdownOrPull();
        damageForce = force;
        ToIdleState(); // so that a hero that is down already falls again
        ChangeState<KnockdownState>();
        break;
    case DamageForceType::Pull:
        OnBeKnockdownOrPull();
        // Unlike a knockdown, a pull changes no state here; it is only handed on through
        // damageForce.
        damageForce = force;
        break;
    default: throw std::out_of_range("type");
    }
}

void BasePlayer::Flinch(const Vec3& hitDirection) {
    // The direction is turned into the hero's own space, since the reaction depends on the side
    // that was hit relative to where the hero faces. Height is dropped.
    const Vec3 push = GetTransform().InverseTransformDirection(hitDirection);
    StopMovement();
    UpdateHitAnimDirection(Normalized(Vec2(push.x, push.z)));
    if (Animator* animator = GetAnimator()) animator->Play(ActorAnims::HitReact, ActorAnims::HeroReactionLayer);
}

void BasePlayer::OnKnockDownRaising() {
    Actor::OnKnockDownRaising();
    _lastTimeKnockdown = Time::Now();
}

void BasePlayer::OnDead() {
    Actor::OnDead();
    PlayDeadFeedback();
    TurnOffWeapon();
}

void BasePlayer::OnRevive() {
    Actor::OnRevive();
    PlayIfSet(reviveFx);
}

} // namespace Quorvane2::inline Actors
