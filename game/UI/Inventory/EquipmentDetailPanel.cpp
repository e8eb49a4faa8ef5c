/*
 * Fills the part of an item's details that the panels derived from this one share. SetupDetails
 * writes the heading, the texts and the rank's background, then has SetupLines add one pooled line
 * for each modifier and passive. AddLine records what it spawns in listTempStat, and ClearLines
 * returns those lines to the pools. Lines are only ever appended, so ClearLines must run before
 * the details are set up again, or the old lines stay among the new.
 */
#include "game/UI/Inventory/EquipmentDetailPanel.h"

#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "framework/ObjectPooling/Pools.h"
#include "game/UI/Inventory/ScreenHelpers.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(EquipmentDetailPanel, EquipmentPanel) {
    FIELD(equipmentBgRank).Required();
    FIELD(mainWeaponType).Required();
    FIELD(mainStatValueTxt).Required();
    FIELD(equipmentDescription).Required();
    FIELD(artifactsDescription).Required();
    FIELD(subStatTemplate).Required();
    FIELD(uniqueStatTemplate).Required();
    FIELD(enchantmentStatTemplate).Required();
    FIELD(statContent).Required();
    FIELD(subStatContent).Required();
    FIELD(artifactsDeActiveField);
    FIELD(artifactsActiveField);
    FIELD(gemSlotUIs);
}

void EquipmentDetailPanel::SetupDetails() {
    SetupHeading();
    // A rank without an entry in the rarity data leaves the background as it was.
    if (const auto* look = equipmentRarityUIData->GetEquipmentDataByRank(equipmentData->Rank())) {
        equipmentBgRank->SetSprite(look->background.Get());
    }
    mainStat->SetText(equipmentData->GetDesc());
    mainStatValueTxt->SetText(std::to_string(equipmentData->MainStat()));
    // MeleeWeapon() is null for items of another kind; the empty text then wipes the type of an
    // item shown earlier.
    mainWeaponType->SetText(MeleeWeapon() ? NameText(MeleeWeapon()->GetMainWeaponType()) : "");
    typeName->SetText(NameText(equipmentData->TargetSlot()));
    SetupLines();

    // The two lists are switched in opposition, so each object belongs in one of them at most; in
    // both, the second call would win.
    SetAllActive(artifactsDeActiveField, !IsArtifact());
    SetAllActive(artifactsActiveField, IsArtifact());
    if (IsArtifact()) {
        artifactsDescription->SetText(equipmentData->GetDesc());
    } else {
        equipmentDescription->SetText(equipmentData->Desc2());
    }
}

void EquipmentDetailPanel::SetupLines() {
    for (const auto& modifier : equipmentData->Modifiers())
        AddLine(subStatTemplate, *subStatContent, modifier->GetDesc());
    // The special line joins the modifiers in subStatContent, after them, while passives go to
    // statContent.
    if (const std::string special = equipmentData->SpecialUniqueDesc(); !special.empty())
        AddLine(subStatTemplate, *subStatContent, special);
    AddPassiveLines(uniqueStatTemplate, equipmentData->UniquePassives());
    AddPassiveLines(enchantmentStatTemplate, equipmentData->RuntimePassivesEnchantment());
}

StatUI& EquipmentDetailPanel::AddLine(const Ref<StatUI>& lineTemplate, Transform& parent, const std::string& text) {
    StatUI& line = GetPools().Spawn(lineTemplate, &parent);
    line.SetDescription(text);
    // Without this record ClearLines could not find the line, and it would never go back to its
    // pool.
    listTempStat.emplace_back(line);
    return line;
}

void EquipmentDetailPanel::AddPassiveLines(const Ref<StatUI>& lineTemplate, const Passives& passives) {
    for (const Ref<Passive>& passive : passives) {
        // Entries may be empty, and those get no line.
        if (!passive) continue;
        StatUI& line = AddLine(lineTemplate, *statContent, passive->GetDesc());
        line.SetTitle(passive->Title());
        line.SetIcon(passive->Icon().Get());
    }
}

void EquipmentDetailPanel::ClearLines() {
    for (const Ref<StatUI>& line : listTempStat) GetPools().Despawn(Ref<Component>(line));
    // The lines now belong to the pools, so keeping them here would despawn them a second time on
    // the next call.
    listTempStat.clear();
}

} // namespace Quorvane2::inline UI
