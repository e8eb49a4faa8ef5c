/*
 * Turns the profile's items into filtered, sorted and padded rows for a scrolling list. A change
 * of the inventory or of the tab calls the derived SetupUI, which picks the items and passes them
 * to ShowItems; that writes the counter, filters by curTab, sorts and hands over to ShowRows.
 * SortTutorial goes to ShowRows directly, without the counter, the tab filter or the usual order.
 * The stash grid follows the same path and also updates its two action buttons.
 */
#include "game/UI/Inventory/InventoryUI.h"

#include "engine/Canvas/Text/Label.h"
#include "engine/Reflection/Describe.h"
#include "engine/Text/Format.h"
#include "engine/Text/Localization.h"
#include "game/Data/CharacterClass.h"
#include "game/Data/CharacterClassConfig.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/Items/EquipmentData.h"
#include "game/UI/Inventory/ScreenHelpers.h"

#include <algorithm>
#include <string_view>
#include <tuple>

namespace Quorvane2::inline UI {

ENGINE_TYPE(InventoryOptionUI, BaseMono) {
    FIELD(slotTarget);
    FIELD(active).Required();
    FIELD(icon).Required();
}

ENGINE_TYPE(EquipmentGrid, BaseMono) {
    FIELD(playPersistentData).Required();
    FIELD(inventoryScroll).Required();
    FIELD(itemPerRow);
    FIELD(inventoryOptionUI);
    FIELD(formatEquipmentSlot);
    FIELD(equipmentSlotTxt).Required();
    METHOD(OnChangeTabAll);
    METHOD(OnChangeTabMeleeWeapon);
    METHOD(OnChangeTabRangedWeapon);
    METHOD(OnChangeTabArmor);
    METHOD(OnChangeTabArtifact);
}

ENGINE_TYPE(InventoryUI, EquipmentGrid) {
    FIELD(isIncludeEquippedItem);
}

ENGINE_TYPE(StashEquipmentUI, EquipmentGrid) {
    FIELD(chosenEquipmentData).Required();
    FIELD(stashBtn).Required();
    FIELD(inventoryBtn).Required();
    METHOD(SetupStashBtn);
    METHOD(OnClickStash);
    METHOD(OnClickUnStash);
}

namespace {

constexpr int MinEquipmentRows = 10;

// Items that are not equipment fail the cast and are dropped. The order of the input is kept, and
// the stable sorts below preserve it for equal items.
EquipmentList EquipmentOf(const ItemList& items, SlotIndex kind) {
    EquipmentList found;
    for (const auto& item : items) {
        auto* equipment = dynamic_cast<EquipmentData*>(item.Get());
        if (equipment && (kind == SlotIndex::None || equipment->TargetSlot() == kind)) found.emplace_back(equipment);
    }
    return found;
}

} // namespace

void InventoryOptionUI::Toggle(SlotIndex target) {
    active->SetActive(target == slotTarget);
    icon->SetLocalScale(Vec3(target == slotTarget ? 1 : 0.7f));
}

void EquipmentGrid::ListenEvents() {
    playPersistentData->OnInventoryChangedEvent.Add(this, &EquipmentGrid::SetupUI);
}

void EquipmentGrid::StopListenEvents() {
    playPersistentData->OnInventoryChangedEvent.RemoveAll(this);
}

void EquipmentGrid::Validate(Validation& check) const {
    check.Require(itemPerRow >= 1, "itemPerRow", "must be at least 1");
}

void EquipmentGrid::OnChangeTab(SlotIndex slotIndex) {
    // A tap on the current tab costs no redraw. The Show methods use SelectTab and SetupUI
    // instead, since the tab may already be `None` and the rows still need drawing.
    if (slotIndex == curTab) return;
    SelectTab(slotIndex);
    SetupUI();
}

void EquipmentGrid::SelectTab(SlotIndex slotIndex) {
    curTab = slotIndex;
    for (const Ref<InventoryOptionUI>& option : inventoryOptionUI) option->Toggle(curTab);
}

// The counter takes usedSlots as given, so it does not shrink when a tab hides items. With the
// default text, 12 used of 50 reads "Inventory (12/50)".
void EquipmentGrid::ShowItems(const ItemList& items, int usedSlots) {
    const std::string format = Localization::TryTranslate(formatEquipmentSlot).value_or(formatEquipmentSlot);
    equipmentSlotTxt->SetText(Format(format, usedSlots, playPersistentData->Value()->inventorySlot));

    const CharacterClass hero = playPersistentData->CurrentCharacterClass()->GetCharacterClass();
    // Compared crosswise: the keys taken from `other` descend.
    const auto keys = [hero](const EquipmentData& item, const EquipmentData& other) {
        // What comes from `item` ascends and what comes from `other` descends: usable gear first,
        // then slots upwards, then id, rank and level downwards. For two otherwise equal items of
        // levels 5 and 3, the first one's key holds 3 and the second one's holds 5, so level 5
        // leads.
        return std::tuple(other.CheckEquipForClass(hero), item.TargetSlot(), std::string_view(other.Id()), other.Rank(),
                          other.Level());
    };
    EquipmentList shown = EquipmentOf(items, curTab);
    std::ranges::stable_sort(shown, [&](const auto& a, const auto& b) { return keys(*a, *b) < keys(*b, *a); });
    ShowRows(shown);
}

void EquipmentGrid::ShowRows(const EquipmentList& items) {
    // At 4 per row, 5 items still give the minimum of 10 rows, and 41 items give (41 + 3) / 4 =
    // 11.
    inventoryScroll->UpdateData(MakeRows<InventoryRowData>(items, itemPerRow, MinEquipmentRows));
}

void InventoryUI::Show() {
    SelectTab(SlotIndex::None);
    inventoryScroll->ScrollToTop();
    SetupUI();
}

ItemList InventoryUI::ItemDatas() const {
    if (!isIncludeEquippedItem) return playPersistentData->InventoryItems();
    ItemList all = playPersistentData->Items();
    const ItemList& worn = playPersistentData->CurrentCharacterClass()->Items();
    all.insert(all.end(), worn.begin(), worn.end());
    return all;
}

void InventoryUI::SetupUI() {
    const ItemList items = ItemDatas();
    // Worn items are shown but not counted, so with them included the number comes from Items()
    // alone.
    ShowItems(items, static_cast<int>(isIncludeEquippedItem ? playPersistentData->Items().size() : items.size()));
}

void InventoryUI::SortTutorial(const std::string& id, EquipmentRank rank) {
    inventoryScroll->ScrollToTop();
    EquipmentList shown = EquipmentOf(ItemDatas(), SlotIndex::None);
    // Greater puts true before false: a matching id first, then a matching rank, then ids
    // downwards. The right id with another rank still beats the right rank alone.
    std::ranges::stable_sort(shown, std::greater{}, [&](const Ref<EquipmentData>& item) {
        return std::tuple(item->Id() == id, item->Rank() == rank, std::string_view(item->Id()));
    });
    ShowRows(shown);
}

void StashEquipmentUI::Show() {
    SelectTab(SlotIndex::None);
    SetupUI();
}

void StashEquipmentUI::SetupUI() {
    ShowItems(playPersistentData->InventoryItems(), playPersistentData->UsedSlot());
    SetupStashBtn();
}

// No item, or a worn one, hides both buttons. Otherwise CheckContainItem decides: true shows
// inventoryBtn, false shows stashBtn.
void StashEquipmentUI::SetupStashBtn() {
    const Ref<EquipmentData> item = chosenEquipmentData->Value();
    const bool movable = item && !item->IsEquipped();
    const bool shared = movable && playPersistentData->CheckContainItem(item.Get());
    stashBtn->SetActive(movable && !shared);
    inventoryBtn->SetActive(shared);
}

void StashEquipmentUI::OnClickStash() {
    const Ref<EquipmentData> item = chosenEquipmentData->Value();
    if (item && !item->IsEquipped()) playPersistentData->StashEquipment(item.Get());
}

void StashEquipmentUI::OnClickUnStash() {
    if (const Ref<EquipmentData> item = chosenEquipmentData->Value()) playPersistentData->UnStashEquipment(item.Get());
}

} // namespace Quorvane2::inline UI
