/*
 * Adds to EquipmentPanel the texts, the pooled stat lines and the fields that differ between
 * artifacts and other items; a derived panel calls SetupDetails and then sees to gemSlotUIs
 * itself.
 */
#pragma once

#include <string>
#include <vector>

#include "game/UI/Inventory/EquipmentPanel.h"
#include "game/UI/Inventory/StatUI.h"
#include "game/UI/TextFormatted/RichText.h"

namespace Engine {
class RectTransform;
}

namespace Quorvane2::inline UI {

/// A panel that tells all about its item: what the inventory's and the shop's have in common.
class EquipmentDetailPanel : public EquipmentPanel {
protected:
    /// Everything but the sockets.
    void SetupDetails();
    void ClearLines() override;
    // Compares with the general artifact slot that the item is made for, not with one of the
    // numbered slots it may be worn in. Needs equipmentData to be set.
    bool IsArtifact() const { return equipmentData->TargetSlot() == SlotIndex::Artifacts; }

    Ref<Label> mainStatValueTxt;
    Ref<RectTransform> statContent;
    Ref<RectTransform> subStatContent;
    std::vector<Ref<GemSlotUI>> gemSlotUIs;

private:
    DESCRIBED(EquipmentDetailPanel);

    void SetupLines();
    // Returns the spawned line so that the caller can add to it, as AddPassiveLines does with
    // title and icon.
    StatUI& AddLine(const Ref<StatUI>& lineTemplate, Transform& parent, const std::string& text);
    void AddPassiveLines(const Ref<StatUI>& lineTemplate, const Passives& passives);

    Ref<Image> equipmentBgRank;
    Ref<Label> mainWeaponType;
    Ref<RichTextConverter> equipmentDescription;
    Ref<RichTextConverter> artifactsDescription;
    Ref<StatUI> subStatTemplate;
    Ref<StatUI> uniqueStatTemplate;
    Ref<StatUI> enchantmentStatTemplate;
    std::vector<Ref<SceneObject>> artifactsDeActiveField;
    std::vector<Ref<SceneObject>> artifactsActiveField;

    // The lines now on loan from the pools. AddLine puts them in and ClearLines gives them back.
    std::vector<Ref<StatUI>> listTempStat;
};

} // namespace Quorvane2::inline UI
