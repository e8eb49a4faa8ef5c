/*
 * Fills the cells of a recycled grid row and lets a tutorial point at one of them by column and
 * row.
 */
#include "game/UI/Inventory/InventoryScroll.h"

#include "engine/Reflection/Describe.h"
#include "game/UI/Blockers/ForceShowTarget.h"
#include "game/UI/Inventory/ScreenHelpers.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(InventoryScroll, RowScroll<InventoryRowData>) {}

ENGINE_TYPE(InventoryRowUI, ListCell<InventoryRowData>) {
    FIELD(equipmentInventoryUIs);
    FIELD(showCellTutEvent).Required();
    FIELD(cellClickEvent).Required();
    FIELD(cellIdentity).Required();
    METHOD(OnCellClick);
}

void InventoryRowUI::UpdateContent(const InventoryRowData& row) {
    FillCells(equipmentInventoryUIs, row.data);
}

void InventoryRowUI::OnEventRaised(const Vec2Int& cell) {
    // For cell (2, 5) the row with index 5 goes on and takes its cell 2; other rows stop here. A
    // column beyond the row's cells makes at() throw.
    if (cell.y != Index()) return;
    const EquipmentInventoryUI& target = *equipmentInventoryUIs.at(cell.x);
    target.TutorialVisual().SetActive(true);
    cellIdentity->SetValue(target.GetComponent<BlockerForceShowTarget>());
}

void InventoryRowUI::OnDisable() {
    showCellTutEvent->RemoveListener(this);
    cellIdentity->SetValue(nullptr);
}

} // namespace Quorvane2::inline UI
