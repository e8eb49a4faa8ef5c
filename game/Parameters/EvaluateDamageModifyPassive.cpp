/*
 * Listens to an event that carries a hit's data and edits that hit in place, so whatever reads the
 * same data afterwards sees the change. An event passes a chance roll, then a filter on source,
 * target and owner, and then the single rule picked by `type`. The work hangs on the listen calls
 * alone; attaching and detaching do nothing here.
 */
#include "game/Parameters/EvaluateDamageModifyPassive.h"

#include "engine/Core/Random.h"
#include "engine/Reflection/Describe.h"
#include "engine/Text/Format.h"
#include "game/Actor/Actor.h"

namespace Quorvane2::inline ParameterSystem {

namespace {

// The attack ids that content gives to these weapons' hits.
constexpr int DaggerAttack = 1515;
constexpr int AxeAttack = 1415;
constexpr int AxeFinisher = 1416;

void AddStacksOverTime(const Actor& target, int stacks) {
    // The list holds addresses, so the collections are not copied. Only effects that already exist
    // gain stacks; none is started, and a target without any is left as it was.
    for (const StatusEffects* effects : {&target.Burn(), &target.Bleed(), &target.Poison()}) {
        for (const auto& effect : *effects) effect->IncreaseStack(stacks);
    }
}

} // namespace

ENGINE_ENUM(EvaluateDamageModifyPassive::Type, ApplyDamageByCurrentHpEnemy, ExtendDamageDotDuration,
            AxeBonusDamageWhenBleeding, PainCycle, AxeApplyDamageByCurrentHpEnemy, DaggerRefreshLastStatusEffect,
            WeaponBonusCriticalChanceByHp, NormalAttackInstantKill, PetAttackCinchEnemyBonus);

ENGINE_TYPE(EvaluateDamageModifyPassive, Passive) {
    FIELD(ev).Required();
    FIELD(type).Named("rule");
    FIELD(targetStatusEffectType);
    FIELD(chance).Within(0, 1);
    FIELD(value);
    FIELD(value2);
    FIELD(value3);
    FIELD(damageSourceType);
    FIELD(damageTargetType);
    FIELD(skipCheckOwner);
    FIELD(overrideDesc);
    FIELD(descChanceFormat);
}

std::string EvaluateDamageModifyPassive::GetDesc() const {
    const std::string text = Passive::GetDesc();
    // The chance is formatted first, and the resulting text then fills the description.
    return overrideDesc ? Format(text, Format(descChanceFormat, chance)) : text;
}

void EvaluateDamageModifyPassive::ListenEvents() {
    Passive::ListenEvents();
    ev->AddListener(this);
}

void EvaluateDamageModifyPassive::StopListenEvents() {
    Passive::StopListenEvents();
    ev->RemoveListener(this);
}

void EvaluateDamageModifyPassive::OnEventRaised(const Ref<EvaluateDamageData>& data) {
    // The roll comes before the filter, so hits that do not qualify use up a random number too.
    // With a chance of 0.25, a roll of 0.3 ends here and a roll of 0.25 goes on.
    if (EngineRandom().Value() > chance) return;
    if (Qualifies(data->combinedDamageData, *data->damageTarget)) {
        ApplyRule(data->combinedDamageData, *data->damageTarget);
    }
}

bool EvaluateDamageModifyPassive::Qualifies(const CombinedDamageData& hit, const IDamageTaker& target) const {
    // The null test must come first, because the source's type is read right after it.
    return hit.damageSource && HasFlag(damageSourceType, hit.damageSource->Type()) &&
           HasFlag(damageTargetType, target.Type()) && (skipCheckOwner || hit.damageSource == actor);
}

void EvaluateDamageModifyPassive::ApplyRule(CombinedDamageData& hit, IDamageTaker& target) const {
    const bool byDagger = hit.attackId == DaggerAttack;
    const bool byAxe = hit.attackId == AxeAttack || hit.attackId == AxeFinisher;
    const bool byMeleeWeapon = HasFlag(hit.damageType, DamageType::Melee | DamageType::Weapon);
    const bool onLeader = HasFlag(target.Type(), ActorType::Elite) || HasFlag(target.Type(), ActorType::Boss);

    switch (type) {
    case Type::ApplyDamageByCurrentHpEnemy:
        // `value` is a fraction: with 0.1 and 500 hit points, the hit gains 50 damage.
        if (target.Alive()) hit.damage += value * target.Hp();
        break;
    case Type::ExtendDamageDotDuration:
        if (byDagger && target.Alive()) hit.extendDotDuration += value;
        break;
    case Type::AxeBonusDamageWhenBleeding:
        if (byAxe && target.Alive() && target.IsBleeding()) hit.damageBonus += value;
        break;
    case Type::PainCycle: {
        const int ailments = target.IsBleeding() + target.IsPoisoning() + target.IsBurning();
        // Three ailments count as four. With a `value` of 0.1, two of them give a bonus of 0.2 and
        // all three give 0.4.
        hit.damageBonus += value * static_cast<float>(ailments == 3 ? 4 : ailments);
        break;
    }
    case Type::AxeApplyDamageByCurrentHpEnemy:
        if (hit.attackId == AxeFinisher && target.Alive()) hit.damage += (onLeader ? value2 : value) * target.Hp();
        break;
    case Type::DaggerRefreshLastStatusEffect:
        // The effect lists belong to `Actor`, so for a target of another class the cast gives null
        // and the rule is passed over.
        if (const auto* victim = dynamic_cast<Actor*>(&target); victim && byDagger) {
            AddStacksOverTime(*victim, RoundToInt(value));
        }
        break;
    case Type::WeaponBonusCriticalChanceByHp:
        if (byMeleeWeapon && target.HpRatio() <= value) hit.criticalChance += value2;
        break;
    case Type::NormalAttackInstantKill:
        // The two conditions exclude each other, so this rule either multiplies the damage or sets
        // the instant kill, never both.
        if (byMeleeWeapon && onLeader) hit.damage *= value;
        if (byMeleeWeapon && !onLeader) hit.instantKill = true;
        break;
    case Type::PetAttackCinchEnemyBonus:
        if (target.IsCinch()) hit.damageBonus += value;
        break;
    }
}

} // namespace Quorvane2::inline ParameterSystem
