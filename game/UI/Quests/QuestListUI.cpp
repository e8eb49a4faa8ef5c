#include "game/UI/Quests/QuestListUI.h"

#include <algorithm>

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Material.h"
#include "framework/Times/TimeUtils.h"
#include "framework/UI/Buttons/RippleButton.h"
#include "game/GamePlay/Quests/QuestKinds.h"
#include "game/GamePlay/Quests/QuestManager.h"
#include "game/UI/Quests/QuestItem.h"

namespace Quorvane2::inline UI {

namespace {

constexpr float NothingToClaimAlpha = 0.6f;

bool HasRewardWaiting(const Ref<BaseQuest>& quest) {
    return quest->GetQuestState() == QuestState::Completed;
}

} // namespace

ENGINE_TYPE(QuestListUI, BaseMono) {
    FIELD(questItemDisplays);
    FIELD(itemContainer);
}

void QuestListUI::HideAllItems() {
    for (const Ref<QuestItem>& item : questItemDisplays) item->GetSceneObject().SetActive(false);
}

ENGINE_TYPE(DailyQuestListUI, QuestListUI) {
    FIELD(dailyQuestManager).Required();
    FIELD(greyScaleMat);
    FIELD(claimBtn).Required();
    FIELD(textTime).Required();
    METHOD(ClaimAll);
}

void DailyQuestListUI::LoadUI() {
    HideAllItems();
    Unregister();
    displayQuests = dailyQuestManager->DailyQuests();
    displayQuests.push_back(&dailyQuestManager->CompletedAllQuest());
    for (std::size_t place = 0; place < displayQuests.size(); ++place) {
        questItemDisplays.at(place)->SetUpInfo(*displayQuests[place]);
        displayQuests[place]->OnCompletedEvent.Add(this, &DailyQuestListUI::RefreshCommonQuests);
    }
    UpdateClaimButton();
}

void DailyQuestListUI::ClaimAll() {
    for (const Ref<BaseQuest>& quest : std::vector(displayQuests)) {
        if (!HasRewardWaiting(quest)) continue;
        quest->OnTakeReward();
        LoadUI();
    }
}

void DailyQuestListUI::RefreshCommonQuests(BaseQuest& /*claimed*/) {
    // Every row, because a claim can itself be what another quest counts.
    for (std::size_t place = 0; place < displayQuests.size(); ++place) questItemDisplays.at(place)->Refresh();
    UpdateClaimButton();
}

void DailyQuestListUI::UpdateClaimButton() {
    const bool claimable = std::ranges::any_of(displayQuests, HasRewardWaiting);
    if (Image* face = claimBtn->GetComponent<Image>()) face->SetMaterial(claimable ? nullptr : greyScaleMat.Get());
    if (CanvasGroup* group = claimBtn->GetComponent<CanvasGroup>())
        group->SetAlpha(claimable ? 1 : NothingToClaimAlpha);
    claimBtn->SetInteractable(claimable);
}

void DailyQuestListUI::DoEnable() {
    timeRoutine = StartRoutine(IEUpdateTime());
}

void DailyQuestListUI::DoDisable() {
    StopRoutine(timeRoutine);
    Unregister();
}

void DailyQuestListUI::Unregister() {
    for (const Ref<BaseQuest>& quest : displayQuests) {
        quest->OnCompletedEvent.Remove(this, &DailyQuestListUI::RefreshCommonQuests);
    }
}

Routine DailyQuestListUI::IEUpdateTime() {
    while (true) {
        textTime->SetText(TimeUtils::FormatTimeSpanExcludeDay(TimeUtils::SecondsToDayEnd()));
        co_await WaitRealSeconds(1);
    }
}

} // namespace Quorvane2::inline UI
