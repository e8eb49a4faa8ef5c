/*
 * Runs the hero's timed buffs and the effects that show them. Each status update lets Actor do its
 * part first, then refreshes the enchantment effects, then ticks the buffs by the frame's time and
 * gives the healing that some of them carry. The stat getters read the same buff members, so what
 * is set or cleared here also changes speed, damage and reduction.
 */
#include "engine/Core/Time.h"
#include "game/Actor/Player/BasePlayer.h"
#include "game/Helper/OptionalFx.h"

namespace Quorvane2::inline Actors {

void BasePlayer::UpdateStatusEffect() {
    Actor::UpdateStatusEffect();
    UpdateEnchantmentFx();
    UpdateBuff();
}

void BasePlayer::UpdateEnchantmentFx() {
    // Without this, an update on a dead hero could start effects that ClearStatusEffects has put
    // out.
    if (!Alive()) return;
    if (recklessParticle) PlayWhile(parameters->IsAttachParameter("reckless_melee_damage"), recklessParticle);
    if (protectionParticle) PlayWhile(parameters->IsAttachParameter("protection_reduction"), protectionParticle);
}

void BasePlayer::UpdateBuff() {
    const auto countDown = [](TimedBuff& buff, const Ref<ParticleSystem>& fx) {
        buff.Tick(Time::DeltaTime());
        PlayWhile(buff.IsValid(), fx);
    };

    countDown(_mushroomBuff, mushroomBuffFx);
    PlayWhile(_mushroomBuff.IsValid() && IsMoving(), mushroomSpeedBuffFx);
    countDown(_defenseBuff, defenseBuffFx);
    countDown(_appleBuff, appleBuffFx);
    Regenerate(_appleBuff.HealPercentPerSecond());
    countDown(_strengthPotionBuff, strengthPotionBuffFx);
    countDown(_guardingBuff, nullptr);
    countDown(_bloodEchoBuff, bloodEchoBuffFx);
    if (_bloodEchoBuff.IsValid()) {
        const float echoHeal = Stat(&Parameters::BloodEchoHealBonus);
        if (echoHeal > 0) Heal({.amount = MaxHp() * echoHeal * Time::DeltaTime()});
    }
    countDown(_flameGodBuff, flameGodBuffFx);
}

void BasePlayer::Regenerate(float shareOfMaxHpPerSecond) {
    // The share is per second: with 200 maximum hit points and a share of 0.05, a frame of 0.02
    // seconds heals 0.2.
    if (shareOfMaxHpPerSecond > 0) Heal({.amount = Time::DeltaTime() * MaxHp() * shareOfMaxHpPerSecond});
}

void BasePlayer::SetUnyielding(bool unyielding) {
    // This is a switch, not a count: one call with false ends it, however many calls with true
    // came before.
    ActorMovement().FixedAvoidancePriority(unyielding, unyielding ? 0 : config->avoidancePriorityNormal);
}

void BasePlayer::ClearStatusEffects() {
    Actor::ClearStatusEffects();
    _mushroomBuff = {};
    _defenseBuff = {};
    _appleBuff = {};
    _strengthPotionBuff = {};
    _guardingBuff = {};
    _bloodEchoBuff = {};
    _flameGodBuff = {};

    // The buffs' effects are only kept up while the hero lives, so any that is left on would glow over the body.
    for (const auto& fx :
         {luckOfSeaParticle, luckExploreParticle, prospectorParticle, thornsParticle, protectionParticle,
          recklessParticle, leechingFx, mushroomBuffFx, mushroomSpeedBuffFx, defenseBuffFx, appleBuffFx,
          strengthPotionBuffFx, reviveFx, bloodEchoBuffFx, flameGodBuffFx}) {
        ResetFx(fx);
    }
}

} // namespace Quorvane2::inline Actors
