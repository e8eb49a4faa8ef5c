#pragma once

#include "engine/Canvas/Scrolling/Cells.h"
#include "engine/Scene/SceneObject.h"
#include "framework/Core/BaseMono.h"
#include "framework/Core/Identity.h"
#include "framework/Events/Events.h"
#include "framework/Events/IEvent.h"
#include "game/Items/GemData.h"
#include "game/Items/ItemTypes.h"
#include "game/UI/Inventory/InventoryScroll.h"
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

namespace Quorvane2::inline UI {

struct GemBagRowData {
    std::vector<Ref<GemData>> data; ///< One place for each cell; it may be empty.
};

class GemBagScroll : public RowScroll<GemBagRowData> {};

/// A cell that shows a stack of gems.
class GemStackCell : public BaseMono {
public:
    /// None empties it.
    void SetupUI(Ref<GemData> stack);
    GemData* GetGemData() const { return gemData.Get(); }

private:
    DESCRIBED(GemStackCell);

    Ref<SceneObject> itemVisual;
    Ref<Image> icon;
    Ref<Label> stackValue;

    Ref<GemData> gemData;
};

/// A cell of the bag. A tap makes its stack the chosen gem.
class GemItemBagUI : public GemStackCell {
public:
    void OnClick();

private:
    DESCRIBED(GemItemBagUI);

    Ref<GemDataVariable> chosenGemData;
    Ref<Vector3Event> gemItemEventPosition;
};

/// One row of the bag. A tutorial names a cell as (column, row).
class GemBagRowUI : public ListCell<GemBagRowData>, public IEventListener<Vec2Int> {
public:
    void UpdateContent(const GemBagRowData& row) override;
    void OnCellClicked(int cellIndex);
    /// Highlights that cell, if it is in this row, and publishes it.
    void OnEventRaised(const Vec2Int& cell) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DESCRIBED(GemBagRowUI);

    std::vector<Ref<GemItemBagUI>> gemItemBagUI;
    Ref<EquipmentCellEvent> showTutCellEvent;
    Ref<EquipmentCellEvent> cellClickEvent;
    Ref<Identity> cellIdentity;
};

/// The player's gems, in the bag's own order.
class GemBagUI : public BaseMono {
public:
    /// With no gem chosen.
    void Show();
    void SetupUI();
    /// Puts that gem into the first cell, for a tutorial to point at.
    void SortTutorial(const std::string& id, GemTier tier);

    void ListenEvents() override;
    void StopListenEvents() override;
    void Validate(Validation& check) const override;

private:
    DESCRIBED(GemBagUI);

    void ShowRows(const std::vector<Ref<GemData>>& stacks);

    Ref<GemDataVariable> chosenGemData;
    Ref<PlayPersistentDataSO> playPersistentData;
    Ref<GemBagScroll> gemBagScroll;
    int itemPerRow = 3;
};

/// The tooltip of the chosen gem, which the next touch closes.
class GemItemDetail : public BaseMono {
public:
    GemItemDetail() { tick = true; }

    void SetupUI(const Ref<GemData>& gemData);
    void SetupPosition(const Vec3& pos) { container->GetTransform().SetPosition({pos.x, pos.y, 0}); }
    void Tick() override;

private:
    DESCRIBED(GemItemDetail);

    Ref<Label> title;
    Ref<Label> description;
    Ref<SceneObject> container;
    Ref<RectTransform> content;
};

} // namespace Quorvane2::inline UI
