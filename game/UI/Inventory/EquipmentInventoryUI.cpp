/*
 * Draws items as cells, for the inventory and for the hero's equipment slots, and passes clicks on
 * through shared variables. An EquipmentInventoryUI listens to its item and redraws when that
 * changes; a click makes the item the chosen one. EquippedEquipmentInventoryUI gives such a cell
 * the item of its slot whenever the inventory changes. EquippedEquipmentSelectorUI ends the choice
 * of a slot by equipping the waiting item there.
 */
#include "game/UI/Inventory/EquipmentInventoryUI.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "game/Data/CharacterClassConfig.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/UI/Inventory/ScreenHelpers.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(EquipmentInventoryUI, BaseMono) {
    FIELD(background).Required();
    FIELD(icon).Required();
    FIELD(typeIcon).Required();
    FIELD(power).Required();
    FIELD(itemVisual).Required();
    FIELD(equipmentChosen).Required();
    FIELD(equipmentRarityData).Required();
    FIELD(chosenEquipmentData).Required();
    FIELD(equipmentNeedSelect).Required();
    FIELD(tutVisual).Required();
    FIELD(currentEquippedClickEvent);
    FIELD(glowImage);
    FIELD(canvasGroup);
    FIELD(playPersistentDataSo);
    METHOD(OnChosenEquipment);
    METHOD(OnClick);
}

ENGINE_TYPE(GemInventoryUI, EquipmentInventoryUI) {}

ENGINE_TYPE(EquippedEquipmentInventoryUI, BaseMono) {
    FIELD(slotIndex);
    FIELD(playPersistentData).Required();
    FIELD(equipmentItemUI).Required();
    FIELD(canvasGroup).Required();
}

ENGINE_TYPE(EquippedEquipmentSelectorUI, BaseMono) {
    FIELD(playPersistentData).Required();
    FIELD(equipmentNeedSelectSlot).Required();
    FIELD(slotIndex);
    FIELD(targetClick).Required();
    METHOD(OnClick);
    METHOD(EnableClick);
}

// Gives the cell another item, or none for null. The old item is let go first: otherwise its
// changes would still redraw this cell, and setting the same item twice would add the listener
// twice.
void EquipmentInventoryUI::SetupUI(Ref<EquipmentData> item) {
    if (equipmentData) equipmentData->OnChangedEvent.RemoveAll(this);
    equipmentData = std::move(item);
    if (equipmentData) {
        equipmentData->OnChangedEvent.Add(this, &EquipmentInventoryUI::ChangeUI);
        if (playPersistentDataSo && canvasGroup) canvasGroup->SetAlpha(CanvasAlpha());
    }
    // The choice may have been made before this cell got its item, so the mark is worked out here
    // and not left to the next event.
    OnChosenEquipment(chosenEquipmentData->Value());
    ChangeUI();
}

void EquipmentInventoryUI::DoDisable() {
    if (equipmentData) equipmentData->OnChangedEvent.RemoveAll(this);
}

// True if the current class can use the item. An empty cell gives false before
// playPersistentDataSo is read; with an item, that field must be set.
bool EquipmentInventoryUI::AlphaCondition() const {
    return equipmentData &&
           equipmentData->CheckEquipForClass(playPersistentDataSo->CurrentCharacterClass()->GetCharacterClass());
}

void EquipmentInventoryUI::OnChosenEquipment(const Ref<EquipmentData>& data) {
    // The first test matters for an empty cell: with nothing chosen, two nulls would be equal and
    // mark it.
    equipmentChosen->SetActive(data && data == equipmentData);
}

void EquipmentInventoryUI::ChangeUI() {
    itemVisual->SetActive(static_cast<bool>(equipmentData));
    // An empty cell only hides its visual; the old sprites and texts stay underneath until the
    // next item replaces them.
    if (!equipmentData) return;
    const EquipmentRank rank = equipmentData->Rank();
    icon->SetSprite(equipmentData->Icon().Get());
    if (const auto* look = equipmentRarityData->GetEquipmentDataByRank(rank))
        background->SetSprite(look->background.Get());
    if (const auto* kind = equipmentRarityData->GetEquipmentTypeData(equipmentData->TargetSlot()))
        typeIcon->SetSprite(kind->icon.Get());
    power->SetText(std::to_string(equipmentData->Level()));
    for (const Ref<Image>& glow : glowImage) glow->SetColor(equipmentRarityData->GetGlowColorByRank(rank));
}

void EquipmentInventoryUI::OnClick() {
    // A click on an empty cell or on the item already chosen does nothing, so neither the
    // variables nor the event fire again.
    if (!equipmentData || equipmentData == chosenEquipmentData->Value()) return;
    chosenEquipmentData->SetValue(equipmentData);
    // Choosing another item calls off an artifact that was still waiting for its slot.
    equipmentNeedSelect->SetValue(nullptr);
    tutVisual->SetActive(false);
    RaiseIfSet(currentEquippedClickEvent);
}

void EquippedEquipmentInventoryUI::ListenEvents() {
    playPersistentData->OnInventoryChangedEvent.Add(this, &EquippedEquipmentInventoryUI::OnInventoryChanged);
}

void EquippedEquipmentInventoryUI::StopListenEvents() {
    playPersistentData->OnInventoryChangedEvent.RemoveAll(this);
}

void EquippedEquipmentInventoryUI::OnInventoryChanged() {
    // When the main weapon leaves no room for an off-hand item, the off-hand slot shows the main
    // weapon at half opacity. Every other slot, and a free off hand, shows its own item at full
    // opacity, or an empty cell.
    const bool takenByMain = slotIndex == SlotIndex::RangeWeapon && !playPersistentData->CheckOffHandCanEquip();
    canvasGroup->SetAlpha(takenByMain ? 0.5f : 1);
    equipmentItemUI->SetupUI(
        playPersistentData->GetEquippedEquipment(takenByMain ? SlotIndex::DefaultWeapon : slotIndex));
}

void EquippedEquipmentSelectorUI::OnClick() {
    // The waiting item is dereferenced, so this may only be reached while equipmentNeedSelectSlot
    // holds one. It is cleared afterwards, which ends the selection.
    playPersistentData->EquipEquipment(slotIndex, *equipmentNeedSelectSlot->Value(), true);
    equipmentNeedSelectSlot->SetValue(nullptr);
}

} // namespace Quorvane2::inline UI
