#pragma once

#include <vector>

#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Engine {
class Image;
class Label;
class RectTransform;
class Sprite;
} // namespace Engine
namespace Quorvane2::inline Data {
class PlayPersistentDataSO;
}
namespace Quorvane2::inline GamePlay {
class MissionConfigData;
class MissionConfigManager;
} // namespace Quorvane2::inline GamePlay

namespace Quorvane2::inline UI {

class MissionDifficultySelector;
class MissionInfoPanel;

/// A mission's place on the map. It can be pressed while it is locked, too.
class MissionSelectButton : public BaseMono {
public:
    void OnClick();
    void SetUnlockState(bool unlocked);
    void SetCompleteState();
    void SetSelectState(bool selected);

    MissionConfigData& GetMissionConfigData() const { return *missionConfigData; }
    bool IsUnlocked() const { return isUnlocked; }

    void DoEnable() override;

    Signal<MissionConfigData&, MissionSelectButton*> OnClickEvent;

private:
    DESCRIBED(MissionSelectButton);

    Ref<MissionConfigData> missionConfigData;
    Ref<PlayPersistentDataSO> dataSO;
    Ref<Sprite> lockSprite;
    Ref<Sprite> unlockSprite;
    Ref<Image> targetImg;
    Ref<Image> selectImg;
    Ref<Image> doneImg; ///< Shown once every threat of every difficulty is completed.

    bool isUnlocked = false;
};

/// Stands in for the info panel of a locked mission, and leads back to the one to play first.
class MissionLockedPanel : public BaseMono {
public:
    void Show(const MissionConfigData& config);
    void Hide();
    void OnBackClick();

    Signal<MissionConfigData&> OnBackClickEvent;

private:
    DESCRIBED(MissionLockedPanel);

    Ref<Label> textBack;
    Ref<Label> textName;
    Ref<MissionConfigManager> missionConfigManager;

    Ref<MissionConfigData> latestUnlockedMission;
};

/// The mission map. Each time it is switched on it selects the last unlocked mission and the saved difficulty.
class MissionSelectPopup : public BaseMono {
public:
    /// `target` gets the selection mark, and may be null.
    void OnMissionButtonClick(MissionConfigData& config, MissionSelectButton* target);
    void OnBackFromLockedMission(MissionConfigData& missionConfig);

    /// Presses the button at that place in the map's order, if there is one.
    void OnMissionSelectEvent(int missionIndex);
    void Close();

    void Initialize() override;
    void ListenEvents() override;
    void DoEnable() override;
    void StopListenEvents() override;
    void CleanUp() override;
    void Validate(Validation& check) const override;

private:
    DESCRIBED(MissionSelectPopup);

    MissionSelectButton* FindButton(const MissionConfigData& mission) const;
    void Focus(const MissionSelectButton& button) const;
    void MarkSelected(const MissionSelectButton* target) const;
    void StopListeningToButtons();

    Ref<MissionInfoPanel> rightPanel;
    Ref<MissionLockedPanel> rightLockedPanel;
    std::vector<Ref<MissionSelectButton>> missionButtons;
    Ref<MissionConfigManager> missionConfigManager;
    Ref<MissionDifficultySelector> difficultySelector;
    Ref<RectTransform> targetFocus; ///< The map opens with the selected button here.
};

} // namespace Quorvane2::inline UI
