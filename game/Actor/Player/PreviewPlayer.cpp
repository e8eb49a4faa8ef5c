/*
 * Dresses a hero for display with pooled armour and weapons that follow a class, its skin and a
 * chosen weapon. The calls build on each other: the class is set first, then the armour attached,
 * then the idle clip played, which finds the animator inside the armour, and only then the weapon
 * attached, which may replace that animator's controller. Clearing gives the pooled parts back and
 * ends the subscription to skin changes.
 */
#include "game/Actor/Player/PreviewPlayer.h"

#include "engine/Animation/Animator.h"
#include "engine/Reflection/Describe.h"
#include "engine/Scene/Layer.h"
#include "framework/DataStorage/Format/Nrbf.h"
#include "game/Data/CharacterClassConfig.h"
#include "game/Data/CharacterSkinData.h"
#include "game/Helper/SkillHelper.h"

namespace Quorvane2::inline Actors {

ENGINE_TYPE(PreviewPlayer, BaseMono) {
    FIELD(animStart);
}

void PreviewPlayer::Set(CharacterClassConfig& heroClass, bool listenChangeSkin) {
    // Leaving the former class first keeps a repeated call from subscribing twice. The skin is
    // overwritten here as well, so a particular skin has to be chosen after this call.
    if (characterClassConfig) characterClassConfig->OnChangeSkin.RemoveAll(this);
    characterClassConfig = heroClass;
    skinId = heroClass.GetCurrenSkin()->Id();
    if (listenChangeSkin) heroClass.OnChangeSkin.Add(this, &PreviewPlayer::OnChangeSkin);
}

CharacterSkinData& PreviewPlayer::ShownSkin() const {
    return *Ref<CharacterSkinData>(skinId.empty() ? characterClassConfig->GetCurrenSkin()
                                                  : characterClassConfig->GetSkinById(skinId));
}

void PreviewPlayer::AttachArmor() {
    ClearArmor();
    armor = SkillHelper::AttachArmor(GetPools(), *this, ShownSkin().PreviewArmorAttachConfig());
    // Slots are looked up after the armour is attached, so that those it brings are bound too.
    for (const Ref<WeaponAttachSlot>& slot : GetAllAttachSlot()) slot->BindToPivotBelow(GetTransform());
}

void PreviewPlayer::PlayIdle() {
    animator = armor->GetComponentInChildren<Animator>();
    animator->Play(animStart);
}

void PreviewPlayer::AttachWeapon(WeaponData* weapon) {
    weaponData = weapon ? weapon : characterClassConfig->DefaultWeapon();
    if (weaponData->AnimatorOverride()) animator->SetController(weaponData->AnimatorOverride());
    ClearWeapon();

    std::vector<AttachConfig> attaches = weaponData->AttachConfigs();
    // Only weapons other than the class's default take the skin's alternative attach points.
    if (weaponData.Get() != characterClassConfig->DefaultWeapon())
        attaches = ShownSkin().GetAlternativeAttachConfig(attaches);
    weapons = SkillHelper::AttachWeapons(GetPools(), *this, weaponData.Get(), attaches, false);
    for (const Ref<Weapon>& held : weapons) {
        for (const Transform* part : held->GetComponentsInChildren<Transform>()) {
            SceneObject& object = part->GetSceneObject();
            // The layer is noted for each part, children included, because parts of one weapon may
            // sit on different layers.
            formerLayers.emplace_back(object, object.Layer());
            object.SetLayer(LayerByName("Preview"));
        }
    }
}

void PreviewPlayer::OnChangeSkin() {
    skinId = characterClassConfig->GetCurrenSkin()->Id();
    AttachArmor();
    PlayIdle();
    // The weapon is attached again because the armour and its animator are new. If none was chosen
    // yet, this falls to the default one.
    AttachWeapon(weaponData.Get());
}

void PreviewPlayer::ClearWeapon() {
    StopShowWeaponRoutine();
    // Must come before the weapons go back to the pools, or their next user would get them on the
    // preview layer.
    RestoreLayers();
    SkillHelper::DetachWeapons(GetPools(), weapons, false);
    weapons.clear();
}

void PreviewPlayer::RestoreLayers() {
    for (const auto& [object, layer] : formerLayers) {
        if (object) object->SetLayer(layer);
    }
    // Emptying the list makes a second call harmless, as when disabling follows clearing.
    formerLayers.clear();
}

void PreviewPlayer::ClearArmor() {
    if (armor) SkillHelper::DetachArmor(GetPools(), *armor);
    armor = nullptr;
}

void PreviewPlayer::Clear() {
    ClearWeapon();
    ClearArmor();
    if (characterClassConfig) characterClassConfig->OnChangeSkin.RemoveAll(this);
    characterClassConfig = nullptr;
    skinId.clear();
}

const std::vector<Ref<WeaponAttachSlot>>& PreviewPlayer::GetAllAttachSlot() const {
    const auto found = GetComponentsInChildren<WeaponAttachSlot>(Inactive::Include);
    // Every call refills the same list, so a reference returned earlier changes with it, also
    // through a search for a single slot.
    attachSlots.assign(found.begin(), found.end());
    return attachSlots;
}

WeaponAttachSlot* PreviewPlayer::FindAttachSlot(WeaponAttachSlotType type) const {
    for (const Ref<WeaponAttachSlot>& slot : GetAllAttachSlot()) {
        if (slot->SlotType() == type) return slot.Get();
    }
    return nullptr;
}

} // namespace Quorvane2::inline Actors
