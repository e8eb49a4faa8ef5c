/*
 * Shows the sockets of a chosen item and moves gems between them and the bag. The base panel
 * spawns one pooled row per socket and leaves the filling of a row to its subclasses. The add
 * panel previews the chosen gem in the first free socket and sets it on a click; the remove panel
 * opens a popup that charges a fee before it detaches the gem. Both paths change the item and the
 * bag first, then save whoever holds the item, then raise an analytics record.
 */
#include "game/UI/Gem/GemSockets.h"

#include "engine/Canvas/Layout/Layout.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "engine/Text/Format.h"
#include "framework/DataType/Dictionary.h"
#include "framework/ObjectPooling/Pools.h"
#include "framework/Utils/Extensions/BehaviourExtension.h"
#include "game/Data/CharacterClassConfig.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/Items/GemGroups.h"
#include "game/Items/ItemTypes.h"
#include "game/UI/Inventory/ScreenHelpers.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(SocketGemOptionUI, BaseGemOptionUI) {
    FIELD(inventoryUI).Required();
    FIELD(gemBagUI).Required();
}

ENGINE_TYPE(AddGemOptionUI, SocketGemOptionUI) {}
ENGINE_TYPE(RemoveGemOptionUI, SocketGemOptionUI) {}

ENGINE_TYPE(GemSlotDetailUI, BaseMono) {
    FIELD(activeField);
    FIELD(icon).Required();
    FIELD(title).Required();
    FIELD(description).Required();
    FIELD(normalColor);
    FIELD(addColor);
    FIELD(removeColor);
    FIELD(confirmBtn).Required();
    FIELD(removeBtn).Required();
    FIELD(runeActionClickEvent);
    METHOD(OnClickAction);
}

ENGINE_TYPE(EquipmentSocketsPanel, EquipmentPanel) {
    FIELD(gemContainer).Required();
    FIELD(gemSlotDetailUITemplate).Required();
    FIELD(playPersistentDataSo).Required();
}

ENGINE_TYPE(EquipmentAddGemDetailUI, EquipmentSocketsPanel) {
    FIELD(gemDataVariable).Required();
    FIELD(analyticEvent).Required();
    METHOD(OnChangeGem);
}

ENGINE_TYPE(EquipmentRemoveGemDetailUI, EquipmentSocketsPanel) {
    FIELD(showPopupEvent).Required();
}

ENGINE_TYPE(ConfirmRemoveGemPopup, BasePopup) {
    FIELD(icon).Required();
    FIELD(title).Required();
    FIELD(description).Required();
    FIELD(removeGemCost);
    FIELD(spendButton).Required();
    FIELD(playPersistentDataSo).Required();
    FIELD(analyticEvent).Required();
}

namespace {

/// Writes the records of whoever holds the item.
void SaveHolderOf(const EquipmentData& item, PlayPersistentDataSO& profile) {
    if (profile.CheckContainItem(&item)) {
        profile.StoreItems();
        profile.Save(true);
    } else {
        CharacterClassConfig& hero = *profile.CurrentCharacterClass();
        hero.StoreItems();
        hero.Save(true);
    }
}

Ref<Dictionary> SocketRecord(const char* name, const GemData& gem, const EquipmentData& item) {
    return Dictionary::Of({{"event_name", name}, {"rune_id", gem.Id()}, {"equipment_id", item.Id()}});
}

} // namespace

void SocketGemOptionUI::Refresh() {
    inventoryUI->Show();
    gemBagUI->Show();
}

void GemSlotDetailUI::SetupUI(const Passive* passive, GemAction gemAction, Delegate<> action) {
    SetAllActive(activeField, passive != nullptr);
    confirmBtn->SetActive(passive && gemAction == GemAction::Add);
    removeBtn->SetActive(passive && gemAction == GemAction::Remove);
    // An empty socket drops the callback of the gem shown before, so a reused row cannot act on
    // it.
    callBackAction = passive ? std::move(action) : Delegate<>();
    // The old icon and texts stay in place here; the fields switched off above are what hides
    // them.
    if (!passive) return;

    icon->SetSprite(passive->Icon().Get());
    title->SetText(passive->Title());
    description->SetText(passive->GetDesc());
    const Color color = gemAction == GemAction::Add      ? addColor
                        : gemAction == GemAction::Remove ? removeColor
                                                         : normalColor;
    title->SetColor(color);
    description->SetColor(color);
}

void GemSlotDetailUI::OnClickAction() {
    // The action can lead back to SetupUI, which assigns callBackAction. Running a copy keeps the
    // delegate alive until the call returns.
    const Delegate<> action = callBackAction; // it sets this row up anew
    action();
    RaiseIfSet(runeActionClickEvent);
}

void EquipmentSocketsPanel::SetupUI() {
    SetupHeading();
    const SlotIndex kind = equipmentData->TargetSlot();
    // Artifacts get no main stat line. For other kinds the value follows the description, so a
    // stat of 12 ends the line with ": 12".
    mainStat->SetText(kind == SlotIndex::Artifacts
                          ? ""
                          : Format(equipmentData->GetDesc() + Format(": {0}", equipmentData->MainStat())));
    // A melee weapon is named by its weapon type, anything else by its slot.
    typeName->SetText(MeleeWeapon() ? NameText(MeleeWeapon()->GetMainWeaponType()) : NameText(kind));
    // Put off so that the rebuild measures the container after the rows below have been spawned
    // and filled.
    BehaviourExtension::Delay(*this, 1, [this] { Layout::RebuildNow(*gemContainer); });

    // Adds only the rows that are lacking: with 1 row and 3 sockets it spawns 2. It never takes
    // rows away, so ClearLines has to run before an item with fewer sockets is set up.
    while (gemSlotDetail.size() < equipmentData->RuntimeGemPassives().size()) {
        gemSlotDetail.emplace_back(GetPools().Spawn(gemSlotDetailUITemplate, gemContainer.Get()));
    }
    OnChange();
}

