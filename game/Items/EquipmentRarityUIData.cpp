/*
 * Answers look-ups of the sprites and colours that go with an equipment rank or slot. Sprites are
 * found by comparing keys, colours by the rank's number, and none of the look-ups changes the
 * asset.
 */
#include "game/Items/EquipmentRarityUIData.h"

#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"
#include "game/Utils/Tables.h"

namespace Quorvane2::inline Items {

ENGINE_TYPE(EquipmentRarityData) {
    FIELD(rank);
    FIELD(background);
    FIELD(title);
}

ENGINE_TYPE(EquipmentTypeData) {
    FIELD(targetSlot);
    FIELD(icon);
    FIELD(detailStatIcon);
}

ENGINE_TYPE(EquipmentRarityUIData, BaseSO) {
    FIELD(equipmentRarityData);
    FIELD(equipmentTypeData);
    FIELD(rarityColorText);
    FIELD(rarityGlowColor);
}

const EquipmentRarityData* EquipmentRarityUIData::GetEquipmentDataByRank(EquipmentRank rank) const {
    return FindRow(equipmentRarityData, rank, &EquipmentRarityData::rank);
}

// The slot is compared just as given, so a row listed for Artifacts does not answer for
// Artifacts1.
const EquipmentTypeData* EquipmentRarityUIData::GetEquipmentTypeData(SlotIndex targetSlot) const {
    return FindRow(equipmentTypeData, targetSlot, &EquipmentTypeData::targetSlot);
}

// The rank's number picks the row: Common is 0 and Epic is 2, so the colours must stand in the
// order of EquipmentRank.
Color EquipmentRarityUIData::GetColorByRank(EquipmentRank rank) const {
    return ClampedRow(rarityColorText, static_cast<int>(rank));
}

Color EquipmentRarityUIData::GetGlowColorByRank(EquipmentRank rank) const {
    return ClampedRow(rarityGlowColor, static_cast<int>(rank));
}

} // namespace Quorvane2::inline Items
