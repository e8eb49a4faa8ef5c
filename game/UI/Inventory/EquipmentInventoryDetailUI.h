#pragma once

#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "framework/Events/BaseEvent.h"
#include "framework/Events/PopupEvents.h"
#include "game/Items/EquipmentData.h"
#include "game/Items/ItemTypes.h"
#include "game/UI/Inventory/EquipmentPanel.h"
#include "game/UI/Inventory/StatUI.h"
#include "game/UI/TextFormatted/RichText.h"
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
class EquipmentInventoryDetailUI : public EquipmentPanel {
public:
    void SetupUI() override;
    void OnChange() override;
    virtual void CheckCanEquip();
    /// Marks an item that is too far above the hero's level.
    virtual void CheckPenalty();

    void OnEquipClicked();
    void OnShowGemPopup();

protected:
    void ClearLines() override;

private:
    DESCRIBED(EquipmentInventoryDetailUI);

    bool IsArtifact() const { return equipmentData->TargetSlot() == SlotIndex::Artifacts; }
    void SetupLines();
    StatUI& AddLine(const Ref<StatUI>& lineTemplate, Transform& parent, const std::string& text);
    void AddPassiveLines(const Ref<StatUI>& lineTemplate, const Passives& passives);
    void UnEquip(EquipmentData& item);
    void Equip(SlotIndex slot, EquipmentData& item);
    void EquipArtifact(EquipmentData& item);

    Ref<PlayPersistentDataSO> playPersistentData;
    Ref<Image> equipmentBgRank;
    Ref<Label> mainWeaponType;
    Ref<Label> mainStatValueTxt;
    Ref<RichTextConverter> equipmentDescription;
    Ref<RichTextConverter> artifactsDescription;
    Ref<StatUI> subStatTemplate;
    Ref<StatUI> uniqueStatTemplate;
    Ref<StatUI> enchantmentStatTemplate;
    Ref<RectTransform> statContent;
    Ref<RectTransform> subStatContent;
    Ref<RectTransform> totalContent;
    Ref<Label> levelTxt;
    std::vector<Ref<SceneObject>> artifactsDeActiveField;
    std::vector<Ref<SceneObject>> artifactsActiveField;
    std::vector<Ref<GemSlotUI>> gemSlotUIs;
    Ref<EquipmentDataVariable> equipmentNeedSelectSlot;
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

    std::vector<Ref<StatUI>> listTempStat;
};

} // namespace Quorvane2::inline UI
