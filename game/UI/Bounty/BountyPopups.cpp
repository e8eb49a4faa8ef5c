/*
 * Runs two popups: a poster with a running clock, and an announcement that plays the track for a
 * state. The poster fills in its rewards and target before it shows, and its clock runs from then
 * until dismissal begins. The announcement keeps the data it was requested with and chooses the
 * track from it once shown.
 */
#include "game/UI/Bounty/BountyPopups.h"

#include "engine/Animation/Sequence.h"
#include "engine/Animation/Sequencer.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "framework/Times/TimeUtils.h"
#include "game/GamePlay/Rewards/DropConfig.h"
#include "game/UI/Bounty/BountyButton.h"
#include "game/UI/Widgets/RewardItemDisplay.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(BountyDetailPopup, BasePopup) {
    FIELD(bountyManager).Required();
    FIELD(rewardItems);
    FIELD(textTime).Required();
    FIELD(targetImage).Required();
    FIELD(startBtnClick);
    METHOD(OnStartClick);
}

void BountyDetailPopup::BeforeShow(const Any& data) {
    BasePopup::BeforeShow(data);
    RewardItemDisplay::ShowAll(rewardItems, bountyManager->CurrentRewardData()->GetRewards());
    ShowBountyTarget(*targetImage, *bountyManager);
}

Routine BountyDetailPopup::IEUpdateTime() {
    // The loop has no end of its own; BeforeDismiss stops it through _coroutine.
    while (true) {
        textTime->SetText(TimeUtils::FormatTimeSpanExcludeDay(bountyManager->GetTimeRemainingSeconds()));
        co_await WaitRealSeconds(1);
    }
}

void BountyDetailPopup::OnStartClick() {
    Close();
    if (startBtnClick) startBtnClick->Raise();
}

ENGINE_TYPE(BountyIngameNotiPopup, BasePopup) {
    FIELD(appearTrack).Required();
    FIELD(finishTrack).Required();
    FIELD(escapeTrack).Required();
    FIELD(playableDirector).Required();
    METHOD(OnTrackEnd);
}

ShowPopupData BountyIngameNotiPopup::Request(BountyIngameState state) {
    // The state travels as the popup's data, and AfterShown has to read it back as the same type.
    return {.type = ClassName::Of<BountyIngameNotiPopup>(), .data = state};
}

void BountyIngameNotiPopup::BeforeShow(const Any& data) {
    BasePopup::BeforeShow(data);
    _data = data;
}

void BountyIngameNotiPopup::TriggerShowWhenAlreadyShown(const Any& data) {
    _data = data;
    // The popup is already open, so the track for the new state is started directly from here.
    AfterShown();
}

void BountyIngameNotiPopup::AfterShown() {
    const BountyIngameState* state = _data.TryGet<BountyIngameState>();
    // Empty data, or data of another type, plays no track.
    if (!state) return;
    switch (*state) {
    case BountyIngameState::Finish: return playableDirector->Play(finishTrack);
    case BountyIngameState::Escape: return playableDirector->Play(escapeTrack);
    // Every state other than Finish and Escape gets the appear track.
    default: return playableDirector->Play(appearTrack);
    }
}

} // namespace Quorvane2::inline UI
