#pragma once

#include <vector>

#include "engine/Core/Ref.h"
#include "game/Combat/DamageConfig.h"

namespace Quorvane2::inline Actors {
class Actor;
}

namespace Quorvane2::inline Combat {

class IDamageSource;

/// A status effect that runs on an actor. Its first tick comes at once, so N ticks last N - 1 intervals.
class StatusEffect final : public Object {
public:
    /// Slow, stagger, cinch and blind have one tick at each end of their duration.
    static constexpr int TickSlow = 2;
    static constexpr int TickStagger = 2;
    static constexpr int TickCinch = 2;
    static constexpr int TickBlind = 2;

    static constexpr float BurnSpreadRange = 2;
    static constexpr int StackLimit = 20;

    /// Stacks raise a tick towards 1 + `Mult` times its value, at the rate `Pow`.
    static constexpr float PoisonMult = 1.1f;
    static constexpr float PoisonPow = 0.15f;
    static constexpr float PoisonMaxInternalTickInterval = 0.3f;
    static constexpr float BurnMult = 1.685f;
    static constexpr float BurnPow = 0.1f;
    static constexpr float BurnMaxInternalTickInterval = 0.5f;
    static constexpr float BleedMult = 1;
    static constexpr float BleedPow = 0.2f;
    static constexpr float BleedMaxInternalTickInterval = 1;

    /// Poison, bleed and burn tick at their own interval, whatever `interval` says.
    StatusEffect(StatusEffectType type, int tick, float interval, float value, int stack,
                 const DOTEffectData& dotEffectData, int sourceId, Ref<IDamageSource> source);

    /// The effect that `data` describes.
    static Ref<StatusEffect> From(const StatusEffectData& data, int sourceId, Ref<IDamageSource> source);

    /// The same effect, from its start.
    Ref<StatusEffect> Restarted() const;

    StatusEffectType Type() const { return type; }
    const Ref<IDamageSource>& DamageSource() const { return damageSource; }
    int SourceId() const { return sourceId; }
    const DOTEffectData& DotEffectData() const { return dotEffectData; }
    float BleedIncreaseTakenDamage() const { return dotEffectData.bleedIncreaseDamageTaken; }
    float BurnIncreaseTakenDamage() const { return dotEffectData.burnIncreaseDamageTaken; }
    float PoisonDeBuffDamage() const { return dotEffectData.poisonDeBuffDamage; }
    float BleedHealForSource() const { return dotEffectData.bleedHealForSource; }

    /// Damage a tick (poison, burn), the fraction of remaining hit points a tick (bleed), or of speed taken (slow).
    float Value() const { return value; }
    void SetValue(float newValue) { value = newValue; }

    int Stack() const { return stack; }
    void IncreaseStack(int bonus);

    int TickCount() const { return tickCount; }
    int RemainTick() const { return remainTick; }
    bool IsExpired() const { return remainTick <= 0; }
    float TickInterval() const { return tickInterval; }
    void SetTickInterval(float seconds) { tickInterval = seconds; }

    /// Seconds since the last tick.
    float CurrentTickTime() const { return currentTickTime; }

    /// The share of the effect that is left, for display.
    float RemainTimeRatio() const { return remainTimeRatio; }

    void Tick(Actor& actor, float deltaTime);

    /// Back to its full length less the first tick. The time to the next tick stays as it is.
    void ResetCooldown();

    /// Adds as many whole ticks as come nearest to `duration`, which may be negative.
    void ExtendDuration(float duration);

private:
    void DealTickDamage(Actor& actor) const;
    float StackedValue(float mult, float rate) const;
    void UpdateRemainTimeRatio();

    StatusEffectType type;
    Ref<IDamageSource> damageSource;
    int sourceId;
    int tickCount;
    int stack;
    int remainTick;
    float tickInterval;
    float currentTickTime;
    float remainTimeRatio = 1;
    DOTEffectData dotEffectData;
    float value;
};

using StatusEffects = std::vector<Ref<StatusEffect>>;

} // namespace Quorvane2::inline Combat
