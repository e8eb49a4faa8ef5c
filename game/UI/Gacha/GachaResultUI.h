#pragma once

#include <vector>

#include "engine/Scene/Routine.h"
#include "framework/Feedbacks/Feedback.h"
#include "game/Items/EquipmentManager.h"
#include "game/UI/Widgets/EquipmentFace.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Quorvane2::inline UI {

/// The card of an item that was won.
class EquipmentRewardUI : public EquipmentFace {
public:
    void Setup(const EquipmentData& item) { Setup(item, item.Rank(), item.Level()); }
    void Setup(const EquipmentData& item, EquipmentRank rank, int lv);

private:
    DESCRIBED(EquipmentRewardUI);

    Ref<Label> level;
    std::vector<Ref<Image>> glowImage;
};

/// Reveals a draw card by card. It can be closed once the last is shown.
class GachaResultUI : public BaseMono {
public:
    void Show(EquipmentList items);
    void Hide() { GetSceneObject().SetActive(false); }

private:
    DESCRIBED(GachaResultUI);

    Routine ShowResult(EquipmentList items);

    std::vector<Ref<EquipmentRewardUI>> equipmentRewardUIs;
    Ref<SceneObject> hideBtn;
    Ref<Feedback> resultFeedback;
};

} // namespace Quorvane2::inline UI
