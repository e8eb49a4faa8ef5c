#pragma once

#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "framework/Core/BaseMono.h"
#include "game/Data/ItemsManager.h"
#include "game/Items/EquipmentManager.h"
#include "game/Items/ItemTypes.h"
#include "game/Skills/Weapons/Armor.h"
#include "game/UI/Inventory/InventoryScroll.h"
#include "game/Variables/ItemVariables.h"

#include <string>
#include <vector>

namespace Engine {
class Label;
}

namespace Quorvane2::inline Data {
class PlayPersistentDataSO;
}

namespace Quorvane2::inline UI {

/// The tab of one kind of equipment.
class InventoryOptionUI : public BaseMono {
public:
    void Toggle(SlotIndex target);

private:
    DESCRIBED(InventoryOptionUI);

    SlotIndex slotTarget = SlotIndex::None;
    Ref<SceneObject> active;
    Ref<Transform> icon;
};

/// Sorted rows of equipment with tabs and a counter, redrawn at every change of the inventory.
class EquipmentGrid : public BaseMono {
public:
    virtual void SetupUI() = 0;

    /// `None` shows every kind.
    void OnChangeTab(SlotIndex slotIndex);
    void OnChangeTabAll() { OnChangeTab(SlotIndex::None); }
    void OnChangeTabMeleeWeapon() { OnChangeTab(SlotIndex::DefaultWeapon); }
    void OnChangeTabRangedWeapon() { OnChangeTab(SlotIndex::RangeWeapon); }
    void OnChangeTabArmor() { OnChangeTab(SlotIndex::Armor); }
    void OnChangeTabArtifact() { OnChangeTab(SlotIndex::Artifacts); }

    void ListenEvents() override;
    void StopListenEvents() override;
    void Validate(Validation& check) const override;

protected:
    void SelectTab(SlotIndex slotIndex);
    /// Shows those of the current tab, with what the hero can use first.
    void ShowItems(const ItemList& items, int usedSlots);
    void ShowRows(const EquipmentList& items);

    Ref<PlayPersistentDataSO> playPersistentData;
    Ref<InventoryScroll> inventoryScroll;

private:
    DESCRIBED(EquipmentGrid);

    int itemPerRow = 4;
    std::vector<Ref<InventoryOptionUI>> inventoryOptionUI;
    std::string formatEquipmentSlot = "Inventory ({0}/{1})";
    Ref<Label> equipmentSlotTxt;

    SlotIndex curTab = SlotIndex::None;
};

/// The main grid.
class InventoryUI : public EquipmentGrid {
public:
    /// Every kind, from the top.
    void Show();
    void SetupUI() override;
    ItemList ItemDatas() const;
    /// Puts that item into the first cell, for a tutorial to point at.
    void SortTutorial(const std::string& id, EquipmentRank rank);

private:
    DESCRIBED(InventoryUI);

    bool isIncludeEquippedItem = false;
};

/// A second grid of the items that nobody wears, with actions for the chosen one.
class StashEquipmentUI : public EquipmentGrid {
public:
    void Show();
    void SetupUI() override;
    void SetupStashBtn();
    void OnClickStash();
    void OnClickUnStash();

private:
    DESCRIBED(StashEquipmentUI);

    Ref<EquipmentDataVariable> chosenEquipmentData;
    Ref<SceneObject> stashBtn;
    Ref<SceneObject> inventoryBtn;
};

} // namespace Quorvane2::inline UI
