#pragma once

#include <vector>

#include "engine/Canvas/Widgets/Image.h"
#include "engine/Scene/Routine.h"
#include "framework/Events/Events.h"
#include "framework/UI/Popups/BasePopup.h"
#include "game/GamePlay/Rewards/DropConfig.h"
#include "game/UI/Inventory/InventoryScroll.h"
#include "game/Variables/RunVariables.h"

namespace Engine {
class Label;
}
namespace Quorvane2::inline Items {
class EquipmentManager;
class EquipmentRarityUIData;
} // namespace Quorvane2::inline Items
namespace Quorvane2::inline Data {
class PlayPersistentDataSO;
}
namespace Quorvane2::inline GamePlay {
class RunData;
}
namespace Quorvane2::inline Variables {
class PlayerVariable;
}

namespace Quorvane2::inline UI {

/// One reward of the end of a mission, and how many of it.
struct MissionRewardConfigData {
    Ref<Object> rewardData; ///< Equipment is drawn and granted; anything else is neither.
    int count = 0;
};

class MissionRewardScroll : public RowScroll<MissionRewardConfigData> {
public:
    /// Logs how many there are, then shows them.
    void UpdateData(std::vector<MissionRewardConfigData> missionRewards);
};

/// The cell of one reward: an item on the ground of its rank, with the mark of its kind and its level.
class MissionRewardCell : public ListCell<MissionRewardConfigData> {
public:
    void UpdateContent(const MissionRewardConfigData& itemData) override;

private:
    DESCRIBED(MissionRewardCell);

    Ref<Image> bg;
    Ref<Image> icon;
    Ref<Image> typeIcon;
    Ref<Label> textPower;
    Ref<EquipmentRarityUIData> equipmentRarityData;
    Ref<SceneObject> enchantmentPointsVisual;
    Ref<Label> enchantmentPoints;
};

class MissionRewardUI : public BaseMono {
public:
    void SetUpUI(std::vector<MissionRewardConfigData> missionRewards);

private:
    DESCRIBED(MissionRewardUI);

    Ref<MissionRewardScroll> rewardScroll;
};

/// Ends a mission with a piece of gear: each show rolls one for the run's threat and the hero's power and puts it into
/// the inventory at once. Its button ends the room as cleared.
class EndGamePopup : public BasePopup {
public:
    /// One item, of a rank drawn from `equipmentRandom`: luck weighs the unique rank up, and artifacts are never
    /// unique.
    std::vector<MissionRewardConfigData> GetEndGameRewards();

    /// One weighted draw from `equipmentRandom`; Rare from an empty table.
    EquipmentRank RollRank() const;

    void OnClickEndGame();

protected:
    void BeforeShow(const Any& data) override;
    void AfterDismissed() override;

private:
    DESCRIBED(EndGamePopup);

    /// Hides the end button for `delayShowClose` seconds of real time.
    Routine IEDelayShowCloseBtn();

    Ref<RunData> runData;
    Ref<MissionRewardUI> missionRewardUI;
    Ref<RoomVariable> roomVariable;
    Ref<BooleanEvent> movePreviewDefaultEvent;
    Ref<SceneObject> btnClickClose;
    Ref<EquipmentManager> equipmentManager;
    Ref<PlayPersistentDataSO> playSO;
    Ref<PlayerVariable> playerVariable;
    float delayShowClose = 0;
    std::vector<EnemyRandomDropGear> equipmentRandom;
};

} // namespace Quorvane2::inline UI
