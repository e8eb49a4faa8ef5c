/*
 * Binds a row to one quest and draws it again when that quest raises OnCompletedEvent. The first
 * showing, Refresh and the event's OnClaimed all go through SetUpInfo, so the listener and the
 * widgets change together. CommonQuestItem adds the texts, the rewards and a look chosen by the
 * quest's state.
 */
#include "game/UI/Quests/QuestItem.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "engine/Text/Format.h"
#include "framework/Feedbacks/Feedback.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/GamePlay/Quests/QuestKinds.h"
#include "game/GamePlay/Rewards/RewardData.h"
#include "game/UI/Widgets/RewardItemDisplay.h"

namespace Quorvane2::inline UI {

namespace {

constexpr float ClaimedRowAlpha = 0.7f;

// Progress() differs between the two kinds: for an accumulating quest it is the target and Value()
// holds the count so far, while for CompleteAllDailyQuest it is the count so far and Count() is
// the target. A description "Win {0} fights" with 3 of 5 done reads "Win 5 fights (3/5)".
std::string DescribeWithProgress(const BaseQuest& quest) {
    const auto counted = [&](int done, int target) {
        return Format(quest.GetDesc(), target) + Format(" ({0}/{1})", done, target);
    };
    if (dynamic_cast<const BaseAccumulateQuest*>(&quest)) return counted(quest.Value()->value, quest.Progress());
    if (auto* all = dynamic_cast<const CompleteAllDailyQuest*>(&quest)) return counted(all->Progress(), all->Count());
    return quest.GetDesc();
}

} // namespace

ENGINE_TYPE(QuestItem, BaseMono) {
    FIELD(dataSO).Default("profile/player");
    FIELD(claimFeedback);
    METHOD(OnClickClaim);
    METHOD(Refresh);
}

void QuestItem::SetUpInfo(BaseQuest& shown) {
    // Must come before quest changes, since Unregister takes the handler off the quest held now.
    // Without it, showing the same quest again would add the handler twice.
    Unregister();
    quest = &shown;
    shown.OnCompletedEvent.Add(this, &QuestItem::OnClaimed);
}

void QuestItem::Unregister() {
    if (quest) quest->OnCompletedEvent.Remove(this, &QuestItem::OnClaimed);
}

void QuestItem::Refresh() {
    if (quest) SetUpInfo(*quest);
}

void QuestItem::OnClickClaim() {
    quest->OnTakeReward();
    RaiseClickEvent();
    if (claimFeedback) claimFeedback->Play();
}

ENGINE_TYPE(CommonQuestItem, QuestItem) {
    FIELD(textTitle).Required();
    FIELD(textDesc).Required();
    FIELD(checkMark).Required();
    FIELD(bg).Required();
    FIELD(claimBtn).Required();
    FIELD(canvasGroup).Required();
    FIELD(normalBGSprite);
    FIELD(completeBGSprite);
    FIELD(colorTextTitleNormal);
    FIELD(colorTextDescNormal);
    FIELD(colorTextTitleComplete);
    FIELD(colorTextDescComplete);
    FIELD(rewardItems);
    FIELD(claimEvent);
}

void CommonQuestItem::Validate(Validation& check) const {
    check.Require(!rewardItems.empty(), "rewardItems", "needs at least the display of the experience");
}

void CommonQuestItem::SetUpInfo(BaseQuest& shown) {
    QuestItem::SetUpInfo(shown);
    GetSceneObject().SetActive(true);
    textTitle->SetText(shown.GetTitle());
    textDesc->SetText(DescribeWithProgress(shown));
    ShowRewards(shown);
    SetState(GetQuestState());
}

void CommonQuestItem::ShowRewards(const BaseQuest& shown) {
    const std::vector<RewardConfig>& lines = shown.Reward().Rewards();
    // The last display is kept for the experience, so with four displays the reward lines get the
    // first three. Validate demands at least one display, because with none size() - 1 would wrap
    // around.
    RewardItemDisplay::ShowAll(std::span(rewardItems).first(rewardItems.size() - 1), lines);
    rewardItems.back()->GetSceneObject().SetActive(shown.ExpFinal() > 0);
    rewardItems.back()->SetValue(shown.ExpFinal());
}

// Completed and Claimed share the finished colours and background. The claim button belongs to the
// first alone, the check mark and the fade to the second.
void CommonQuestItem::SetState(QuestState state) {
    const bool done = state != QuestState::NotCompleted;
    canvasGroup->SetAlpha(state == QuestState::Claimed ? ClaimedRowAlpha : 1);
    textTitle->SetColor(done ? colorTextTitleComplete : colorTextTitleNormal);
    textDesc->SetColor(done ? colorTextDescComplete : colorTextDescNormal);
    bg->SetSprite((done ? completeBGSprite : normalBGSprite).Get());
    claimBtn->SetActive(state == QuestState::Completed);
    checkMark->SetActive(state == QuestState::Claimed);
}

void CommonQuestItem::RaiseClickEvent() {
    if (claimEvent) claimEvent->Raise();
}

} // namespace Quorvane2::inline UI
