#pragma once

#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "framework/Core/BaseMono.h"
#include "game/Items/WeaponData.h"
#include "game/Skills/Weapons/Armor.h"
#include "game/Skills/Weapons/AttachConfig.h"
#include "game/Skills/Weapons/AttachSlots.h"
#include "game/Skills/Weapons/IEquipmentAttachable.h"
#include "game/Skills/Weapons/Weapon.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
}

namespace Quorvane2::inline Data {
class CharacterClassConfig;
class CharacterSkinData;
} // namespace Quorvane2::inline Data

namespace Quorvane2::inline Actors {

/// The hero as the menus show it, made of the same pooled armour and weapons as one that fights.
class PreviewPlayer : public BaseMono, public IEquipmentAttachable {
public:
    void Initialize() override { skinId.clear(); }
    /// The pools may take the weapons back without it, as they do when a mission begins.
    void DoDisable() override { RestoreLayers(); }

    void Set(CharacterClassConfig& heroClass, bool listenChangeSkin);
    /// Empty for the class's current skin.
    void SetId(std::string id) { skinId = std::move(id); }
    void AttachArmor();
    /// Null for the class's default weapon.
    void AttachWeapon(WeaponData* weapon);
    void PlayIdle();
    void OnChangeSkin();

    void ClearWeapon();
    void ClearArmor();
    void Clear();
    void StopShowWeaponRoutine() { showWeaponRoutine.Stop(); }

    WeaponAttachSlot* FindAttachSlot(WeaponAttachSlotType type) const override;
    const std::vector<Ref<WeaponAttachSlot>>& GetAllAttachSlot() const override;
    Transform& GetTransform() const override { return BaseMono::GetTransform(); }

private:
    DESCRIBED(PreviewPlayer);

    CharacterSkinData& ShownSkin() const;
    void RestoreLayers();

    std::string animStart = "locomotion";

    Ref<Animator> animator;
    std::vector<Ref<Weapon>> weapons;
    Ref<Armor> armor;
    RoutineHandle showWeaponRoutine;
    Ref<CharacterClassConfig> characterClassConfig;
    std::string skinId;
    Ref<WeaponData> weaponData;
    std::vector<std::pair<Ref<SceneObject>, int>> formerLayers; ///< Of the weapons' objects, which go back into play.
    mutable std::vector<Ref<WeaponAttachSlot>> attachSlots;
};

} // namespace Quorvane2::inline Actors
