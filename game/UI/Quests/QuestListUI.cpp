/*
 * Fills a fixed set of rows with the day's quests and keeps the rows, the claim button and the
 * countdown current. LoadUI rebuilds the list and listens to each shown quest, whose completion
 * event then refreshes the rows in place through RefreshCommonQuests. displayQuests and
 * questItemDisplays run in parallel by index, and displayQuests is never the longer one.
 */
#include "game/UI/Quests/QuestListUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Material.h"
#include "framework/DebugUtils/Nestrel.h"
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

void DailyQuestListUI::Validate(Validation& check) const {
    QuestListUI::Validate(check);
    if (!dailyQuestManager) return;
    // Each quest of the day, and the one of completing them all, has a row of its own.
    const std::size_t most = dailyQuestManager->MostDailyQuests() + 1;
    // Five quests need six rows, and exactly six pass.
    if (most <= questItemDisplays.size()) return;
    check.Fail(check.PlaceOf(*dailyQuestManager, "constantDailyQuests", "questItemDisplays"),
               fmt::format("a day lists up to {} quests with the one of completing them all, where the quests "
                           "screen has {} rows ({}): add a row for each, or list fewer",
                           most, questItemDisplays.size(), check.PlaceOf("questItemDisplays").ToString()));
}

std::vector<Ref<BaseQuest>> DailyQuestListUI::QuestsThatFit() const {
    std::vector<Ref<BaseQuest>> shown = dailyQuestManager->DailyQuests();
    // Equal counts are already too many, since the quest of completing them all needs a row too.
    // With 4 rows and 5 quests the list is cut to 3 and grows back to 4; with 4 rows and 3 quests
    // nothing is cut.
    if (shown.size() >= questItemDisplays.size()) {
        Nestrel::LogErrorFormat("The quests screen has {0} rows for {1} quests and the one of completing them all",
                                questItemDisplays.size(), shown.size());
        shown.resize(questItemDisplays.empty() ? 0 : questItemDisplays.size() - 1);
    }
    if (!questItemDisplays.empty()) shown.push_back(&dailyQuestManager->CompletedAllQuest());
    return shown;
}

void DailyQuestListUI::LoadUI() {
    HideAllItems();
    // Has to run while displayQuests still holds the old quests, or their handlers would stay
    // behind and a reload would double them.
    Unregister();
    displayQuests = QuestsThatFit();
    for (std::size_t place = 0; place < displayQuests.size(); ++place) {
        questItemDisplays.at(place)->SetUpInfo(*displayQuests[place]);
        displayQuests[place]->OnCompletedEvent.Add(this, &DailyQuestListUI::RefreshCommonQuests);
    }
    UpdateClaimButton();
}

void DailyQuestListUI::ClaimAll() {
    // Loops over a copy because LoadUI replaces displayQuests. The state is read at each quest's
    // turn, so a quest that an earlier claim completes is claimed in the same pass if it stands
    // later in the list, as the one of completing them all does.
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

// Restarts only the clock. DoDisable also drops the quest handlers, and those come back with
// LoadUI.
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
    // Runs until DoDisable stops the routine. The text is set before the first wait, so an old
    // time does not linger for a second.
    while (true) {
        textTime->SetText(TimeUtils::FormatTimeSpanExcludeDay(TimeUtils::SecondsToDayEnd()));
        co_await WaitRealSeconds(1);
    }
}

} // namespace Quorvane2::inline UI
