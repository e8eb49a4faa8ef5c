/*
 * Binds each shop cell to one item. SetupUI moves the cell's subscription to the new item and
 * paints it, and ChangeUI repaints whenever that item signals a change. A tap writes the item to
 * the shared chosen variable, against which OnChosenEquipment decides whether the marker shows.
 */
#include "game/UI/ShopIngame/EquipmentShopUI.h"

#include <utility>

#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "game/UI/Inventory/ScreenHelpers.h"
#include "game/Utils/EquipmentUtils.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(EquipmentShopUI, EquipmentFace) {
    FIELD(glow);
    FIELD(power).Required();
    FIELD(cost).Required();
    FIELD(itemVisual).Required();
    FIELD(equipmentChosen).Required();
    FIELD(chosenEquipmentData).Required();
    METHOD(OnChosenEquipment);
    METHOD(OnClick);
}

ENGINE_TYPE(ShopIngameRowUI, ListCell<InventoryRowData>) {
    FIELD(equipmentInventoryUIs);
}

void EquipmentShopUI::SetupUI(Ref<EquipmentData> item) {
    // The old item must be unsubscribed while `offered` still names it. Once that is overwritten,
    // its signal would go on calling this cell.
    StopFollowing();
    offered = std::move(item);
    if (offered) offered->OnChangedEvent.Add(this, &EquipmentShopUI::ChangeUI);
    OnChosenEquipment(chosenEquipmentData->Value());
    ChangeUI();
}

void EquipmentShopUI::StopFollowing() {
    if (offered) offered->OnChangedEvent.RemoveAll(this);
}

void EquipmentShopUI::ChangeUI() {
    itemVisual->SetActive(static_cast<bool>(offered));
    if (!offered) return;
    Paint(*offered, offered->Rank(), glow);
    power->SetText(std::to_string(offered->Level()));
    cost->SetText(std::to_string(EquipmentUtils::GetEquipmentShopPriceValue(*offered)));
}

void EquipmentShopUI::OnClick() {
    // A tap on the item already chosen writes nothing, and neither does one on an empty cell.
    if (offered && offered != chosenEquipmentData->Value()) chosenEquipmentData->SetValue(offered);
}

void ShopIngameRowUI::UpdateContent(const InventoryRowData& row) {
    FillCells(equipmentInventoryUIs, row.data);
}

} // namespace Quorvane2::inline UI
