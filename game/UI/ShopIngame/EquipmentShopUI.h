#pragma once

#include <vector>

#include "game/UI/Inventory/InventoryScroll.h"
#include "game/UI/Widgets/EquipmentFace.h"
#include "game/Variables/ItemVariables.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Quorvane2::inline UI {

/// An item for sale, with its price. A tap makes it the chosen one.
class EquipmentShopUI : public EquipmentFace {
public:
    /// None empties the cell.
    void SetupUI(Ref<EquipmentData> item);
    void OnChosenEquipment(const Ref<EquipmentData>& data) { equipmentChosen->SetActive(data && data == offered); }
    void ChangeUI();
    void OnClick();

    void DoDisable() override { StopFollowing(); }

private:
    DESCRIBED(EquipmentShopUI);

    void StopFollowing();

    std::vector<Ref<Image>> glow;
    Ref<Label> power;
    Ref<Label> cost;
    Ref<SceneObject> itemVisual;
    Ref<SceneObject> equipmentChosen;
    Ref<EquipmentDataVariable> chosenEquipmentData;

    Ref<EquipmentData> offered;
};

class ShopIngameRowUI : public ListCell<InventoryRowData> {
public:
    void UpdateContent(const InventoryRowData& row) override;

private:
    DESCRIBED(ShopIngameRowUI);

    std::vector<Ref<EquipmentShopUI>> equipmentInventoryUIs;
};

} // namespace Quorvane2::inline UI
