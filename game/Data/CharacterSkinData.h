#pragma once

#include <string>
#include <vector>

#include "engine/Content/AssetRef.h"
#include "framework/Variables/BaseVariable.h"
#include "game/Skills/Weapons/AttachConfig.h"

namespace Engine {
class SceneObject;
}
namespace Quorvane2::inline Skills {
class IEquipmentAttachable;
class Skill;
} // namespace Quorvane2::inline Skills

namespace Quorvane2::inline Data {

/// The combo that a skin gives to one weapon.
struct CostumeWeaponSkill {
    std::string weaponId;
    std::vector<Ref<Skill>> combo;
};

/// A hero's costume: its model, and whatever it changes about weapons. The value says whether it is unlocked.
class CharacterSkinData : public BaseVariable<bool> {
public:
    bool IsUnlocked() const { return Value(); }
    void UnlockSkin();

    void EquipSkin(IEquipmentAttachable* owner);
    void UnEquipSkin();

    /// Each config, or the skin's own for the same slot.
    std::vector<AttachConfig> GetAlternativeAttachConfig(std::vector<AttachConfig> attaches) const;
    std::vector<Ref<Skill>> GetWeaponSkill(const std::string& weaponId, std::vector<Ref<Skill>> defaultCombo) const;
    std::vector<Ref<Skill>> GetAltWeaponSkill(const std::string& weaponId,
                                              std::vector<Ref<Skill>> defaultAltCombo) const;

    const ArmorAttachConfig& GetArmorAttachConfig() const { return armorAttachConfig; }
    const ArmorAttachConfig& PreviewArmorAttachConfig() const { return previewArmorAttachConfig; }
    const AssetRef<SceneObject>& CutsceneArmorAttachConfig() const { return cutsceneArmorAttachConfig; }
    SceneObject* PreviewSkinGo() const { return previewSkinGo.Get(); }

private:
    DESCRIBED(CharacterSkinData);

    ArmorAttachConfig armorAttachConfig;
    ArmorAttachConfig previewArmorAttachConfig;
    AssetRef<SceneObject> cutsceneArmorAttachConfig;
    Ref<SceneObject> previewSkinGo;
    std::vector<AttachConfig> attachConfigs;
    std::vector<CostumeWeaponSkill> skills;
    std::vector<CostumeWeaponSkill> altSkills;
    Ref<Armor> _armorOnBody;
};

} // namespace Quorvane2::inline Data
