/*
 * Carries out the artifacts that buff, heal or drop pickups. Their IEPerform routines turn the
 * item's power and the owner's parameters into buffs for the hero or its pets, healing pulses or a
 * drop. The simple ones finish through ArtifactSkill::IEPerform, while the totem and the crown
 * stay in use across frames and call StopQuickActionSkill themselves. The crown also depends on
 * PrepareSkill running first, since that fills the status effect which IEPerform hands on.
 */
#include "game/Skills/Artifacts/BuffArtifacts.h"

#include "engine/Reflection/Describe.h"
#include "framework/Utils/CryptoRandom.h"
#include "framework/Utils/SimpleMath.h"
#include "game/Actor/Pets/Pet.h"
#include "game/Actor/Player/HeroClasses.h"
#include "game/Collection/DamageTakerCollection.h"
#include "game/Helper/OptionalFx.h"

namespace Quorvane2::inline Skills {

ENGINE_ENUM(EffectBuffType, MushroomBuff, DefenseBuff, Totem, BloodEchoBuff);

ENGINE_TYPE(ArtifactSkill, QuickActionSkill) {}

ENGINE_TYPE(ArtifactBuffSkill, ArtifactSkill) {
    FIELD(effectBuffType);
    FIELD(durationMult).Required();
}

ENGINE_TYPE(ArtifactRitualDaggerBuffSkill, ArtifactSkill) {
    FIELD(durationMult);
    FIELD(damageConfig);
    FIELD(coolDownSpecialParam);
    FIELD(ritualCoolDownBonusParam);
    FIELD(ritualDaggerData).Required();
    FIELD(baseDotDamage).AtLeast(0);
    FIELD(damageDotMult).AtLeast(0);
}

ENGINE_TYPE(ArtifactSpawnItemSkill, ArtifactSkill) {
    FIELD(dropConfig).Required();
    FIELD(rewardConfig);
    FIELD(minDrop).AtLeast(0);
    FIELD(maxDrop).AtLeast(0);
}

ENGINE_TYPE(ArtifactTotemSkill, ArtifactSkill) {
    FIELD(effect).Required();
    FIELD(effectDuration).AtLeast(0);
    FIELD(effectInterval).AtLeast(0);
    FIELD(multHp).AtLeast(0);
}

ENGINE_TYPE(CrownFlameBuffSkill, ArtifactSkill) {
    FIELD(buffCount).AtLeast(0);
    FIELD(statusEffectType);
    FIELD(statusInterval).AtLeast(0);
    FIELD(levelScale).Required();
    FIELD(crownFlameCooldownBonus);
    FIELD(crownFlameDamageBonus);
}

ENGINE_TYPE(TomeBloomBuffSkill, ArtifactSkill) {
    FIELD(damageBonus);
    FIELD(damageReduction);
    FIELD(attackSpeed);
    FIELD(healRate);
    FIELD(levelScale);
    FIELD(allyBuffCount).AtLeast(0);
    FIELD(buffAllSelector);
}

Routine ArtifactBuffSkill::IEPerform() {
    if (auto* hero = LivingOwner<Player>()) {
        const TimedBuff buff{GetDurationEffect()};
        switch (effectBuffType) {
        case EffectBuffType::MushroomBuff: hero->BuffMushroom({buff}); break;
        case EffectBuffType::DefenseBuff: hero->BuffDefense({buff}); break;
        case EffectBuffType::BloodEchoBuff: hero->BuffBloodEcho({buff}); break;
        case EffectBuffType::Totem: break;
        }
    }
    return ArtifactSkill::IEPerform();
}

Routine ArtifactRitualDaggerBuffSkill::IEPerform() {
    if (auto* flayer = LivingOwner<Flayer>()) {
        // A copy, so that the scaled tick damage never reaches the configured data. With the
        // default numbers and power 3, a burn or poison gets 2 * 1.05 * 1.05 = 2.205; other
        // effects keep their own value.
        DamageConfig wound = damageConfig;
        for (StatusEffectData& effect : wound.statusDamageEffectDatas) {
            if (effect.type == StatusEffectType::Burn || effect.type == StatusEffectType::Poison)
                effect.damageValue = GetDamageDot();
        }
        flayer->TakeDamage(CombinedDamageData::Combine(GetDamageSourceData(), wound));
        flayer->BuffRitualDagger({{GetDurationEffect()}});
        // The dagger's own item is excepted, so it cannot hasten itself.
        if (const float share = OwnerValue(coolDownSpecialParam); share > 0)
            flayer->PlayerItemBridge()->UpdateArtifactSkillCoolDownPercentExceptId(share, ritualDaggerData->Id());
    }
    return ArtifactSkill::IEPerform();
}

Routine ArtifactSpawnItemSkill::IEPerform() {
    // The `+ 1` lets `maxDrop` itself be drawn: the defaults give 5 to 10 pickups.
    dropConfig->Drop({rewardConfig}, actor->Position(), CryptoRandom::Range(minDrop, maxDrop + 1), DropSource::Normal);
    return ArtifactSkill::IEPerform();
}

// The totem

void ArtifactTotemSkill::Validate(Validation& check) const {
    ArtifactSkill::Validate(check);
    // IEPerform subtracts this from the time left, so at 0 its healing loop would never end.
    check.Require(effectInterval > 0, "effectInterval", "must be above 0");
}

Routine ArtifactTotemSkill::IEPerform() {
    const Vec3 center = actor->Position();
    _fxObj = pools->Spawn(effect);
    _fxObj->GetTransform().SetPosition(center);
    _fxObj->StartFx();
    co_await WaitSeconds(effect->StartDuration());

    // DoStop despawns this object, so it is checked again after a wait; the timings are read from
    // the template instead.
    if (_fxObj) _fxObj->LoopFx();
    const HealData heal{.amount = GetHpEffect(), .hpText = true};
    for (float left = effectDuration; left > 0; left -= effectInterval) {
        HealAround(center, heal);
        co_await WaitSeconds(effectInterval);
    }

    if (_fxObj) _fxObj->EndFx();
    co_await WaitSeconds(effect->EndDuration());
    StopQuickActionSkill();
}

void ArtifactTotemSkill::HealAround(const Vec3& center, const HealData& heal) const {
    for (const Ref<IDamageTaker>& ally : actor->AllyCollection().ToArray()) {
        if (ally && ally->Alive() && SimpleMath::InRange(ally->Position(), center, Range())) ally->Heal(heal);
    }
}

// The crown

void CrownFlameBuffSkill::Validate(Validation& check) const {
    ArtifactSkill::Validate(check);
    check.Require(buffCount > 0, "buffCount", "must be above 0");
    check.Require(statusInterval > 0, "statusInterval", "must be above 0");
}

void CrownFlameBuffSkill::OnAttach() {
    ArtifactSkill::OnAttach();
    // Clamped at 0, so a negative parameter cannot lower the bonus.
    cooldownBonus += std::max(OwnerValue(crownFlameCooldownBonus), 0.0f);
}

// Reads duration, damage and the owner's bonus once per use; IEPerform passes on this snapshot,
// not the later stats.
void CrownFlameBuffSkill::PrepareSkill() {
    _isCompleted = false;
    _statusEffectData = {.type = statusEffectType,
                         .chance = 1,
                         .duration = Duration(),
                         .tickInterval = statusInterval,
                         .damageValue = GetDamageBonus(),
                         .dotEffectData = {.burnIncreaseDamageTaken = OwnerValue(crownFlameDamageBonus)}};
}

Routine CrownFlameBuffSkill::IEPerform() {
    // A charge of an earlier use may have run out during the attack delay.
    _isCompleted = false;
    PlayIfSet(feedback);
    if (auto* huntress = actor.As<Huntress>()) {
        // The skill passes itself along because only its OnCustomEvent ends the wait below. An
        // owner that is no Huntress skips the wait, and the skill stops at once.
        huntress->BuffCrownFlame({buffCount, _statusEffectData, this});
        while (!_isCompleted) co_await NextFrame();
    }
    StopQuickActionSkill();
}

void CrownFlameBuffSkill::OnCustomEvent(int index) {
    ArtifactSkill::OnCustomEvent(index);
    _isCompleted = true;
}

// The tome

bool TomeBloomBuffSkill::IsBuffAll() const {
    const Parameters* sheet = actor ? actor->GetParameters() : nullptr;
    // The parameter is rounded before the test, so 0.4 counts as off and 1 as on. Without an actor
    // or a sheet the answer is false.
    return sheet && RoundToInt(sheet->TomeOfBloomCountBonus->Value()) > 0;
}

// With the selector at 0.5 all four bonuses come at half strength, so the default damage bonus of
// 0.25 becomes 0.125. Otherwise one index from 0 to 3 is drawn, and the other three bonuses are 0.
// This selector decides how many bonuses a pet gets; IsBuffAll decides how many pets get them.
TomeBloomBuff TomeBloomBuffSkill::GetBuffData() const {
    const float all = OwnerValue(buffAllSelector);
    const int drawn = all > 0 ? -1 : CryptoRandom::Range(0, 4);
    const auto share = [&](int bonus) { return all > 0 ? all : bonus == drawn ? 1.0f : 0.0f; };
    return {{Value(levelScale)},
            damageBonus * share(0),
            damageReduction * share(1),
            attackSpeed * share(2),
            healRate * share(3)};
}

bool TomeBloomBuffSkill::Bless(IDamageTaker* ally) const {
    auto* pet = dynamic_cast<Pet*>(ally);
    // The cast also yields null for a null ally, so a search that found nobody may be passed
    // straight in.
    if (!pet || !pet->Alive()) return false;
    pet->BuffTomeBloom(GetBuffData());
    return true;
}

Routine TomeBloomBuffSkill::IEPerform() {
    constexpr float AnyDistance = 999;
    auto* self = actor.As<IDamageTaker>();
    if (self && IsBuffAll()) {
        for (const Ref<IDamageTaker>& ally : actor->AllyCollection().ToArray()) Bless(ally.Get());
    } else if (self) {
        // Starts with the owner, who would otherwise be the nearest to himself. Blessed pets join
        // the set, so with a count of 2 the second attempt goes on to the next nearest.
        DamageTakerSet passedOver{self};
        for (int attempt = 0; attempt < allyBuffCount; ++attempt) {
            IDamageTaker* ally = actor->AllyCollection().GetNearest(actor->Position(), AnyDistance, &passedOver);
            if (Bless(ally)) passedOver.insert(ally);
        }
    }
    return ArtifactSkill::IEPerform();
}

} // namespace Quorvane2::inline Skills
