/*
 * Binds a panel to one item at a time and fills the heading that derived panels can share.
 * OnChangeEquipmentData moves the subscription to the new item and calls the derived SetupUI;
 * later changes of that item arrive at the derived OnChange. SetupHeading reads equipmentData
 * without a check, so an item must be set before it runs.
 */
#include "game/UI/Inventory/EquipmentPanel.h"

#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "game/Items/ItemTypes.h"
#include "game/UI/Inventory/ScreenHelpers.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(EquipmentPanel, BaseMono) {
    FIELD(container).Required();
    FIELD(equipmentIcon).Required();
    FIELD(equipmentName).Required();
    FIELD(typeName).Required();
    FIELD(mainStat).Required();
    FIELD(powerTxt).Required();
    FIELD(rarityTxt).Required();
    FIELD(rarityBoard).Required();
    FIELD(equipmentRarityUIData).Required();
    METHOD(OnChangeEquipmentData);
    METHOD(OnChange);
}

// The old item is unsubscribed before it is replaced, or its changes would still reach this panel.
// Passing the same item again leaves one subscription, since it is removed and then added.
void EquipmentPanel::OnChangeEquipmentData(Ref<EquipmentData> item) {
    ClearLines();
    if (equipmentData) equipmentData->OnChangedEvent.RemoveAll(this);
    equipmentData = std::move(item);
    container->SetActive(static_cast<bool>(equipmentData));
    if (!equipmentData) return;
    SetupUI();
    equipmentData->OnChangedEvent.Add(this, &EquipmentPanel::OnChange);
}

void EquipmentPanel::DoDisable() {
    if (equipmentData) equipmentData->OnChangedEvent.RemoveAll(this);
}

void EquipmentPanel::SetupHeading() {
    const EquipmentRank rank = equipmentData->Rank();
    equipmentName->SetText(equipmentData->GetTitle());
    equipmentIcon->SetSprite(equipmentData->BigIcon().Get());
    powerTxt->SetText(std::to_string(equipmentData->Level()));
    rarityTxt->SetText(NameText(rank));
    rarityTxt->SetColor(equipmentRarityUIData->GetColorByRank(rank));
    if (const auto* look = equipmentRarityUIData->GetEquipmentDataByRank(rank))
        rarityBoard->SetSprite(look->title.Get());
}

const WeaponData* EquipmentPanel::MeleeWeapon() const {
    // The cast gives null for an empty cell as well as for gear that is not a WeaponData.
    const auto* weapon = dynamic_cast<const WeaponData*>(equipmentData.Get());
    return weapon && !weapon->IsRangedWeapon() ? weapon : nullptr;
}

} // namespace Quorvane2::inline UI
