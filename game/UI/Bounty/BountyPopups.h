#pragma once

#include <vector>

#include "framework/UI/Popups/BasePopup.h"
#include "game/GamePlay/Bounty/BountyManager.h"

namespace Engine {
class Image;
class Label;
class Sequence;
class Sequencer;
} // namespace Engine

namespace Quorvane2::inline UI {

class RewardItemDisplay;

/// The wanted poster: the target, the time left, and one roll of its rewards as a sample.
class BountyDetailPopup : public BasePopup {
public:
    void OnStartClick();

protected:
    void BeforeShow(const Any& data) override;
    void AfterShown() override { _coroutine = StartRoutine(IEUpdateTime()); }
    void BeforeDismiss() override { StopRoutine(_coroutine); }

private:
    DESCRIBED(BountyDetailPopup);

    Routine IEUpdateTime();

    Ref<BountyManager> bountyManager;
    std::vector<Ref<RewardItemDisplay>> rewardItems; ///< Lines beyond these are not shown.
    Ref<Label> textTime;
    Ref<Image> targetImage;
    Ref<Event> startBtnClick;

    RoutineHandle _coroutine;
};

/// Plays the announcement for the `BountyIngameState` that it is shown with. Each track ends in `OnTrackEnd`.
class BountyIngameNotiPopup : public BasePopup {
public:
    static ShowPopupData Request(BountyIngameState state);

    void OnTrackEnd() { Close(); }

protected:
    void BeforeShow(const Any& data) override;
    void AfterShown() override;
    void TriggerShowWhenAlreadyShown(const Any& data) override;

private:
    DESCRIBED(BountyIngameNotiPopup);

    Ref<Sequence> appearTrack;
    Ref<Sequence> finishTrack;
    Ref<Sequence> escapeTrack;
    Ref<Sequencer> playableDirector;

    Any _data;
};

} // namespace Quorvane2::inline UI
