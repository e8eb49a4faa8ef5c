/*
 * Runs the equipment screen and the sale of a chosen item. The selection lives in shared
 * variables: OnClickSell reads the chosen item from one of them and sends it through the popup
 * channel, and SellEquipmentPopup takes it out of the show data, prices it and sells it on
 * confirmation. A completed sale and the dismissal of the inventory both reset the selection.
 */
#include "game/UI/Inventory/InventoryPopup.h"

#include "engine/Canvas/Text/Label.h"
#include "engine/Reflection/Describe.h"
#include "game/Data/CurrencyDataSO.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/UI/Inventory/ScreenHelpers.h"
#include "game/Utils/EquipmentUtils.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(InventoryPopup, BasePopup) {
    FIELD(chosenEquipmentData).Required();
    FIELD(needSelectEquipmentDataVariable).Required();
    FIELD(showPopupEvent).Required();
    FIELD(stashEquipmentUI).Required();
    FIELD(stashBtn).Required();
    FIELD(inventoryUI).Required();
    FIELD(stashBtnEvent);
    METHOD(OnClickShowStash);
    METHOD(OnClickSell);
}

ENGINE_TYPE(InventoryButton, BaseMono) {
    FIELD(showPopupEvent).Required();
    FIELD(inventoryClickEvent);
    METHOD(OnClick);
}

ENGINE_TYPE(SellEquipmentPopup, BasePopup) {
    FIELD(playPersistentData).Required();
    FIELD(soulFragmentValue).Required();
    FIELD(equipmentNeedSelectSlot).Required();
    FIELD(chosenEquipmentData).Required();
    FIELD(enchantmentPoints);
    METHOD(OnSellClicked);
}

void InventoryPopup::BeforeShow(const Any& data) {
    BasePopup::BeforeShow(data);
    ClearSelection();
    stashEquipmentUI->GetSceneObject().SetActive(false);
    stashBtn->SetActive(false);
    inventoryUI->Show();
}

void InventoryPopup::AfterDismissed() {
    BasePopup::AfterDismissed();
    ClearSelection();
}

void InventoryPopup::ClearSelection() {
    chosenEquipmentData->SetValue(nullptr);
    needSelectEquipmentDataVariable->SetValue(nullptr);
}

// The state is flipped first and then read again: a hidden stash becomes active and is filled by
// Show, while a visible one is just hidden. The event is raised either way.
void InventoryPopup::OnClickShowStash() {
    SceneObject& stash = stashEquipmentUI->GetSceneObject();
    stash.SetActive(!stash.ActiveSelf());
    if (stash.ActiveSelf()) stashEquipmentUI->Show();
    RaiseIfSet(stashBtnEvent);
}

void InventoryPopup::OnClickSell() {
    if (const Ref<EquipmentData> item = chosenEquipmentData->Value())
        OpenPopup<SellEquipmentPopup>(*showPopupEvent, item);
}

void InventoryButton::OnClick() {
    OpenPopup<InventoryPopup>(*showPopupEvent);
    RaiseIfSet(inventoryClickEvent);
}

void SellEquipmentPopup::BeforeShow(const Any& data) {
    BasePopup::BeforeShow(data);
    // Without an item in the data the previous one stays. SetupUI dereferences it, so the first
    // show must carry an item.
    if (auto* item = data.As<EquipmentData>()) equipmentData = item;
    SetupUI();
}

void SellEquipmentPopup::SetupUI() {
    // The price is stored, so the sale pays the same amount that the label shows.
    soulFragment = EquipmentUtils::GetEquipmentSellValue(equipmentData->Rank(), equipmentData->Level());
    soulFragmentValue->SetText(std::to_string(soulFragment));
}

void SellEquipmentPopup::OnSellClicked() {
    playPersistentData->AddCurrency(CurrencyType::SoulFragment, soulFragment, "recycle", true);
    playPersistentData->AddCurrency(CurrencyType::EnchantmentPoints, enchantmentPoints, "recycle", true);
    // CheckContainItem is an argument here, so it is evaluated before SellItem runs.
    playPersistentData->SellItem(equipmentData.Get(), playPersistentData->CheckContainItem(equipmentData.Get()));
    equipmentNeedSelectSlot->SetValue(nullptr);
    chosenEquipmentData->SetValue(nullptr);
    Close();
}

} // namespace Quorvane2::inline UI
