/*
 * Shows the chosen item in full and carries out the tap on its equip button. SetupUI fills the
 * shared details and the penalty colours, then calls OnChange for what depends on the item's
 * current state: button text, sockets and whether it can be worn. OnEquipClicked takes the item
 * off, puts it on, or looks for an artifact slot, and then clears the choice. An artifact that
 * finds no free slot is left in equipmentNeedSelectSlot until the player picks one.
 */
#include "game/UI/Inventory/EquipmentInventoryDetailUI.h"

#include "engine/Canvas/Layout/Layout.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Reflection/Describe.h"
#include "engine/Text/Localization.h"
#include "framework/Feedbacks/Feedback.h"
#include "framework/Utils/Extensions/BehaviourExtension.h"
#include "game/Data/CharacterClassConfig.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/Items/ArtifactData.h"
#include "game/Parameters/Passive.h"
#include "game/UI/Gem/GemPopup.h"
#include "game/UI/Inventory/ScreenHelpers.h"
#include "game/UI/Messages/NotificationPopup.h"
#include "game/UI/NotificationPopupData.h"

#include <algorithm>

namespace Quorvane2::inline UI {

ENGINE_TYPE(EquipmentInventoryDetailUI, EquipmentDetailPanel) {
    FIELD(playPersistentData).Required();
    FIELD(totalContent).Required();
    FIELD(levelTxt).Required();
    FIELD(equipmentNeedSelectSlot).Required();
    FIELD(chosenEquipmentData).Required();
    FIELD(equipText).Required();
    FIELD(showPopupEvent).Required();
    FIELD(equipEquipmentFeedback);
    FIELD(equipBtn).Required();
    FIELD(offHandDisableDesc).Required();
    FIELD(equipClickEvent);
    FIELD(tapRuneSlotEvent);
    FIELD(titleCharacter).Required();
    FIELD(penaltyDownObj).Required();
    FIELD(penaltyColor);
    FIELD(normalColor);
    FIELD(toolTip).Required();
    METHOD(OnEquipClicked);
    METHOD(OnShowGemPopup);
}

void EquipmentInventoryDetailUI::SetupUI() {
    SetupDetails();
    CheckPenalty();
    // The layouts are rebuilt after a delay, not in the middle of the set-up. totalContent comes
    // last, so that it is measured once both lists of lines have their new sizes.
    BehaviourExtension::Delay(*this, 1, [this] {
        for (const auto& content : {statContent, subStatContent, totalContent}) Layout::RebuildNow(*content);
    });
    OnChange();
}

void EquipmentInventoryDetailUI::OnChange() {
    equipText->SetText(Localization::Translate(equipmentData->IsEquipped() ? "UnEquip" : "Equip"));
    const Passives& gems = equipmentData->RuntimeGemPassives();
    // For an artifact the loop ends before its first pass and leaves the sockets alone. Otherwise
    // each widget shows only if the item has that socket: with three widgets and two gem entries,
    // the third is hidden.
    for (std::size_t socket = 0; socket < gemSlotUIs.size() && !IsArtifact(); ++socket) {
        gemSlotUIs[socket]->GetSceneObject().SetActive(socket < gems.size());
        if (socket < gems.size()) gemSlotUIs[socket]->SetupUI(gems[socket].Get());
    }
    CheckCanEquip();
}

void EquipmentInventoryDetailUI::CheckCanEquip() {
    const bool suitsClass =
        equipmentData->CheckEquipForClass(playPersistentData->CurrentCharacterClass()->GetCharacterClass());
    // Only an off-hand item can be held back by what the main hand carries; for any other slot
    // this stays false.
    const bool handsFull =
        equipmentData->TargetSlot() == SlotIndex::RangeWeapon && !playPersistentData->CheckOffHandCanEquip();
    titleCharacter->SetupUI(equipmentData->GetClassDescription(), suitsClass);
    offHandDisableDesc->SetActive(handsFull);
    // Both conditions count, while the two hints above each show their own reason for the missing
    // button.
    equipBtn->SetActive(suitsClass && !handsFull);
}

void EquipmentInventoryDetailUI::CheckPenalty() {
    // Artifacts never show a penalty. The colour is set in both cases, since the labels may still
    // have that of the item before.
    const bool penalised = !IsArtifact() && equipmentData->GetPenalty() > 0;
    penaltyDownObj->SetActive(penalised);
    toolTip->SetActive(penalised);
    for (const auto& label : {mainStatValueTxt, mainStat, powerTxt, levelTxt})
        label->SetColor(penalised ? penaltyColor : normalColor);
}

void EquipmentInventoryDetailUI::OnEquipClicked() {
    EquipmentData& item = *equipmentData;
    if (item.IsEquipped()) {
        UnEquip(item);
    } else if (IsArtifact()) {
        EquipArtifact(item);
    } else {
        Equip(item.TargetSlot(), item);
    }
    RaiseIfSet(equipClickEvent);
    // Comes last and in every case. An artifact that still waits for a slot is not lost by it, as
    // equipmentNeedSelectSlot holds it separately.
    chosenEquipmentData->SetValue(nullptr);
}

void EquipmentInventoryDetailUI::UnEquip(EquipmentData& item) {
    // Taking an item off needs one free place in the inventory; without it the item stays on and a
    // popup says why.
    if (!playPersistentData->CheckInventoryFull(1)) return playPersistentData->UnEquipEquipment(&item, true);
    const NotificationPopupData message{.title = Localization::Translate("FullInventoryTitle"),
                                        .description = Localization::Translate("FullInventoryDesc")};
    showPopupEvent->Raise({ClassName::Of<NotificationPopup>(), true, ShowAction::PauseCurrent, message});
}

void EquipmentInventoryDetailUI::Equip(SlotIndex slot, EquipmentData& item) {
    if (equipEquipmentFeedback) equipEquipmentFeedback->Play();
    playPersistentData->EquipEquipment(slot, item, true);
}

// Picks one of the three artifact slots, and must only be called for an artifact, as the cast
// below throws for other items. Reaching the limit on equal artifacts goes before a free slot, and
// a free slot before asking the player.
void EquipmentInventoryDetailUI::EquipArtifact(EquipmentData& item) {
    std::vector<SlotIndex> vacant;
    std::vector<SlotIndex> twins;
    for (const SlotIndex slot : {SlotIndex::Artifacts1, SlotIndex::Artifacts2, SlotIndex::Artifacts3}) {
        const EquipmentData* worn = playPersistentData->GetEquippedEquipment(slot);
        if (!worn) vacant.push_back(slot);
        // Compared by id, so a different copy of the same artifact counts as a twin.
        if (worn && worn->Id() == item.Id()) twins.push_back(slot);
    }

    const int limit = dynamic_cast<ArtifactData&>(item).EquippedLimit();
    // A limit of -1 means none. With a limit of 2 and twins in Artifacts1 and Artifacts3, the new
    // one replaces that in Artifacts1 even if Artifacts2 is vacant. A limit of 0 gets here without
    // twins, and the fallback slot keeps front() off an empty list.
    if (limit != -1 && std::ssize(twins) >= limit) {
        playPersistentData->EquipEquipment(twins.empty() ? SlotIndex::Artifacts3 : twins.front(), item, true);
    } else if (vacant.empty()) {
        // Nothing is equipped yet: EquippedEquipmentSelectorUI does that when the player clicks a
        // slot.
        equipmentNeedSelectSlot->SetValue(item);
    } else {
        Equip(vacant.front(), item);
    }
}

void EquipmentInventoryDetailUI::OnShowGemPopup() {
    const Ref<EquipmentData> item = chosenEquipmentData->Value();
    if (!item) return;
    // Compared by address, since another item with the same id is not this one. An item neither
    // worn nor in the inventory opens no popup.
    const bool worn = std::ranges::any_of(playPersistentData->CurrentCharacterClass()->Items(),
                                          [&](const auto& each) { return each.Get() == item.Get(); });
    if (!worn && !playPersistentData->CheckContainItem(item.Get())) return;
    RaiseIfSet(tapRuneSlotEvent);
    OpenPopup<GemPopup>(*showPopupEvent);
}

} // namespace Quorvane2::inline UI
