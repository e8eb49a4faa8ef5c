/*
 * Shows a week of daily rewards, claims the one that is due, and has a button that opens the
 * popup. Load fills the day items and the claim button from dailyRewardData, and runs again after
 * a claim. A change event refreshes only the text of the claim button; the marks on the items wait
 * for the next Load.
 */
#include "game/UI/Quests/DailyRewardPopup.h"

#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "engine/Text/Format.h"
#include "engine/Text/Localization.h"
#include "framework/Feedbacks/Feedback.h"
#include "game/GamePlay/Rewards/RewardData.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(DailyItemUI, BaseMono) {
    FIELD(icon).Required();
    FIELD(value).Required();
    FIELD(textDay).Required();
    FIELD(claimPendingMark).Required();
    FIELD(claimableMark).Required();
    FIELD(claimedMark).Required();
}

void DailyItemUI::Setup(int day, const RewardConfig& reward, DailyReward::RewardClaimState claimState) {
    using enum DailyReward::RewardClaimState;
    icon->SetSprite(reward.icon.Get());
    value->SetText(std::to_string(ToInt(reward.Value())));
    textDay->SetText(Format(Localization::Translate("Day {0}"), day));
    // A claimable day carries both this mark and the claimable one, a pending day only this one,
    // and a claimed day only the last.
    claimPendingMark->SetActive(claimState == Claimable || claimState == ClaimPending);
    claimableMark->SetActive(claimState == Claimable);
    claimedMark->SetActive(claimState == Claimed);
}

ENGINE_TYPE(DailyRewardPopup, BasePopup) {
    FIELD(dailyRewardData).Required();
    FIELD(dailyItems);
    FIELD(btnTxt).Required();
    FIELD(tapFirstDay);
    FIELD(closeEvent);
    FIELD(claimFeedback);
    METHOD(OnClickClaim, int);
    METHOD(OnClickClaim, void);
}

void DailyRewardPopup::BeforeShow(const Any& data) {
    BasePopup::BeforeShow(data);
    Load();
}

void DailyRewardPopup::AfterDismissed() {
    if (closeEvent) closeEvent->Raise();
}

void DailyRewardPopup::ListenEvents() {
    dailyRewardData->OnChangedEvent.Add(this, &DailyRewardPopup::CheckClaim);
}

void DailyRewardPopup::StopListenEvents() {
    dailyRewardData->OnChangedEvent.Remove(this, &DailyRewardPopup::CheckClaim);
}

void DailyRewardPopup::Load() {
    constexpr int DaysPerWeek = 7;
    dailyRewardData->Check();
    // Days are counted on across weeks: after two full weeks this is 7 * 2 + 1 = 15, so slot 0
    // reads day 15 and slot 6 day 21.
    const int firstDay = DaysPerWeek * dailyRewardData->WeekPassedCount() + 1;
    for (int slot = 0; slot < std::ssize(dailyItems); ++slot) {
        const auto state = dailyRewardData->GetClaimState(slot);
        dailyItems[slot]->Setup(firstDay + slot, dailyRewardData->GetRewardConfig(slot).Rewards().at(0), state);
    }
    CheckClaim();
}

void DailyRewardPopup::CheckClaim() {
    btnTxt->SetTerm(dailyRewardData->Claimable() ? "Claim" : "OK");
}

// The index only decides whether the tapped day may be claimed; the claim itself takes no index
// and leaves the choice to dailyRewardData. The event for the first day follows even if CanClaim
// refused.
void DailyRewardPopup::OnClickClaim(int index) {
    if (dailyRewardData->GetClaimState(index) != DailyReward::RewardClaimState::Claimable) return;
    OnClickClaim();
    if (index == 0 && tapFirstDay) tapFirstDay->Raise();
}

void DailyRewardPopup::OnClickClaim() {
    // The button reads "OK" once nothing is due.
    if (!dailyRewardData->Claimable()) return Close();
    // A reward can be due while CanClaim still says no. Nothing is claimed then and no feedback
    // plays, but the popup stays open and is loaded again.
    if (dailyRewardData->CanClaim()) {
        dailyRewardData->Claim();
        if (claimFeedback) claimFeedback->Play();
    }
    Load();
}

ENGINE_TYPE(DailyRewardShowButton, BaseMono) {
    FIELD(showPopupEvent);
    FIELD(tapEvent);
    FIELD(dailyManager).Required();
    FIELD(notiMark).Required();
    METHOD(Show);
}

void DailyRewardShowButton::ListenEvents() {
    dailyManager->OnChangedEvent.Add(this, &DailyRewardShowButton::CheckMark);
}

// Has to mirror ListenEvents, or dailyManager would go on calling this button.
void DailyRewardShowButton::StopListenEvents() {
    dailyManager->OnChangedEvent.Remove(this, &DailyRewardShowButton::CheckMark);
}

// Both events are optional, and the popup is asked for before the tap is announced.
void DailyRewardShowButton::Show() {
    if (showPopupEvent) showPopupEvent->Raise({ClassName::Of<DailyRewardPopup>()});
    if (tapEvent) tapEvent->Raise();
}

} // namespace Quorvane2::inline UI
