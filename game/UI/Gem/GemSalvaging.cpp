/*
 * Gathers gem stacks in a GemCollection and trades them for rune fragments once the player
 * confirms. A click on a cell raises an event with its gem, and the detail panel edits the
 * collection, whose change event redraws the rows, the total and the check marks. The salvage
 * button opens a popup with that total and a callback; confirming runs the callback, which hands
 * the stacks to the profile and empties the collection.
 */
#include "game/UI/Gem/GemSalvaging.h"

#include "engine/Canvas/Text/Label.h"
#include "engine/Reflection/Describe.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/UI/Inventory/ScreenHelpers.h"
#include "game/Utils/EquipmentUtils.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(GemSalvageItemBagUI, GemStackCell) {
    FIELD(gemDataEvent).Required();
    FIELD(gemCollection).Required();
    FIELD(checkedObj);
    METHOD(OnClick);
}

ENGINE_TYPE(GemSalvageBagRowUI, ListCell<GemBagRowData>) {
    FIELD(gemItemBagUI);
}

ENGINE_TYPE(SalvageGemDetailUI, BaseMono) {
    FIELD(gemCollection).Required();
    FIELD(playPersistentData).Required();
    FIELD(gemBagScroll).Required();
    FIELD(itemPerRow);
    FIELD(showPopupEvent).Required();
    FIELD(totalSalvageText).Required();
    METHOD(OnAddGemToCollection);
    METHOD(OnRemoveGemFromCollection);
    METHOD(OnClickSalvage);
}

ENGINE_TYPE(SalvageGemOptionUI, BaseGemOptionUI) {
    FIELD(gemBagUI).Required();
    FIELD(salvageGemDetailUI).Required();
}

ENGINE_TYPE(ConfirmSalvageGemPopup, BasePopup) {
    FIELD(runeFragmentValueTxt).Required();
    METHOD(OnClickConfirm);
}

void GemSalvageItemBagUI::SetChecked() {
    // A cell without a gem is shown unmarked.
    if (checkedObj) checkedObj->SetActive(GetGemData() && gemCollection->Contains(GetGemData()));
}

void GemSalvageItemBagUI::OnClick() {
    if (GetGemData()) gemDataEvent->Raise(GetGemData());
}

void GemSalvageBagRowUI::UpdateContent(const GemBagRowData& row) {
    FillCells(gemItemBagUI, row.data);
}

void SalvageGemDetailUI::Validate(Validation& check) const {
    check.Require(itemPerRow >= 1, "itemPerRow", "must be at least 1");
}

void SalvageGemDetailUI::Show() {
    gemCollection->Clear();
    // Called directly, so that the first drawing does not depend on Clear raising a change.
    SetupUI();
}

void SalvageGemDetailUI::SetupUI() {
    constexpr int MinRows = 5;
    gemBagScroll->UpdateData(MakeRows<GemBagRowData>(gemCollection->List(), itemPerRow, MinRows));
    UpdateRuneFragment();
}

void SalvageGemDetailUI::UpdateRuneFragment() {
    totalSalvageRuneFragment = 0;
    for (const Ref<GemData>& stack : gemCollection->List()) {
        // The whole stack counts: 3 gems of a tier that yields 5 fragments add 15.
        totalSalvageRuneFragment += stack->Stack() * EquipmentUtils::GetGemSalvageFragment(stack->Tier());
    }
    totalSalvageText->SetText(std::to_string(totalSalvageRuneFragment));
}

void SalvageGemDetailUI::OnAddGemToCollection(const Ref<GemData>& gemData) {
    // A stack that is already listed is skipped, since a second entry would count its fragments
    // twice in the total.
    if (gemData && !gemCollection->Contains(gemData)) gemCollection->Add(gemData);
}

void SalvageGemDetailUI::OnClickSalvage() {
    if (gemCollection->Count() == 0) return;
    OpenPopup<ConfirmSalvageGemPopup>(
        *showPopupEvent, SalvageConfirmData{totalSalvageRuneFragment, {this, &SalvageGemDetailUI::OnConfirmSalvage}});
}

void SalvageGemDetailUI::OnConfirmSalvage() {
    // The stacks are read from the collection at this moment, so they must be handed over before
    // Clear empties it.
    playPersistentData->SalvageGem(gemCollection->ToArray(), true, true);
    gemCollection->Clear();
}

void SalvageGemOptionUI::Refresh() {
    gemBagUI->Show();
    salvageGemDetailUI->Show();
}

void ConfirmSalvageGemPopup::BeforeShow(const Any& data) {
    BasePopup::BeforeShow(data);
    const auto* request = data.TryGet<SalvageConfirmData>();
    if (!request) return;
    runeFragmentValueTxt->SetText(std::to_string(request->totalRuneFragment));
    confirmAction = request->confirmAction;
}

void ConfirmSalvageGemPopup::OnClickConfirm() {
    confirmAction();
    Close();
}

} // namespace Quorvane2::inline UI
