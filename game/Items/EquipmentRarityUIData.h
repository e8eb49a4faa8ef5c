/*
 * Declares an asset that holds two keyed tables of sprites and two plain lists of colours. The
 * tables carry their key in each row, so their order is free, while the colour lists rely on
 * position.
 */
#pragma once

#include <vector>

#include "engine/Math/Color.h"
#include "framework/Core/BaseSO.h"
#include "game/Items/ItemTypes.h"

namespace Engine {
// Naming the class is enough here, since the rows hold it only through Ref.
class Sprite;
}

namespace Quorvane2::inline Items {

struct EquipmentRarityData {
    EquipmentRank rank = EquipmentRank::Common;
    Ref<Sprite> background;
    Ref<Sprite> title;
};

struct EquipmentTypeData {
    SlotIndex targetSlot = SlotIndex::None;
    Ref<Sprite> icon;
    Ref<Sprite> detailStatIcon;
};

/// The pictures and colours of ranks and of kinds of equipment.
class EquipmentRarityUIData : public BaseSO {
public:
    /// Null for what is not listed.
    const EquipmentRarityData* GetEquipmentDataByRank(EquipmentRank rank) const;
    const EquipmentTypeData* GetEquipmentTypeData(SlotIndex targetSlot) const;

    Color GetColorByRank(EquipmentRank rank) const;
    Color GetGlowColorByRank(EquipmentRank rank) const;

private:
    DESCRIBED(EquipmentRarityUIData);

    std::vector<EquipmentRarityData> equipmentRarityData;
    std::vector<EquipmentTypeData> equipmentTypeData;
    // Row 0 belongs to Common and row 3 to Unique; inserting a colour shifts the ranks after it.
    std::vector<Color> rarityColorText;
    std::vector<Color> rarityGlowColor;
};

} // namespace Quorvane2::inline Items
