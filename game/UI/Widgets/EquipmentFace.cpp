/*
 * Paints an item's icon, rank background, kind mark and glows, taking the looks for rank and slot
 * from a shared data asset. Paint is protected, so derived widgets call it and pass in the glow
 * images they own.
 */
#include "game/UI/Widgets/EquipmentFace.h"

#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(EquipmentFace, BaseMono) {
    FIELD(background).Required();
    FIELD(icon).Required();
    FIELD(typeIcon).Required();
    FIELD(equipmentRarityData).Required();
}

void EquipmentFace::Paint(const EquipmentData& item, EquipmentRank rank, const std::vector<Ref<Image>>& glows) {
    const EquipmentRarityUIData& looks = *equipmentRarityData;
    icon->SetSprite(item.Icon().Get());
    // If the rank or slot has no entry, the image keeps its earlier sprite.
    if (const auto* look = looks.GetEquipmentDataByRank(rank)) background->SetSprite(look->background.Get());
    if (const auto* kind = looks.GetEquipmentTypeData(item.TargetSlot())) typeIcon->SetSprite(kind->icon.Get());
    for (const Ref<Image>& glow : glows) glow->SetColor(looks.GetGlowColorByRank(rank));
}

} // namespace Quorvane2::inline UI
