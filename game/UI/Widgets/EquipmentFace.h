#pragma once

#include <vector>

#include "framework/Core/BaseMono.h"
#include "game/Items/EquipmentData.h"
#include "game/Items/EquipmentRarityUIData.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Quorvane2::inline UI {

/// The picture of a piece of equipment on the ground of its rank, with the mark of its kind.
class EquipmentFace : public BaseMono {
protected:
    void Paint(const EquipmentData& item, EquipmentRank rank, const std::vector<Ref<Image>>& glows);

private:
    DESCRIBED(EquipmentFace);

    Ref<Image> background;
    Ref<Image> icon;
    Ref<Image> typeIcon;
    Ref<EquipmentRarityUIData> equipmentRarityData;
};

} // namespace Quorvane2::inline UI
