/*
 * Runs a weapon from its figures to its combo and its visible parts. Copying the template makes
 * private copies of its skills; attaching puts the weapon in the holder's hand, chooses the plain
 * or the skin's set of skills and spawns the parts; detaching undoes this. During play OnUseSkill
 * moves nextSkillIndex, which both runtime combos share, and the next-skill getters read it. The
 * visual methods act on the parts spawned while attached.
 */
#include "game/Items/WeaponData.h"

#include <algorithm>

#include "engine/Animation/AnimatorController.h"
#include "engine/Math/Scalars.h"
#include "engine/Reflection/Describe.h"
#include "engine/Scene/Layer.h"
#include "engine/Text/Format.h"
#include "engine/Text/Localization.h"
#include "framework/Utils/CryptoRandom.h"
#include "framework/Utils/Extensions/SceneObjectExtension.h"
#include "game/Actor/Player/BasePlayer.h"
#include "game/Data/CharacterClassConfig.h"
#include "game/Data/CharacterSkinData.h"
#include "game/Helper/SkillHelper.h"
#include "game/Skills/Skill.h"
#include "game/Skills/SkillAnimations.h"
#include "game/Skills/Weapons/Weapon.h"

namespace Quorvane2::inline Items {

ENGINE_TYPE(DpsElement) {
    FIELD(damageMult).AtLeast(0);
    FIELD(hit);
    FIELD(interval).AtLeast(0);
    FIELD(duration).AtLeast(0);
}

ENGINE_TYPE(WeaponData, EquipmentData) {
    FIELD(mainWeaponType);
    FIELD(isRangedWeapon);
    FIELD(animatorOverride);
    FIELD(baseDamage);
    FIELD(ammoPerBundle);
    FIELD(canCombo);
    FIELD(attachConfigs);
    FIELD(infiniteCombo);
    FIELD(normalCombo);
    FIELD(altComboChance);
    FIELD(altCombo);
    FIELD(dpsElements);
    FIELD(coolDown).AtLeast(0);
    FIELD(canHoldAutoAttack);
    FIELD(canAllyAimedBuff);
}

int WeaponData::GetDamage() const {
    const float stat = GetBaseStat();
    // A stat of 0 or less counts as not set and gives way to the weapon's own base value. With a
    // stat of 0, a base of 20 and a multiplier of 1.21 the damage is 24.
    return RoundToInt((stat <= 0 ? baseDamage.baseValue : stat) * BaseStatMult());
}

int WeaponData::GetDps() const {
    const auto damage = static_cast<float>(GetDamage());
    float total = 0;
    float duration = 0;
    for (const DpsElement& element : dpsElements) {
        // At 24 damage, one hit at 1.0 over 0.5 seconds and two hits at 1.5 over 1 second make 24
        // + 72 = 96 in 1.5 seconds, so 64.
        total += element.damageMult * damage * element.hit;
        duration += element.duration;
    }
    // Also covers a weapon with no elements, whose total duration is 0.
    return duration == 0 ? 0 : RoundToInt(total / duration);
}

std::string WeaponData::GetDesc() const {
    return Format(Localization::Translate(desc), GetDamage());
}

std::string WeaponData::GetCoreAttributeValueDesc() const {
    return baseDamage.GetValueFormat(static_cast<float>(GetDps()));
}

void WeaponData::SetupCombo(const WeaponCombo& combo, const WeaponCombo& alternatives) {
    WeaponCombo copies;
    for (const auto& source : combo) {
        // Works on copies, so the state of a fight never reaches the skills of the template or of
        // another weapon.
        Skill& skill = *copies.emplace_back(source->CreateCopy<Skill>());
        skill.Initialize();
        skill.SetupUniqueHit(SpecialIndex());
        skill.Attach(nullptr);
        // The first copy passes its id to itself and to all that follow, so the whole combo counts
        // as one source of attacks.
        skill.SetSourceAttackId(copies.front()->SourceAttackId());
    }
    // The exchange leaves the list empty for the alternatives below; otherwise they would be added
    // behind the main combo.
    runtimeCombo = std::exchange(copies, {});

    for (const auto& source : alternatives) {
        // An empty place is kept as null, because an alternative belongs to the main skill at the
        // same index.
        const Ref<Skill>& skill = copies.emplace_back(source ? source->CreateCopy<Skill>() : nullptr);
        if (!skill) continue;
        skill->Initialize();
        skill->Attach(nullptr);
    }
    runtimeAltCombo = std::move(copies);
    ResetSkillCombo();
}

void WeaponData::OnUseSkill(const Skill& skill) {
    const auto place = std::find(runtimeCombo.begin(), runtimeCombo.end(), &skill);
    // Skills are matched by address, so only this weapon's runtime copies count. In a combo of
    // three, the last one gives 3, which wraps to 0; a skill from outside the main combo also
    // leads to 0.
    SetNextSkillIndex(place == runtimeCombo.end() ? 0 : static_cast<int>(place - runtimeCombo.begin()) + 1);
}

void WeaponData::SetNextSkillIndex(int index) {
    if (runtimeCombo.empty()) return;
    const int count = static_cast<int>(runtimeCombo.size());
    // The second remainder brings negative numbers into range: -1 of 3 becomes 2.
    nextSkillIndex = (index % count + count) % count;

    // Being usable is a roll, so one lap may not be enough; a combo that is never usable ends where it began.
    constexpr int MostLaps = 64;
    for (int tries = MostLaps * count; tries > 0 && !GetNextSkill()->Usable(); --tries) {
        nextSkillIndex = (nextSkillIndex + 1) % count;
    }
}

Skill* WeaponData::GetNextSkill() const {
    return runtimeCombo.empty() ? nullptr : runtimeCombo[nextSkillIndex].Get();
}

Skill* WeaponData::GetNextSkillWithAlternative() const {
    // The list of alternatives may be shorter than the combo, hence the check of its length.
    Skill* alternative = nextSkillIndex < std::ssize(runtimeAltCombo) ? runtimeAltCombo[nextSkillIndex].Get() : nullptr;
    // Each call rolls anew, so two calls in a row can differ; keep the result if it is needed
    // twice.
    if (alternative && CryptoRandom::Value() < altComboChance.ValueIn(OwnerParameters())) return alternative;
    return GetNextSkill();
}

void WeaponData::TurnOnVisual() const {
    if (!visualLock) ShowVisuals(true);
}

void WeaponData::TurnOffVisual() const {
    if (!visualLock) ShowVisuals(false);
}

void WeaponData::TurnOnVisualLock(bool lock) {
    // The argument decides whether TurnOnVisual and TurnOffVisual are ignored from now on; false
    // hands control back to them. The visuals are switched in either case.
    visualLock = lock;
    ShowVisuals(true);
}

void WeaponData::TurnOffVisualLock(bool lock) {
    visualLock = lock;
    ShowVisuals(false);
}

void WeaponData::Validate(Validation& check) const {
    EquipmentData::Validate(check);
    if (!desc.empty()) check.Expect("term", desc, "desc");

    // Once a finite combo is spent, each further press restarts the wait for its reset, so mashing locks the attack.
    const bool isForHeroes = IsUniversalClass() || !CharacterClasses().empty();
    check.Require(infiniteCombo || !isForHeroes, "infiniteCombo", "must be set on a hero's weapon");
    check.Require(std::ranges::all_of(normalCombo, [](const Ref<Skill>& skill) { return bool(skill); }), "normalCombo",
                  "must have no empty place");
    // The states are looked up in the override, so without one there is nothing to compare the
    // skills with.
    if (animatorOverride) RequireComboStates(check);
}

void WeaponData::RequireComboStates(Validation& check) const {
    for (const auto& [combo, field] : {std::pair(&normalCombo, "normalCombo"), std::pair(&altCombo, "altCombo")}) {
        for (std::size_t index = 0; index < combo->size(); ++index) {
            if ((*combo)[index])
                RequireAnimatorStates(*(*combo)[index], *animatorOverride, check, fmt::format("{}/{}", field, index));
        }
    }
}

void WeaponData::OnCopiedFrom(const BaseSO& source) {
    EquipmentData::OnCopiedFrom(source);
    // Gives a fresh copy a usable combo before it has any holder; Install may replace it later.
    SetupCombo(normalCombo, altCombo);
}

void WeaponData::OnAttach() {
    IActor* holder = Owner();
    if (!holder || (GetSlotIndex() != SlotIndex::DefaultWeapon && GetSlotIndex() != SlotIndex::RangeWeapon)) return;
    isRangedWeapon ? holder->SetRangeWeapon(this) : holder->SetWeapon(this);
    if (animatorOverride) holder->OverrideAnimator(*animatorOverride);

    const auto* hero = dynamic_cast<BasePlayer*>(holder);
    const CharacterClassConfig* heroClass = hero ? hero->GetCharacterClassConfig() : nullptr;
    // A skin applies to heroes only, and not to the class's default weapon. The original is
    // compared because the equipped weapon may be a copy.
    const CharacterSkinData* skin =
        heroClass && GetOriginal() != heroClass->DefaultWeapon() ? heroClass->GetCurrenSkin() : nullptr;
    if (skin) {
        Install(*holder, skin->GetAlternativeAttachConfig(attachConfigs), skin->GetWeaponSkill(Id(), normalCombo),
                skin->GetAltWeaponSkill(Id(), altCombo));
    } else {
        Install(*holder, attachConfigs, normalCombo, altCombo);
    }
}

void WeaponData::Install(IActor& holder, const std::vector<AttachConfig>& configs, const WeaponCombo& combo,
                         const WeaponCombo& alternatives) {
    // The skills are rebuilt only when TakeNewOwner says so; otherwise the present copies stay.
    // Attaching comes after, since SetupCombo leaves its new copies attached to nobody.
    if (TakeNewOwner()) SetupCombo(combo, alternatives);
    for (const auto& skill : AllRuntimeSkills()) skill->Attach(&holder);

    spawnedWeapons = SkillHelper::AttachWeapons(*pools, holder, this, configs, false);
    onBodyWeapons = SkillHelper::AttachWeapons(*pools, holder, this, configs, true);
    const int layer = LayerByName("Equipment");
    for (const auto& weapon : onBodyWeapons) SceneObjectExtension::SetLayerRecursive(weapon->GetSceneObject(), layer);
}

void WeaponData::OnDetach() {
    IActor* holder = Owner();
    // A weapon that is in neither hand must not clear the one that took its place.
    if (!holder || (holder->GetWeapon() != this && holder->GetRangeWeapon() != this)) return;
    // Comes first, while the skills are still attached to the holder.
    holder->StopCurrentSkill();
    isRangedWeapon ? holder->SetRangeWeapon(nullptr) : holder->SetWeapon(nullptr);
    for (const auto& skill : AllRuntimeSkills()) skill->Detach();

    // The members are emptied as the parts are handed back, so ShowVisuals can no longer reach
    // them. The flags must match those used in Install.
    SkillHelper::DetachWeapons(*pools, std::exchange(spawnedWeapons, {}), false);
    SkillHelper::DetachWeapons(*pools, std::exchange(onBodyWeapons, {}), true);
}

WeaponCombo WeaponData::AllRuntimeSkills() const {
    WeaponCombo skills = runtimeCombo;
    // Empty alternatives are dropped here, which lets the callers use every entry without a check.
    std::ranges::copy_if(runtimeAltCombo, std::back_inserter(skills),
                         [](const Ref<Skill>& skill) { return bool(skill); });
    return skills;
}

void WeaponData::ShowVisuals(bool shown) const {
    for (const auto* weapons : {&spawnedWeapons, &onBodyWeapons}) {
        for (const auto& weapon : *weapons) {
            if (weapon) shown ? weapon->Show() : weapon->Hide();
        }
    }
}

} // namespace Quorvane2::inline Items
