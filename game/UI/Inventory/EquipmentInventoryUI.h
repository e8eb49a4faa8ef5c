#pragma once

#include "engine/Scene/SceneObject.h"
#include "framework/Core/BaseMono.h"
#include "framework/Events/BaseEvent.h"
#include "game/Items/EquipmentData.h"
#include "game/Items/EquipmentRarityUIData.h"
#include "game/Items/ItemTypes.h"
#include "game/Variables/ItemVariables.h"

#include <vector>

namespace Engine {
class CanvasGroup;
class Image;
class Label;
} // namespace Engine

namespace Quorvane2::inline Data {
class PlayPersistentDataSO;
}

namespace Quorvane2::inline UI {

/// One cell of equipment. A tap makes its item the chosen one.
class EquipmentInventoryUI : public BaseMono {
public:
    /// Shows the item, and follows its changes. None empties the cell.
    void SetupUI(Ref<EquipmentData> item);
    void OnChosenEquipment(const Ref<EquipmentData>& data);
    void ChangeUI();
    void OnClick();

    SceneObject& TutorialVisual() const { return *tutVisual; }
    EquipmentData* GetEquipmentData() const { return equipmentData.Get(); }
    float CanvasAlpha() const { return AlphaCondition() ? 1 : 0.2f; }
    /// Whether the item is of use here. One that is not is dimmed.
    virtual bool AlphaCondition() const;

    void DoEnable() override { tutVisual->SetActive(false); }
    void DoDisable() override;

private:
    DESCRIBED(EquipmentInventoryUI);

    Ref<Image> background;
    Ref<Image> icon;
    Ref<Image> typeIcon;
    Ref<Label> power;
    Ref<SceneObject> itemVisual;
    Ref<SceneObject> equipmentChosen;
    Ref<EquipmentRarityUIData> equipmentRarityData;
    Ref<EquipmentDataVariable> chosenEquipmentData;
    Ref<EquipmentDataVariable> equipmentNeedSelect;
    Ref<SceneObject> tutVisual;
    Ref<Event> currentEquippedClickEvent;
    std::vector<Ref<Image>> glowImage;
    Ref<CanvasGroup> canvasGroup;
    Ref<PlayPersistentDataSO> playPersistentDataSo;

    Ref<EquipmentData> equipmentData;
};

/// Also dims what has no sockets.
class GemInventoryUI : public EquipmentInventoryUI {
public:
    bool AlphaCondition() const override {
        return EquipmentInventoryUI::AlphaCondition() && GetEquipmentData()->GemSlot() > 0;
    }
};

/// What the hero wears in one slot. A two-handed weapon also fills the ranged slot, faintly.
class EquippedEquipmentInventoryUI : public BaseMono {
public:
    void OnInventoryChanged();

    void ListenEvents() override;
    void StopListenEvents() override;
    void DoEnable() override { OnInventoryChanged(); }

private:
    DESCRIBED(EquippedEquipmentInventoryUI);

    SlotIndex slotIndex = SlotIndex::None;
    Ref<PlayPersistentDataSO> playPersistentData;
    Ref<EquipmentInventoryUI> equipmentItemUI;
    Ref<CanvasGroup> canvasGroup;
};

/// Lies over an artifact slot, and takes the artifact that is waiting for one.
class EquippedEquipmentSelectorUI : public BaseMono {
public:
    void OnClick();
    void EnableClick() { targetClick->SetActive(static_cast<bool>(equipmentNeedSelectSlot->Value())); }

private:
    DESCRIBED(EquippedEquipmentSelectorUI);

    Ref<PlayPersistentDataSO> playPersistentData;
    Ref<EquipmentDataVariable> equipmentNeedSelectSlot;
    SlotIndex slotIndex = SlotIndex::Artifacts1;
    Ref<SceneObject> targetClick;
};

} // namespace Quorvane2::inline UI
