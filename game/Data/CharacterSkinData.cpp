/*
 * Holds what one costume changes: the armor on the body, attach configs by slot and weapon combos
 * by weapon id. The three lookups share one pattern, where the skin's own row wins and otherwise
 * the caller's default comes back. EquipSkin and UnEquipSkin share _armorOnBody, which ties the
 * attached armor to its later detaching.
 */
#include "game/Data/CharacterSkinData.h"

#include "engine/Reflection/Describe.h"
#include "engine/Scene/SceneObject.h"
#include "game/Helper/SkillHelper.h"
#include "game/Skills/Skill.h"
#include "game/Utils/Tables.h"

namespace Quorvane2::inline Data {

ENGINE_TYPE(CostumeWeaponSkill) {
    FIELD(weaponId);
    FIELD(combo);
}

ENGINE_TYPE(CharacterSkinData, BaseVariable<bool>) {
    FIELD(armorAttachConfig);
    FIELD(previewArmorAttachConfig);
    FIELD(cutsceneArmorAttachConfig);
    FIELD(previewSkinGo);
    FIELD(attachConfigs);
    FIELD(skills);
    FIELD(altSkills);
}

void CharacterSkinData::UnlockSkin() {
    SetValue(true);
    Save(true);
}

// One armor is remembered at a time, so UnEquipSkin belongs before a second EquipSkin; otherwise
// the first armor can no longer be detached from here.
void CharacterSkinData::EquipSkin(IEquipmentAttachable* owner) {
    if (!owner || !armorAttachConfig.armorTemplate) return;
    _armorOnBody = SkillHelper::AttachArmor(*pools, *owner, armorAttachConfig);
}

void CharacterSkinData::UnEquipSkin() {
    // Forgotten at once: the pool may hand the same object to someone else.
    if (const Ref<Armor> armor = std::exchange(_armorOnBody, nullptr)) SkillHelper::DetachArmor(*pools, *armor);
}

std::vector<AttachConfig> CharacterSkinData::GetAlternativeAttachConfig(std::vector<AttachConfig> attaches) const {
    // The list is a copy, so the caller's own stays as it was; order and length are kept.
    for (AttachConfig& config : attaches) {
        if (const AttachConfig* own = FindRow(attachConfigs, config.slot, &AttachConfig::slot)) config = *own;
    }
    return attaches;
}

std::vector<Ref<Skill>> CharacterSkinData::GetWeaponSkill(const std::string& weaponId,
                                                          std::vector<Ref<Skill>> defaultCombo) const {
    const CostumeWeaponSkill* own = FindRow(skills, weaponId, &CostumeWeaponSkill::weaponId);
    // A row that exists wins even with an empty combo, which then replaces the default.
    if (own) return own->combo;
    return defaultCombo;
}

std::vector<Ref<Skill>> CharacterSkinData::GetAltWeaponSkill(const std::string& weaponId,
                                                             std::vector<Ref<Skill>> defaultAltCombo) const {
    const CostumeWeaponSkill* own = FindRow(altSkills, weaponId, &CostumeWeaponSkill::weaponId);
    if (own) return own->combo;
    return defaultAltCombo;
}

} // namespace Quorvane2::inline Data
