/*
 * Declares the inventory's detail panel, which passes its results on through shared variables and
 * events: the chosen item, the artifact that waits for a slot, and requests for popups.
 */
#pragma once

#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "framework/Events/BaseEvent.h"
#include "framework/Events/PopupEvents.h"
#include "game/Items/EquipmentData.h"
#include "game/Items/ItemTypes.h"
#include "game/UI/Inventory/EquipmentDetailPanel.h"
#include "game/UI/Inventory/StatUI.h"
#include "game/Variables/ItemVariables.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class Label;
class RectTransform;
} // namespace Engine

namespace Quorvane2::inline Data {
class PlayPersistentDataSO;
}

namespace Velmora::inline Feedbacks {
class Feedback;
}

namespace Quorvane2::inline UI {

/// All about the chosen item, with the button that puts it on or takes it off.
class EquipmentInventoryDetailUI : public EquipmentDetailPanel {
public:
    void SetupUI() override;
    // Redraws only what can change while the item stays the same: button text, gem sockets and
    // whether it can be worn. SetupUI ends with it.
    void OnChange() override;
    // Shows the equip button only if the hero's class suits the item and an off-hand item finds
    // its hand free.
    virtual void CheckCanEquip();
    /// Marks an item that is too far above the hero's level.
    virtual void CheckPenalty();

    void OnEquipClicked();
    void OnShowGemPopup();

private:
    DESCRIBED(EquipmentInventoryDetailUI);

    // Refuses with a popup when the inventory has no place left for the item.
    void UnEquip(EquipmentData& item);
    void Equip(SlotIndex slot, EquipmentData& item);
    // May leave the item unequipped, in equipmentNeedSelectSlot, when all three slots are taken.
    void EquipArtifact(EquipmentData& item);

    Ref<PlayPersistentDataSO> playPersistentData;
    Ref<RectTransform> totalContent;
    Ref<Label> levelTxt;
    // An artifact waiting for the player to pick its slot; null when none waits.
    Ref<EquipmentDataVariable> equipmentNeedSelectSlot;
    // Cleared after each click on the equip button.
    Ref<EquipmentDataVariable> chosenEquipmentData;
    Ref<Label> equipText;
    Ref<ShowPopupEvent> showPopupEvent;
    Ref<Feedback> equipEquipmentFeedback;
    Ref<SceneObject> equipBtn;
    Ref<SceneObject> offHandDisableDesc;
    Ref<Event> equipClickEvent;
    Ref<Event> tapRuneSlotEvent;
    Ref<EquipmentTitleCharacter> titleCharacter;
    Ref<SceneObject> penaltyDownObj;
    Color penaltyColor;
    Color normalColor;
    Ref<SceneObject> toolTip;
};

} // namespace Quorvane2::inline UI
