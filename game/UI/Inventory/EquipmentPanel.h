#pragma once

#include "engine/Scene/SceneObject.h"
#include "framework/Core/BaseMono.h"
#include "game/Items/EquipmentData.h"
#include "game/Items/EquipmentRarityUIData.h"
#include "game/Items/WeaponData.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Quorvane2::inline UI {

/// A panel that shows one item under a heading, and follows the item's changes. Its lines are pooled.
class EquipmentPanel : public BaseMono {
public:
    /// None hides the panel.
    void OnChangeEquipmentData(Ref<EquipmentData> item);
    virtual void SetupUI() = 0;
    /// The item that is shown has changed.
    virtual void OnChange() = 0;

    void DoDisable() override;

protected:
    /// Name, icon, level and rank.
    void SetupHeading();
    /// Returns the lines to the pools.
    virtual void ClearLines() = 0;
    /// The item, if it is a melee weapon.
    const WeaponData* MeleeWeapon() const;

    Ref<Label> typeName;
    Ref<Label> mainStat;
    Ref<Label> powerTxt;
    Ref<EquipmentRarityUIData> equipmentRarityUIData;

    Ref<EquipmentData> equipmentData;

private:
    DESCRIBED(EquipmentPanel);

    Ref<SceneObject> container;
    Ref<Image> equipmentIcon;
    Ref<Label> equipmentName;
    Ref<Label> rarityTxt;
    Ref<Image> rarityBoard;
};

} // namespace Quorvane2::inline UI
