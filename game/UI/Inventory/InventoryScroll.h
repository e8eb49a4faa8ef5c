#pragma once

#include "engine/Canvas/Scrolling/Cells.h"
#include "engine/Canvas/Scrolling/RecyclingList.h"
#include "engine/Scene/SceneObject.h"
#include "framework/Core/Identity.h"
#include "framework/Events/Events.h"
#include "framework/Events/IEvent.h"
#include "game/Items/EquipmentData.h"
#include "game/UI/Inventory/EquipmentInventoryUI.h"

#include <vector>

namespace Quorvane2::inline UI {

/// A scrolling list of rows that are all made from one template.
template <class Row>
class RowScroll : public RecyclingList<Row> {
public:
    ENGINE_GENERIC(RowScroll, RecyclingList<Row>) {
        FIELD(cellTemplate).Required();
        FIELD(cellSize);
    }

protected:
    SceneObject& CellTemplate() const override { return *cellTemplate; }
    float CellSize() const override { return cellSize; }

    Ref<SceneObject> cellTemplate;
    float cellSize = 100;
};

struct InventoryRowData {
    std::vector<Ref<EquipmentData>> data; ///< One place for each cell; it may be empty.
};

class InventoryScroll : public RowScroll<InventoryRowData> {};

/// One row of the grid. A tutorial names a cell as (column, row).
class InventoryRowUI : public ListCell<InventoryRowData>, public IEventListener<Vec2Int> {
public:
    void UpdateContent(const InventoryRowData& row) override;
    void OnCellClick(int cellIndex) { cellClickEvent->Raise({cellIndex, Index()}); }
    /// Highlights that cell, if it is in this row, and publishes it.
    void OnEventRaised(const Vec2Int& cell) override;

protected:
    void OnEnable() override { showCellTutEvent->AddListener(this); }
    void OnDisable() override;

private:
    DESCRIBED(InventoryRowUI);

    std::vector<Ref<EquipmentInventoryUI>> equipmentInventoryUIs;
    Ref<EquipmentCellEvent> showCellTutEvent;
    Ref<EquipmentCellEvent> cellClickEvent;
    Ref<Identity> cellIdentity;
};

} // namespace Quorvane2::inline UI
