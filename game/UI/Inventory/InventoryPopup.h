/*
 * Declares the equipment screen, the button that opens it and the confirmation of a sale. The
 * classes hold no references to each other: requests to open travel as events over a
 * ShowPopupEvent, and the selection is shared through EquipmentDataVariable references. The item
 * to sell is also carried as the popup's show data.
 */
#pragma once

#include "engine/Scene/SceneObject.h"
#include "framework/Core/BaseMono.h"
#include "framework/Events/BaseEvent.h"
#include "framework/Events/PopupEvents.h"
#include "framework/UI/Popups/BasePopup.h"
#include "game/Items/EquipmentData.h"
#include "game/UI/Inventory/InventoryUI.h"
#include "game/Variables/ItemVariables.h"

namespace Engine {
class Label;
}

namespace Quorvane2::inline Data {
class PlayPersistentDataSO;
}

namespace Quorvane2::inline UI {

/// The player's equipment: what is worn, what is carried, and the details of the chosen item.
class InventoryPopup : public BasePopup {
public:
    void OnClickShowStash();
    void OnClickSell();

protected:
    void BeforeShow(const Any& data) override;
    void AfterDismissed() override;

private:
    DESCRIBED(InventoryPopup);

    // Runs before each show and after each dismissal, so that a choice does not outlive the popup.
    void ClearSelection();

    Ref<EquipmentDataVariable> chosenEquipmentData;
    Ref<EquipmentDataVariable> needSelectEquipmentDataVariable;
    Ref<ShowPopupEvent> showPopupEvent;
    Ref<StashEquipmentUI> stashEquipmentUI;
    Ref<SceneObject> stashBtn;
    Ref<InventoryUI> inventoryUI;
    // Optional; raised at each toggle of the stash, on opening and on closing.
    Ref<Event> stashBtnEvent;
};

class InventoryButton : public BaseMono {
public:
    void OnClick();

private:
    DESCRIBED(InventoryButton);

    Ref<ShowPopupEvent> showPopupEvent;
    Ref<Event> inventoryClickEvent;
};

/// Offers soul fragments for the item that it is shown with.
class SellEquipmentPopup : public BasePopup {
public:
    void SetupUI();
    void OnSellClicked();

protected:
    void BeforeShow(const Any& data) override;

private:
    DESCRIBED(SellEquipmentPopup);

    Ref<PlayPersistentDataSO> playPersistentData;
    Ref<Label> soulFragmentValue;
    Ref<EquipmentDataVariable> equipmentNeedSelectSlot;
    Ref<EquipmentDataVariable> chosenEquipmentData;
    int enchantmentPoints = 0; ///< Granted with every sale.

    Ref<EquipmentData> equipmentData;
    // Set by SetupUI and paid out by OnSellClicked, so SetupUI has to run first.
    int soulFragment = 0;
};

} // namespace Quorvane2::inline UI
