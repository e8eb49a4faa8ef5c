/*
 * Runs a status effect on an actor from its settings to its last tick. `From` turns the settings
 * into a number of ticks, and `Tick` counts them down and deals the damage of each through the
 * actor. The ticks remaining decide when the effect is over, so extending or resetting it means
 * changing that count. Stacks alter the strength of a tick, not the number of ticks.
 */
#include "game/Combat/StatusEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/Math/Scalars.h"
#include "game/Actor/Actor.h"

namespace Quorvane2::inline Combat {

namespace {

// For the three damaging kinds, the interval asked for serves only to count ticks in `TicksOf`;
// the pace is fixed here.
float IntervalOf(StatusEffectType type, float asked) {
    switch (type) {
    case StatusEffectType::Burn: return StatusEffect::BurnMaxInternalTickInterval;
    case StatusEffectType::Bleed: return StatusEffect::BleedMaxInternalTickInterval;
    case StatusEffectType::Poison: return StatusEffect::PoisonMaxInternalTickInterval;
    default: return asked;
    }
}

int TicksOf(const StatusEffectData& data) {
    switch (data.type) {
    case StatusEffectType::Slow: return StatusEffect::TickSlow;
    case StatusEffectType::Stagger: return StatusEffect::TickStagger;
    case StatusEffectType::Cinch: return StatusEffect::TickCinch;
    case StatusEffectType::Blind: return StatusEffect::TickBlind;
    // The added 1 is the tick that comes at once, so a duration of 0 still gives one. A poison of
    // 3 seconds with an interval of 0.5 gets 7 ticks, which at its own pace of 0.3 span 1.8
    // seconds.
    default: return ToInt(std::floor(data.duration / data.tickInterval) + 1.0);
    }
}

} // namespace

// `currentTickTime` starts at a full interval so that the first `Tick` strikes at once. It reads
// the member `tickInterval`, which must therefore stay declared before it.
StatusEffect::StatusEffect(StatusEffectType type, int tick, float interval, float value, int stack,
                           const DOTEffectData& dotEffectData, int sourceId, Ref<IDamageSource> source)
    : type(type),
      damageSource(std::move(source)),
      sourceId(sourceId),
      tickCount(tick),
      stack(stack),
      remainTick(tick),
      tickInterval(IntervalOf(type, interval)),
      currentTickTime(tickInterval),
      dotEffectData(dotEffectData),
      value(value) {}

Ref<StatusEffect> StatusEffect::From(const StatusEffectData& data, int sourceId, Ref<IDamageSource> source) {
    return New<StatusEffect>(data.type, TicksOf(data), data.tickInterval, data.damageValue, data.stackIncrease,
                             data.dotEffectData, sourceId, std::move(source));
}

// Takes the present stack, value and tick count, so earlier stacking and extensions are kept.
Ref<StatusEffect> StatusEffect::Restarted() const {
    return New<StatusEffect>(type, tickCount, tickInterval, value, stack, dotEffectData, sourceId, damageSource);
}

void StatusEffect::IncreaseStack(int bonus) {
    stack = std::min(stack + bonus, StackLimit);
}

void StatusEffect::Tick(Actor& actor, float deltaTime) {
    if (!actor.Alive() || IsExpired()) return;
    currentTickTime += deltaTime;
    // One call deals at most one tick, however long the frame. The tick is spent before its damage
    // is dealt, so whatever the damage sets off already sees the lowered count.
    if (currentTickTime >= tickInterval) {
        --remainTick;
        currentTickTime = 0;
        DealTickDamage(actor);
    }
    UpdateRemainTimeRatio();
}

void StatusEffect::ResetCooldown() {
    remainTick = tickCount - 1;
    UpdateRemainTimeRatio();
}

// At an interval of 0.3, 1 second adds 3 ticks. Both counts move together, so that the share left
// is measured against the new length. A negative duration can take the remaining ticks to 0 or
// below, which ends the effect.
void StatusEffect::ExtendDuration(float duration) {
    if (IsExpired()) return;
    const double ticks = RoundToInt(duration / tickInterval);
    remainTick = ToInt(remainTick + ticks);
    tickCount = ToInt(tickCount + ticks);
}

void StatusEffect::DealTickDamage(Actor& actor) const {
    switch (type) {
    case StatusEffectType::Poison: actor.TakeStatusEffectDamage(type, StackedValue(PoisonMult, PoisonPow)); break;
    case StatusEffectType::Burn: actor.TakeStatusEffectDamage(type, StackedValue(BurnMult, BurnPow)); break;
    case StatusEffectType::Bleed: {
        const float fraction = StackedValue(BleedMult, BleedPow);
        if (damageSource && damageSource->Alive() && BleedHealForSource() > 0) {
            // Reads the hit points before this tick lowers them: a fraction of 0.02 at 500 hit
            // points is 10, of which a heal share of 0.3 returns 3.
            damageSource->Heal({.amount = BleedHealForSource() * fraction * actor.Hp(), .activeFx = true});
        }
        actor.TakeStatusEffectDamage(type, fraction);
        break;
    }
    default: break;
    }
}

float StatusEffect::StackedValue(float mult, float rate) const {
    return value * (1 + mult * (1 - std::exp(-rate * static_cast<float>(stack - 1))));
}

void StatusEffect::UpdateRemainTimeRatio() {
    const float wholeTicks = (static_cast<float>(remainTick) - 1) / static_cast<float>(tickCount);
    remainTimeRatio = wholeTicks + Clamp01(1 - currentTickTime / tickInterval);
}

} // namespace Quorvane2::inline Combat
