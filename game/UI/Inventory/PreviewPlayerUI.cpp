/*
 * Keeps a live model of the current hero while at least one screen asks for it, and spawns pooled
 * previews of class skins. ShowUI and HideUI count the requests: the first subscribes to the
 * profile and builds the model, and the last takes both down. In between, a class change rebuilds
 * the whole model, while an equipment change goes through CheckSetupUI and touches at most the
 * weapon.
 */
#include "game/UI/Inventory/PreviewPlayerUI.h"

#include "engine/Animation/Sequencer.h"
#include "engine/Reflection/Describe.h"
#include "framework/ObjectPooling/Pools.h"
#include "framework/Utils/Extensions/TransformExtensions.h"
#include "game/Data/CharacterClassConfig.h"
#include "game/Data/CharacterClassManager.h"
#include "game/Data/CharacterSkinData.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/Items/ItemTypes.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(PreviewPlayerUI, BaseMono) {
    FIELD(container).Required();
    FIELD(playPersistentDataSo).Required();
    FIELD(model).Required();
    FIELD(previewField).Required();
    FIELD(winPosition);
    METHOD(ShowUI);
    METHOD(HideUI);
    METHOD(MoveOtherPos);
}

ENGINE_TYPE(PreviewCharacterClassUI, BaseMono) {
    FIELD(container).Required();
}

void PreviewPlayerUI::Initialize() {
    countShowUI = 0;
    container->SetLocalPosition(winPosition);
    previewField->SetActive(false);
    model->Initialize();
}

void PreviewPlayerUI::ShowUI() {
    // With two screens open the count goes from 0 to 2. Closing one leaves 1 and the model stays;
    // closing the other reaches 0 and hides it.
    if (countShowUI == 0) Show();
    ++countShowUI;
}

void PreviewPlayerUI::HideUI() {
    if (countShowUI <= 0) return;
    --countShowUI;
    if (countShowUI == 0) Hide();
}

void PreviewPlayerUI::Show() {
    previewField->SetActive(true);
    // Drops earlier subscriptions, so that a repeated Show does not make each event arrive twice.
    Clear();
    playPersistentDataSo->OnEquipmentChangedEvent.Add(this, &PreviewPlayerUI::CheckSetupUI);
    playPersistentDataSo->GetCharacterClassManager().OnChangeClass.Add(this, &PreviewPlayerUI::SetupModel);
    SetupModel();
}

void PreviewPlayerUI::Hide() {
    previewField->SetActive(false);
    model->Clear();
    Clear();
}

void PreviewPlayerUI::Clear() {
    playPersistentDataSo->OnEquipmentChangedEvent.RemoveAll(this);
    playPersistentDataSo->GetCharacterClassManager().OnChangeClass.RemoveAll(this);
    weaponData = nullptr;
}

WeaponData* PreviewPlayerUI::EquippedWeapon() const {
    return dynamic_cast<WeaponData*>(playPersistentDataSo->GetEquippedEquipment(SlotIndex::DefaultWeapon));
}

void PreviewPlayerUI::SetupModel() {
    model->Clear();
    weaponData = EquippedWeapon();
    model->Set(*playPersistentDataSo->CurrentCharacterClass(), true);
    TransformExtensions::ResetLocal(model->GetTransform(), true);
    model->AttachArmor();
    model->PlayIdle();
    model->AttachWeapon(weaponData.Get());
}

void PreviewPlayerUI::CheckSetupUI() {
    // Equipment changes in other slots end here, because the weapon pointer is still the same.
    if (!model || EquippedWeapon() == weaponData.Get()) return;
    weaponData = EquippedWeapon();
    model->AttachWeapon(weaponData.Get());
}

void PreviewCharacterClassUI::Show(const CharacterClassConfig& characterClassConfig) {
    // Runs before the checks, so a class without a preview leaves nothing on show instead of the
    // previous character.
    Clear();
    const CharacterSkinData* skin = characterClassConfig.GetCurrenSkin();
    if (!skin || !skin->PreviewSkinGo()) return;
    previewCharacter = GetPools().Spawn(*skin->PreviewSkinGo(), container.Get());
    previewCharacter->GetTransform().SetLocalPosition(Vec3(0));
    previewCharacter->GetTransform().SetLocalScale(Vec3(1));
    if (auto* sequencer = previewCharacter->GetComponentInChildren<Sequencer>()) {
        // A pooled object can come back with its sequence part-way through, so it is rewound
        // before it plays.
        sequencer->SetTime(0);
        sequencer->Play();
    }
}

void PreviewCharacterClassUI::Clear() {
    GetPools().Despawn(std::exchange(previewCharacter, nullptr));
}

} // namespace Quorvane2::inline UI
