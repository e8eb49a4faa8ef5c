/*
 * Carries out the artifacts that strike foes: a pulsing fire, a delayed poison burst and a ring of
 * vines. The lotus and the vines first build a working copy of their damage in PrepareSkill, and
 * IEPerform then combines it with the owner's damage source or hands it to the vines. The fire and
 * the lotus scan an area themselves and can hurt their owner too. The vines are spawned from a
 * pool and act on their own after the skill has stopped.
 */
#include "game/Skills/Artifacts/DamageArtifacts.h"

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "framework/ObjectPooling/Pools.h"
#include "game/Actor/Player/Player.h"
#include "game/Combat/TeamLayers.h"
#include "game/Helper/ExplodeHelper.h"
#include "game/Helper/FxHelper.h"
#include "game/Helper/OptionalFx.h"

namespace Quorvane2::inline Skills {

namespace {

LayerMask FoesOf(const Ref<IActor>& attacker) {
    return TeamLayerMask(attacker.Get(), LayerMaskType::EnemyHitBoxLayer);
}

} // namespace

ENGINE_TYPE(FlameGodSkill, ArtifactSkill) {
    FIELD(particleSystemFx);
    FIELD(levelScale);
    FIELD(damageConfig);
    FIELD(selfDamage);
}

ENGINE_TYPE(PoisonLotusSkill, ArtifactSkill) {
    FIELD(damageConfig);
    FIELD(levelScale);
    FIELD(particleTemplate);
    FIELD(fxOffset);
    FIELD(selfDamage);
    FIELD(specialEffect);
}

ENGINE_TYPE(VineSkill, ArtifactSkill) {
    FIELD(vineTemplate).Required();
    FIELD(vineCount).AtLeast(0);
    FIELD(vineDuration).AtLeast(0);
    FIELD(vineSpeed).AtLeast(0);
    FIELD(damageInterval).AtLeast(0);
    FIELD(damageConfig);
    FIELD(levelScale).Required();
    FIELD(cinchBonusDurationSelector);
    FIELD(cinchDamageBonusSelector);
    FIELD(vinePostDamageSpecialSelector);
}

// The flames

DamageSourceData FlameGodSkill::GetDamageSourceData() const {
    DamageSourceData source = ArtifactSkill::GetDamageSourceData();
    source.damageBonus = (1 + source.damageBonus) * GetDamageBonus();
    return source;
}

Routine FlameGodSkill::IEPerform() {
    constexpr float PulseInterval = 1;
    FxHelper::SpawnFx(*pools, actor->LockPosition(), Axis::Forward, particleSystemFx);
    PlayIfSet(feedback);
    if (auto* hero = LivingOwner<Player>()) hero->BuffFlameGod({{Duration()}});

    const float start = Time::Now();
    // Combined once, so every pulse of a use carries the same damage, while the scan below reads
    // the owner's position afresh and so follows him.
    const CombinedDamageData pulse = CombinedDamageData::Combine(GetDamageSourceData(), damageConfig);
    while (Duration() > Time::Now() - start) {
        ExplodeHelper::Scan(actor->Position(), Radius(), pulse, FoesOf(actor));
        // Looked up at each pulse, since the owner may have died since the last one. The loop then
        // breaks, and StopQuickActionSkill still runs.
        auto* self = LivingOwner<IDamageTaker>();
        if (!self) break;
        if (selfDamage) self->TakeDamage(pulse);
        co_await WaitSeconds(PulseInterval);
    }
    StopQuickActionSkill();
}

// The lotus

void PoisonLotusSkill::PrepareSkill() {
    constexpr int SpecialStacks = 3;
    constexpr float SpecialSlow = 0.6f;
    const bool special = OwnerValue(specialEffect) > 0;
    // Starts again from the configured data at each use; without this the extra stacks would pile
    // up from one use to the next. An effect with a stack increase of 1 gets 4 when special, every
    // time.
    _damageConfig = damageConfig;
    for (StatusEffectData& effect : _damageConfig.statusDamageEffectDatas) {
        if (effect.type != StatusEffectType::Poison) continue;
        effect.damageValue = Value(levelScale);
        if (special) effect.stackIncrease += SpecialStacks;
    }
    if (!special) return;
    _damageConfig.slowChance = _damageConfig.slowDuration = 1;
    _damageConfig.slowValue = SpecialSlow;
}

Routine PoisonLotusSkill::IEPerform() {
    constexpr float BurstDelay = 0.5f;
    // Reach and centre are taken before the delay, so the burst matches the effect shown even if
    // the owner walks away. The damage source is read after the delay.
    const float reach = Radius();
    const Vec3 center = actor->Position();
    PlayIfSet(feedback);
    if (particleTemplate) {
        ParticleSystem& fx = pools->Spawn(particleTemplate);
        fx.GetTransform().SetPosition(center + fxOffset);
        fx.GetTransform().SetLocalScale(particleTemplate->GetTransform().LocalScale() * reach);
        fx.Play();
    }
    co_await WaitSeconds(BurstDelay);

    const CombinedDamageData burst = CombinedDamageData::Combine(GetDamageSourceData(), _damageConfig);
    ExplodeHelper::Scan(center, reach, burst, FoesOf(actor));
    // The burst goes off whether or not the owner still lives; only his own share needs him alive.
    if (auto* self = LivingOwner<IDamageTaker>(); self && selfDamage) self->TakeDamage(burst);
    StopQuickActionSkill();
}

// The vines

void VineSkill::Validate(Validation& check) const {
    ArtifactSkill::Validate(check);
    // Vine::Tick subtracts this in a loop, which would never end at 0.
    check.Require(damageInterval > 0, "damageInterval", "must be above 0");
    // Vine::Tick returns early when no time is left, so a vine set up with 0 would never reach its
    // despawn.
    check.Require(vineDuration > 0, "vineDuration", "must be above 0");
}

void VineSkill::PrepareSkill() {
    ArtifactSkill::PrepareSkill();
    _damageConfig = damageConfig;
    // A base of 10, a scale of 1.1, power 3 and a cinch bonus of 0.5 give 12.1 * 1.5 = 18.15.
    _damageConfig.damage = GetDamage(BaseStat(), Power());
    const float longer = OwnerValue(cinchBonusDurationSelector);
    for (StatusEffectData& effect : _damageConfig.statusDamageEffectDatas) {
        if (longer <= 0 || effect.type != StatusEffectType::Cinch) continue;
        // Duration and tick interval stretch alike, so the effect lasts longer with the same
        // number of ticks: 2 seconds at 0.5 become 3 at 0.75, four either way. The vines receive
        // the stretched duration as `rootedLiveTime`.
        effect.duration *= 1 + longer;
        effect.tickInterval *= 1 + longer;
        _vineDuration = effect.duration;
    }
}

Routine VineSkill::IEPerform() {
    PlayIfSet(feedback);
    const Vec3 forward = actor->ForwardDirection();
    for (int i = 0; i < vineCount; ++i) {
        // Spreads the vines evenly, the first one straight ahead: of 8 vines, number 2 sets out at
        // 90 degrees. With a count of 0 the loop is never entered, so nothing is divided by it.
        const Vec3 direction = AngleAxis(360.0f / vineCount * i, Axis::Up) * forward;
        Vine& vine = pools->Spawn(vineTemplate);
        vine.GetTransform().SetRotation(LookRotation(direction));
        vine.Setup({.sourceData = GetDamageSourceData(),
                    .position = actor->Position(),
                    .direction = direction,
                    .speed = vineSpeed,
                    .damageInterval = damageInterval,
                    .duration = vineDuration,
                    .damageConfig = _damageConfig,
                    .damageLayer = FoesOf(actor),
                    .rootedLiveTime = _vineDuration,
                    .isApplyPostDamage = OwnerValue(vinePostDamageSpecialSelector) > 0});
    }
    co_await NextFrame();
    StopQuickActionSkill();
}

} // namespace Quorvane2::inline Skills
