#pragma once

#include <vector>

#include "engine/Math/Color.h"
#include "framework/Core/BaseMono.h"
#include "framework/Events/Events.h"
#include "game/Namespaces.h"

namespace Engine {
class Label;
class RectTransform;
} // namespace Engine
namespace Quorvane2::inline Data {
class PlayPersistentDataSO;
}
namespace Quorvane2::inline GamePlay {
class BountyManager;
class MissionConfigData;
class MissionConfigManager;
class RewardData;
class RunData;
} // namespace Quorvane2::inline GamePlay

namespace Quorvane2::inline UI {

class RewardItemDisplay;
class ThreatSelectButton;

/// Where every run starts: an unlocked mission's threats, what the chosen one asks and gives, and the start button.
class MissionInfoPanel : public BaseMono {
public:
    void Initialize() override;

    /// Chooses the open threat that best suits the hero's level.
    void Show(MissionConfigData& missionConfigData);
    void Hide();

    /// Shows which threats are open at the run's difficulty. An open one opens all below it.
    void Setup(const MissionConfigData& missionConfigData);

    /// Writes the threat and its first-clear reward into the run.
    void OnThreatBtnClicked(int threatIndex);

    /// Reads the difficulty from the run. The threat stays chosen, even where it is locked now.
    void OnDifficultyChanged(int newDiff);
    void OnStartGameClick();

    RewardData* FirstTimeClearReward() const;
    void Test() { StartRoutine(DelayedRebuild()); }

    void Validate(Validation& check) const override;

private:
    DESCRIBED(MissionInfoPanel);

    Routine DelayedRebuild();
    void ShowLevels();
    void ShowFirstClearReward(const RewardData* reward);
    void ShowBuffs();

    Ref<Label> textPower; ///< The hero's level.
    Ref<Label> textPowerLabel;
    Ref<Label> textRecommendedPower;
    Ref<Label> textMissionName;
    Ref<Label> difficultyText; ///< Named after the threat.
    Ref<PlayPersistentDataSO> dataSO;
    std::vector<Ref<ThreatSelectButton>> threatBtnList;
    Ref<RunData> runData;
    Ref<MissionConfigManager> missionConfigManager;
    Ref<RectTransform> powerDisplay;
    Ref<RectTransform> powerClassDisplay;
    std::vector<Ref<Label>> buffDisplayTexts; ///< By the buff's place in the mission.
    Color levelLowCol;
    Color levelEnoughCol;
    Ref<SceneObject> bountyDisplay;
    Ref<BountyManager> bountyManager;
    Ref<Label> textArmorRange;
    Ref<Label> textArtifactRange;
    Ref<Label> textWeaponRange;
    std::vector<Ref<RewardItemDisplay>> firstTimeClearItems; ///< At least as many as the reward has lines.
    Ref<RectTransform> firstClearLabel;
    Ref<RectTransform> normalRewardLabel;
    Ref<Event> startGameClickEvent;

    Ref<MissionConfigData> currentConfigData;
    int selectedThreatIndex = 0;
};

} // namespace Quorvane2::inline UI
