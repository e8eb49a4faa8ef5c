/*
 * Decides which status effects a hit causes, keeps them running and turns them into damage,
 * slowing and staggering. A hit passes from TakeStatusEffect through the chance roll to
 * HandleStatusEffect, which files each effect under its kind: stagger, cinch and blind hold one
 * effect, while slow, poison, bleed and burn hold lists. UpdateStatus then ticks them all while
 * the actor lives and recomputes the factors derived from them. ClearNegativeStatusEffects empties
 * the effects and resets those factors together.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/Core/Time.h"
#include "framework/Utils/CryptoRandom.h"
#include "game/Actor/Actor.h"
#include "game/Actor/States/CommonStates.h"
#include "game/Combat/TeamConfig.h"
#include "game/Helper/ExplodeHelper.h"
#include "game/Helper/OptionalFx.h"

namespace Quorvane2::inline Actors {

namespace {

constexpr float StunFxHeight = 0.5f;
constexpr float MinStaggerAfterKnockdown = 1;

using EffectValue = float (StatusEffect::*)() const;

float SumOf(const StatusEffects& effects, EffectValue value) {
    float sum = 0;
    for (const Ref<StatusEffect>& effect : effects) sum += (*effect.*value)();
    return sum;
}

// Starts from 0, so an empty list gives 0 and the result is never negative.
float LargestOf(const StatusEffects& effects, EffectValue value) {
    float largest = 0;
    for (const Ref<StatusEffect>& effect : effects) largest = std::max(largest, (*effect.*value)());
    return largest;
}

/// For the kinds of which only one runs at a time.
void KeepLonger(Ref<StatusEffect>& running, StatusEffect& offered) {
    // Compares the full length of the offer with what is left of the running effect. With an
    // interval of 4 and a ratio of 0.25, 1 is left, so an offer of 2 takes over and an offer of 1
    // does not.
    if (!running || offered.TickInterval() > running->TickInterval() * running->RemainTimeRatio()) running = offered;
}

/// For the kinds that run side by side. An effect from a source that has one running only refreshes that.
void RefreshOrAdd(StatusEffects& running, StatusEffect& offered) {
    for (const Ref<StatusEffect>& effect : running) {
        // Two sources therefore run two effects side by side, while a second hit from the same
        // source never adds an entry.
        if (effect->SourceId() != offered.SourceId()) continue;
        if (IsDamageOverTime(offered.Type())) effect->IncreaseStack(offered.Stack());
        // A slow that has yet to tick is whole, and restarting it would spend it at that first tick.
        if (offered.Type() == StatusEffectType::Slow && effect->RemainTick() == effect->TickCount()) return;
        effect->ResetCooldown();
        return;
    }
    running.push_back(offered);
}

} // namespace

bool Actor::IsUnderStatusEffect(StatusEffectType type) const {
    return (HasFlag(type, StatusEffectType::Slow) && IsSlowing()) ||
           (HasFlag(type, StatusEffectType::Stagger) && IsStaggering());
}

int Actor::GetStatusEffectCount(StatusEffectType type) const {
    // Takes exactly one of the two kinds; a combination of both flags equals neither and throws as
    // well.
    if (type != StatusEffectType::Stagger && type != StatusEffectType::Slow) throw std::out_of_range("type");
    return IsUnderStatusEffect(type) ? 1 : 0;
}

float Actor::GetStatusEffectProgress(StatusEffectType type) const {
    switch (type) {
    case StatusEffectType::Stagger: return _stagger ? _stagger->RemainTimeRatio() : 0;
    case StatusEffectType::Slow: return LargestOf(_slow, &StatusEffect::RemainTimeRatio);
    default: throw std::out_of_range("type");
    }
}

StatusEffects Actor::EvaluateStatusEffect(const CombinedDamageData& hit) const {
    // One roll serves all effects of the hit, so their outcomes are linked. A roll of 0.3 lands
    // effects with chances 0.5 and 0.4 but not one with 0.2; whenever an effect lands, those with
    // a higher chance land too.
    const float roll = CryptoRandom::Value();
    StatusEffects effects;
    const auto consider = [&](const StatusEffectData& data) {
        if (roll < data.chance) effects.push_back(StatusEffect::From(data, hit.sourceAttackId, hit.damageSource));
    };

    consider({.type = StatusEffectType::Stagger, .chance = hit.staggerChance, .tickInterval = hit.staggerDuration});
    if (hit.slowValue > 0) {
        consider({.type = StatusEffectType::Slow,
                  .chance = hit.slowChance,
                  .tickInterval = hit.slowDuration,
                  .damageValue = hit.slowValue});
    }
    for (const StatusEffectData& data : hit.statusEffectDatas) consider(data);
    return effects;
}

void Actor::TakeStatusEffect(const CombinedDamageData& combinedDamage) {
    if (!Alive()) return;
    // The times are stamped before the roll, so a hit counts even when none of its effects lands.
    lastTimeGetHit = lastTimeTakeDamage = Time::Now();
    HandleStatusEffect(EvaluateStatusEffect(combinedDamage));
}

void Actor::HandleStatusEffect(const StatusEffects& effects) {
    for (const Ref<StatusEffect>& effect : effects) HandleStatusEffect(*effect);
}

void Actor::HandleStatusEffect(StatusEffect& offered) {
    // This may give null, and what follows works on its result rather than on the offered effect.
    StatusEffect* effect = EvaluateStatusEffect(offered);
    if (!effect || effect->IsExpired() || IgnoreDamage()) return;

    switch (effect->Type()) {
    case StatusEffectType::Slow:
        if (CanBeSlow()) RefreshOrAdd(_slow, *effect);
        break;
    case StatusEffectType::Stagger:
        if (!CanBeStagger()) break;
        StopMovement();
        KeepLonger(_stagger, *effect);
        // The state is entered even if KeepLonger kept the stagger that was already running.
        if (Alive()) ChangeState<StaggerState>();
        lastTimeFreezeOrStaggerOrFear = Time::Now();
        break;
    case StatusEffectType::Cinch:
        if (!CanBeCinch()) break;
        StopMovement();
        KeepLonger(_cinch, *effect);
        break;
    case StatusEffectType::Blind: KeepLonger(_blind, *effect); break;
    case StatusEffectType::Poison: RefreshOrAdd(_poison, *effect); break;
    case StatusEffectType::Bleed: RefreshOrAdd(_bleed, *effect); break;
    case StatusEffectType::Burn: RefreshOrAdd(_burn, *effect); break;
    default: break;
    }
    // Reached by refreshed effects too, so this can be an effect that was merged into a running
    // one instead of being added to a list.
    if (IsDamageOverTime(effect->Type())) lastStatusEffect = effect;
}

void Actor::HandleExtendStatusDotDuration(float duration) {
    if (duration == 0) return;
    for (const StatusEffects* effects : {&_bleed, &_poison, &_burn}) {
        for (const Ref<StatusEffect>& effect : *effects) effect->ExtendDuration(duration);
    }
}

void Actor::TakeStatusEffectDamage(StatusEffectType type, float damage) {
    if (!Alive()) return;
    lastTimeTakeDamage = Time::Now();
    // The two reductions add up and are capped at 1: 0.7 and 0.5 leave a share of 0, not a
    // negative one that would heal.
    const float share = 1 - std::min(1.0f, GetDamageReduction() + DamageDotReduction());

    float amount = 0;
    DamageAmounts shown;
    switch (type) {
    case StatusEffectType::Poison: shown.poison = amount = static_cast<float>(RoundDamage(share * damage)); break;
    case StatusEffectType::Burn: shown.fire = amount = static_cast<float>(RoundDamage(share * damage)); break;
    // For bleed, damage is a fraction of the current hit points: at 200 left, 0.05 with a share of
    // 1 takes 10. The floor of 1 applies even when the share is 0, so bleeding cannot be reduced
    // to nothing.
    case StatusEffectType::Bleed:
        shown.bleed = amount = static_cast<float>(std::max(1, RoundToInt(share * _hp * damage)));
        break;
    case StatusEffectType::None:
    case StatusEffectType::Slow:
    case StatusEffectType::Stagger:
    case StatusEffectType::Cinch:
    case StatusEffectType::Blind: amount = static_cast<float>(RoundToInt(share * damage)); break;
    default: throw std::out_of_range("type");
    }
    // An amount rounded down to 0 shows no text and costs no hit points.
    if (amount < 1) return;

    if (IsDamageOverTime(type)) SpawnDamageText(shown, LockPosition(), -GetTransform().Forward());
    ReduceHp(amount, ActorType::None);
    if (!Alive()) HandleDie({});
}

void Actor::UpdateStatus() {
    if (Alive()) UpdateStatusEffect();
}

void Actor::UpdateStatusEffect() {
    UpdateDamageForce();
    UpdateStagger();
    UpdateSlow();
    UpdateCinch();
    UpdateBleed();
    UpdateBurn();
    UpdatePoison();
    UpdateBlind();
    UpdateAnimatorSpeed();
}

// Returns true only on the tick that ends the effect, which lets the caller react once. The
// reference is emptied before the event, so listeners find the effect already gone.
bool Actor::TickEffect(Ref<StatusEffect>& effect) {
    if (!effect) return false;
    effect->Tick(*this, Time::DeltaTime());
    if (!effect->IsExpired()) return false;
    effect = nullptr;
    onStatusEffectChanged.Invoke();
    return true;
}

void Actor::TickEffects(StatusEffects& effects) {
    if (effects.empty()) return;
    // Runs backwards because erasing shifts the later entries down; these have been ticked
    // already, so none is skipped or ticked twice.
    for (std::size_t index = effects.size(); index-- > 0;) {
        StatusEffect& effect = *effects[index];
        effect.Tick(*this, Time::DeltaTime());
        if (index >= effects.size()) return; // the tick was fatal, and death has cleared the list
        if (effect.IsExpired()) effects.erase(effects.begin() + index);
    }
    // Listeners hear of the whole kind ending, not of each effect that expires while others of its
    // kind remain.
    if (effects.empty()) onStatusEffectChanged.Invoke();
}

void Actor::UpdateStagger() {
    TickEffect(_stagger);
    if (!stunFx) return;
    stunFx->GetTransform().SetPosition(HeadPosition() + Axis::Up * StunFxHeight);
    if (_stagger) {
        PlayWhile(true, stunFx);
    } else if (!stunFx->IsStopped()) {
        stunFx->Stop();
        stunFx->Clear();
    }
}

void Actor::UpdateSlow() {
    TickEffects(_slow);
    // Slows do not add up: 0.3 and 0.5 give a factor of 0.5, not 0.2. Recomputing it on each
    // update brings it back to 1 once the list is empty, and dashConstant lifts the slowdown
    // without ending the slows.
    slowFactor = dashConstant ? 1 : 1 - LargestOf(_slow, &StatusEffect::Value);
    PlayWhile(IsSlowing(), slowFx);
}

void Actor::UpdateCinch() {
    // Counterpart of the StopMovement call made when the cinch was taken.
    if (TickEffect(_cinch)) EnableMovement();
}

void Actor::UpdateBleed() {
    TickEffects(_bleed);
    // Bleeds and burns add up across sources, whereas for poison only the strongest counts.
    bleedIncreaseTakenDamage = SumOf(_bleed, &StatusEffect::BleedIncreaseTakenDamage);
}

void Actor::UpdateBurn() {
    TickEffects(_burn);
    burnIncreaseTakenDamage = SumOf(_burn, &StatusEffect::BurnIncreaseTakenDamage);
}

void Actor::UpdatePoison() {
    TickEffects(_poison);
    poisonDeBuffDamage = LargestOf(_poison, &StatusEffect::PoisonDeBuffDamage);
}

void Actor::UpdateBlind() {
    TickEffect(_blind);
}

void Actor::SpreadBurn() {
    // A copy, so that dropping the burns that cannot spread leaves the actor's own list whole.
    StatusEffects spreading = _burn;
    std::erase_if(spreading, [](const Ref<StatusEffect>& burn) { return !burn->DotEffectData().burnCanSpread; });
    if (spreading.empty()) return;
    for (auto* ally : ExplodeHelper::FindTakers(Position(), StatusEffect::BurnSpreadRange, teamConfig->hitBoxLayer)) {
        ally->TakeBurnSpreadDamage(spreading);
    }
}

void Actor::TakeBurnSpreadDamage(const StatusEffects& burns) {
    if (burns.empty()) return;
    if (IsBurning()) {
        // A taker that already burns gets no further burns, only a fresh run of its own, so
        // repeated spreading through a group does not pile them up.
        for (const Ref<StatusEffect>& burn : _burn) burn->ResetCooldown();
    } else {
        for (const Ref<StatusEffect>& burn : burns) HandleStatusEffect(*burn->Restarted());
    }
}

void Actor::RestoreStaggerAfterKnockdown() {
    if (!Alive() || !_stagger) return;
    // Tops up a stagger that is nearly over. An interval of 3 with 2.5 passed leaves 0.5, so it
    // restarts with an interval of 1; with 1 passed, 2 are left and it simply goes on.
    if (_stagger->TickInterval() - _stagger->CurrentTickTime() < MinStaggerAfterKnockdown) {
        _stagger->SetTickInterval(MinStaggerAfterKnockdown);
        _stagger->ResetCooldown();
    }
    ChangeState<StaggerState>();
}

void Actor::ClearStatusEffects() {
    isIgnoreKnockBack = false;
    ClearNegativeStatusEffects();
}

void Actor::ClearNegativeStatusEffects() {
    for (StatusEffects* effects : {&_slow, &_bleed, &_burn, &_poison}) effects->clear();
    _stagger = _cinch = _blind = nullptr;
    // These are otherwise recomputed only by UpdateStatus, which does nothing for a dead actor, so
    // stale values would outlast the effects.
    slowFactor = 1;
    bleedIncreaseTakenDamage = burnIncreaseTakenDamage = poisonDeBuffDamage = 0;
    onStatusEffectChanged.Invoke();

    for (const auto& fx : {slowFx, stunFx, criticalFx, dashFx, dissolveFx}) ResetFx(fx);
    ResetKnockBack();
}

} // namespace Quorvane2::inline Actors