void EquipmentSocketsPanel::OnChange() {
    for (int socket = 0; socket < std::ssize(gemSlotDetail); ++socket) {
        // Row and socket share an index, and at() requires that there are no more rows than
        // sockets.
        SetupRow(*gemSlotDetail[socket], equipmentData->RuntimeGemPassives().at(socket).Get(), socket);
    }
}

void EquipmentSocketsPanel::DoDisable() {
    EquipmentPanel::DoDisable();
    ClearLines();
}

void EquipmentSocketsPanel::ClearLines() {
    // The exchange empties the member before the rows go back to the pool, so the panel keeps no
    // references to returned rows and a second call finds none.
    for (const Ref<GemSlotDetailUI>& row : std::exchange(gemSlotDetail, {})) GetPools().Despawn(Ref<Component>(row));
}

void EquipmentAddGemDetailUI::SetupUI() {
    EquipmentSocketsPanel::SetupUI();
    // The base setup has just drawn the rows from the item alone, so a gem that was chosen earlier
    // must be previewed again.
    OnChangeGem(gemDataVariable->Value());
}

void EquipmentAddGemDetailUI::OnChangeGem(const Ref<GemData>& gemData) {
    if (!equipmentData || !gemData) return;
    const int socket = equipmentData->GetFirstSlotGemAvailable();
    // A negative index means that no socket is free; the upper bound covers a call made before the
    // rows exist.
    if (socket < 0 || socket >= std::ssize(gemSlotDetail)) return;
    // Only the row changes, not the item. The socket stays free, so choosing another gem
    // overwrites the same preview.
    gemSlotDetail[socket]->SetupUI(&gemData->GemPassive(), GemAction::Add,
                                   {this, &EquipmentAddGemDetailUI::OnClickAddGem});
}

void EquipmentAddGemDetailUI::OnClickAddGem() {
    // This reference keeps the gem usable for the later steps, after it has left the bag and the
    // variable has been cleared.
    const Ref<GemData> gem = gemDataVariable->Value();
    if (!equipmentData || !gem) return;
    playPersistentDataSo->RemoveGem(*gem, 1, true, true);
    equipmentData->AddGemToEquipment(gem->GemPassive());
    SaveHolderOf(*equipmentData, *playPersistentDataSo);
    analyticEvent->Raise(SocketRecord("rune_add", *gem, *equipmentData));
    // With the choice cleared, another call returns at the check above until a new gem is chosen.
    gemDataVariable->SetValue(nullptr);
}

void EquipmentRemoveGemDetailUI::SetupRow(GemSlotDetailUI& row, const Passive* gem, int socket) {
    // The socket is captured by value, so the button of each row keeps its own index.
    row.SetupUI(gem, GemAction::Remove, {this, [this, socket] { OnClickRemoveGem(socket); }});
}

void EquipmentRemoveGemDetailUI::OnClickRemoveGem(int index) {
    if (equipmentData) OpenPopup<ConfirmRemoveGemPopup>(*showPopupEvent, RemoveGemInfo{equipmentData, index});
}

void ConfirmRemoveGemPopup::BeforeShow(const Any& data) {
    BasePopup::BeforeShow(data);
    const auto* info = data.TryGet<RemoveGemInfo>();
    if (!info) return Close();
    // Copied because the request is needed again when the fee has been paid, after this call has
    // ended.
    removeGemInfo = *info;
    SetupUI();
}

const Passive* ConfirmRemoveGemPopup::SocketedGem() const {
    const auto& [item, socket] = removeGemInfo;
    // Item and range are checked before indexing, so callers need to test only the returned
    // pointer.
    if (!item || socket < 0 || socket >= std::ssize(item->RuntimeGemPassives())) return nullptr;
    return item->RuntimeGemPassives()[socket].Get();
}

void ConfirmRemoveGemPopup::SetupUI() {
    const Passive* gem = SocketedGem();
    if (!gem) return Close();
    icon->SetSprite(gem->Icon().Get());
    title->SetText(gem->Title());
    description->SetText(gem->GetDesc());
    spendButton->Set("remove_rune", removeGemCost, {}, {}, {this, &ConfirmRemoveGemPopup::OnRemoveGem});
}

void ConfirmRemoveGemPopup::OnRemoveGem() {
    // Looked up again, because the socket may have changed between the showing of the popup and
    // the payment. A gem found here also proves that the item is set.
    if (SocketedGem()) {
        EquipmentData& item = *removeGemInfo.data;
        const Ref<GemData> gem =
            playPersistentDataSo->GetGemGroupManager().GetGemDataByPassiveId(item.DetachGem(removeGemInfo.slotIndex));
        playPersistentDataSo->ReceiveNewGem(gem->Id(), 1, true);
        SaveHolderOf(item, *playPersistentDataSo);
        analyticEvent->Raise(SocketRecord("rune_remove", *gem, item));
    }
    Close();
}

} // namespace Quorvane2::inline UI
