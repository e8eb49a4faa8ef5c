#pragma once

#include <vector>

#include "framework/Events/PopupEvents.h"
#include "framework/UI/Popups/BasePopup.h"
#include "game/Data/DailyReward.h"
#include "game/GamePlay/Rewards/RewardConfig.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Quorvane2::inline UI {

/// One day of the login calendar.
class DailyItemUI : public BaseMono {
public:
    void Setup(int day, const RewardConfig& reward, DailyReward::RewardClaimState claimState);

private:
    DESCRIBED(DailyItemUI);

    Ref<Image> icon;
    Ref<Label> value;
    Ref<Label> textDay;
    Ref<SceneObject> claimPendingMark; ///< It is due, whether or not it can be claimed yet.
    Ref<SceneObject> claimableMark;
    Ref<SceneObject> claimedMark;
};

/// The current week of the login calendar.
class DailyRewardPopup : public BasePopup {
public:
    void Load();
    void CheckClaim();

    /// A day's press, and the button's. Neither grants a reward that still waits for the day's first kill.
    void OnClickClaim(int index);
    void OnClickClaim();

    void ListenEvents() override;
    void StopListenEvents() override;

protected:
    void BeforeShow(const Any& data) override;
    void AfterDismissed() override;

private:
    DESCRIBED(DailyRewardPopup);

    Ref<DailyReward> dailyRewardData;
    std::vector<Ref<DailyItemUI>> dailyItems;
    Ref<Label> btnTxt;
    Ref<Event> tapFirstDay;
    Ref<Event> closeEvent;
    Ref<Feedback> claimFeedback;
};

/// Opens the calendar, and is marked while a day can be claimed.
class DailyRewardShowButton : public BaseMono {
public:
    void DoEnable() override { CheckMark(); }
    void ListenEvents() override;
    void StopListenEvents() override;

    void Show();
    void CheckMark() { notiMark->SetActive(dailyManager->CanClaim()); }

private:
    DESCRIBED(DailyRewardShowButton);

    Ref<ShowPopupEvent> showPopupEvent;
    Ref<Event> tapEvent;
    Ref<DailyReward> dailyManager;
    Ref<SceneObject> notiMark;
};

} // namespace Quorvane2::inline UI
