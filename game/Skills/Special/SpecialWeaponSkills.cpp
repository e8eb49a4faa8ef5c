/*
 * Adds class-specific bonuses to the melee and ranged weapon skills. The melee ones let the base
 * set up the damage of a hit, then change the combined data it leaves, under a condition read from
 * the owner. The ranged one remembers whether it has shot, so that a roll cannot cost the player
 * the shot.
 */
#include "game/Skills/Special/SpecialWeaponSkills.h"

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "game/Actor/Player/HeroClasses.h"

namespace Quorvane2::inline Skills {

ENGINE_TYPE(MeleeSpecialWeaponSkill, MeleeSkill) {}
ENGINE_TYPE(RangedSpecialWeaponSkill, RangedSkill) {}
ENGINE_TYPE(TutorialRangedSkill, RangedSkill) {}

ENGINE_TYPE(SwordWeaponSkill, MeleeSpecialWeaponSkill) {
    FIELD(rhythmBonusDamage);
    // Added to the chance, not multiplied: 0.1 turns a chance of 0.25 into 0.35.
    FIELD(rhythmBonusCritChance).Within(0, 1);
    FIELD(rhythmReduceCoolDown);
}

ENGINE_TYPE(AxeWeaponSkill, MeleeSpecialWeaponSkill) {
    FIELD(bleedingEdge);
    FIELD(bleedIncreaseDamageTaken);
    FIELD(bleedHealForSource);
}

ENGINE_TYPE(DaggerWeaponSkill, MeleeSpecialWeaponSkill) {
    FIELD(poisonous);
    FIELD(poisonousDamageBonus);
    FIELD(poisonDeBuffDamage);
}

void SwordWeaponSkill::PrepareSkill() {
    auto* huntress = actor.As<Huntress>();
    _isReduceCoolDown = false;
    // Decided once per use, so all its hits agree even though the time is stamped on the next
    // line. An owner that is not a Huntress gets a plain attack.
    _isBattleRhythmActive = huntress && huntress->CanActiveBattleRhythm();
    if (_isBattleRhythmActive) huntress->SetLastTimeBattleRhythm(Time::Now());
    MeleeSpecialWeaponSkill::PrepareSkill();
}

void SwordWeaponSkill::SetupCombineDamage(int index) {
    MeleeSpecialWeaponSkill::SetupCombineDamage(index);
    const auto* huntress = actor.As<Huntress>();
    if (!huntress || !_isBattleRhythmActive) return;
    _combinedDamageData.damageBonus += rhythmBonusDamage;
    _combinedDamageData.criticalChance += rhythmBonusCritChance;
    // A use may set up damage for several hits, but the artifact cooldown is cut only at the
    // first.
    if (!std::exchange(_isReduceCoolDown, true))
        huntress->PlayerItemBridge()->UpdateArtifactSkillCoolDownPercent(rhythmReduceCoolDown);
}

void AxeWeaponSkill::SetupCombineDamage(int index) {
    MeleeSpecialWeaponSkill::SetupCombineDamage(index);
    // OwnerValue gives 0 without an owner or the stat, which leaves the bonus off.
    if (OwnerValue(bleedingEdge) <= 0) return;
    for (StatusEffectData& effect : _combinedDamageData.statusEffectDatas) {
        // Strengthens only bleeds that the hit already carries; it adds none of its own.
        if (effect.type != StatusEffectType::Bleed) continue;
        effect.dotEffectData.bleedIncreaseDamageTaken += bleedIncreaseDamageTaken;
        effect.dotEffectData.bleedHealForSource += bleedHealForSource;
    }
}

void DaggerWeaponSkill::SetupCombineDamage(int index) {
    MeleeSpecialWeaponSkill::SetupCombineDamage(index);
    if (OwnerValue(poisonous) <= 0) return;
    for (StatusEffectData& effect : _combinedDamageData.statusEffectDatas) {
        if (effect.type != StatusEffectType::Poison) continue;
        // The bonus is a fraction: 0.5 turns a poison value of 10 into 15. The debuff below is a
        // flat addition.
        effect.damageValue *= 1 + poisonousDamageBonus;
        effect.dotEffectData.poisonDeBuffDamage += poisonDeBuffDamage;
    }
}

void RangedSpecialWeaponSkill::PrepareSkill() {
    RangedSkill::PrepareSkill();
    _shoot = false;
}

void RangedSpecialWeaponSkill::OnShoot(int index) {
    RangedSkill::OnShoot(index);
    _shoot = true;
}

void RangedSpecialWeaponSkill::OnRollCancel() {
    // A roll before the clip's shoot event fires at once, and one after it adds no second shot.
    if (!_shoot) OnShoot(0);
}

} // namespace Quorvane2::inline Skills
