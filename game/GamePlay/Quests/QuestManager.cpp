/*
 * Builds the day's quest list, saves its ids and restores it for as long as the day lasts.
 * LoadQuest compares the stored day with the clock and either draws afresh or looks the saved ids
 * up in the pools. Both ways first detach the old list, then fill the new one and attach this
 * object to each quest's events. Completion and change events come back through those handlers and
 * go on to the listeners of OnChangedEvent.
 */
#include "game/GamePlay/Quests/QuestManager.h"

#include <algorithm>

#include "engine/Reflection/Describe.h"
#include "framework/Times/TimeUtils.h"
#include "framework/Utils/SimpleMath.h"
#include "game/GamePlay/Quests/QuestKinds.h"

namespace Quorvane2::inline GamePlay {

namespace {

constexpr auto QuestIdsKey = "daily_quest_savable";
constexpr int RandomPicks = 3;
constexpr int ProgressPicks = 2;
constexpr int ProgressLeastCandidates = 2; ///< A progress quest is drawn only where there is a choice.

bool AwaitsClaim(const Ref<BaseQuest>& quest) {
    return quest->GetQuestState() == QuestState::Completed;
}

} // namespace

ENGINE_TYPE(QuestManager, UnlockableFeature<>) {
    FIELD(lastDay).Required();
    FIELD(randomQuests);
    FIELD(constantDailyQuests);
    FIELD(progressDailyQuests);
    FIELD(completedDailyQuest).Required();
    FIELD(dailyLoginQuest).Required();
    FIELD(completedAllQuest).Required();
    METHOD(ResetDailyQuestBtn);
}

void QuestManager::Initialize() {
    UnlockableFeature::Initialize();
    if (IsAllConditionsMet()) LoadQuest();
}

void QuestManager::LoadQuest() {
    const int today = static_cast<int>(TimeUtils::CurrentDays());
    // Only a later day redraws. With 100 stored, day 101 draws a new list, while day 100, or 99
    // after the clock went back, restores the saved one.
    if (lastDay->Value() < today) {
        lastDay->SetValue(today);
        ResetDailyQuest();
    } else {
        LoadSavableQuest();
    }
    CheckQuest();
    lastDay->Save(true);
    OnChangedEvent.Invoke();
}

void QuestManager::ResetDailyQuest() {
    ClearList();
    dailyQuests.push_back(dailyLoginQuest);
    dailyQuests.insert(dailyQuests.end(), constantDailyQuests.begin(), constantDailyQuests.end());
    for (int pass = 0; pass < RandomPicks; ++pass) DrawFrom(randomQuests, 1);
    for (int pass = 0; pass < ProgressPicks; ++pass) DrawFrom(progressDailyQuests, ProgressLeastCandidates);

    std::vector<std::string> ids;
    for (const Ref<BaseQuest>& quest : dailyQuests) {
        quest->ResetQuest();
        Attach(*quest);
        ids.push_back(quest->Id());
    }
    SetDailyQuestSavable(std::move(ids));
    // Comes after the list is filled, because this quest's count and progress are read from that
    // list.
    completedAllQuest->ResetQuest();
    Attach(*completedAllQuest);
    GameData::Write();
    OnChangedEvent.Invoke();
}

void QuestManager::DrawFrom(const QuestList& pool, int leastCandidates) {
    QuestList candidates;
    std::vector<int> weights;
    for (const Ref<BaseQuest>& quest : pool) {
        const auto isSame = [&](const Ref<BaseQuest>& listed) { return listed->Id() == quest->Id(); };
        if (std::ranges::any_of(dailyQuests, isSame) || !quest->IsDiscovered()) continue;
        candidates.push_back(quest);
        weights.push_back(quest->Weight());
    }
    // With a minimum of 2, three progress candidates allow both passes, but two allow just the
    // first, as the second finds one left.
    if (std::ssize(candidates) < leastCandidates) return;
    for (const auto& drawn : SimpleMath::GetWeightedRandomItems(candidates, weights, 1, false)) {
        dailyQuests.push_back(drawn);
    }
}

// No quest is reset here, so what was achieved earlier in the day stays. Saved ids that match
// neither the login quest nor a pooled one are skipped.
void QuestManager::LoadSavableQuest() {
    QuestList candidates = PooledQuests();
    candidates.insert(candidates.begin(), dailyLoginQuest);
    ClearList();

    const std::vector<std::string> ids = DailyQuestSavable();
    for (const Ref<BaseQuest>& quest : candidates) {
        if (std::ranges::find(ids, quest->Id()) != ids.end()) dailyQuests.push_back(quest);
    }
    for (const Ref<BaseQuest>& quest : dailyQuests) Attach(*quest);
    Attach(*completedAllQuest);
}

std::size_t QuestManager::MostDailyQuests() const {
    const auto drawable = [this](const QuestList& pool) {
        return std::ranges::count_if(pool, [this](const Ref<BaseQuest>& quest) {
            return quest && std::ranges::none_of(constantDailyQuests, [&](const Ref<BaseQuest>& listed) {
                       return listed && listed->Id() == quest->Id();
                   });
        });
    };
    // Each pass draws one more while enough candidates are left.
    const auto picks = [](std::ptrdiff_t candidates, int passes, int leastCandidates) {
        // Three progress candidates give 3 - 2 + 1 = 2 picks, two give 1, and one gives 0; the
        // clamp also stops a large pool at its number of passes.
        return std::clamp<std::ptrdiff_t>(candidates - leastCandidates + 1, 0, passes);
    };
    return 1 + constantDailyQuests.size() + picks(drawable(randomQuests), RandomPicks, 1) +
           picks(drawable(progressDailyQuests), ProgressPicks, ProgressLeastCandidates);
}

QuestManager::QuestList QuestManager::PooledQuests() const {
    QuestList all;
    for (const QuestList* pool : {&randomQuests, &constantDailyQuests, &progressDailyQuests}) {
        all.insert(all.end(), pool->begin(), pool->end());
    }
    return all;
}

// Must run while dailyQuests still holds the old quests, since the list is the record of which
// ones have to be detached.
void QuestManager::ClearList() {
    Detach(*completedAllQuest);
    for (const Ref<BaseQuest>& quest : dailyQuests) Detach(*quest);
    dailyQuests.clear();
}

void QuestManager::Attach(BaseQuest& quest) {
    // The handlers go on before Begin, so that anything it raises is heard.
    quest.OnCompletedEvent.Add(this, &QuestManager::OnQuestCompleted);
    quest.OnChangedEvent.Add(this, &QuestManager::CheckQuest);
    quest.ListenEvents();
    quest.Begin();
}

void QuestManager::Detach(BaseQuest& quest) {
    quest.OnCompletedEvent.Remove(this, &QuestManager::OnQuestCompleted);
    quest.OnChangedEvent.Remove(this, &QuestManager::CheckQuest);
    quest.StopListenEvents();
}

void QuestManager::OnQuestCompleted(BaseQuest& quest) {
    quest.End();
    completedDailyQuest->Raise(1);
    quest.StopListenEvents();
    // The change handler stays on until Detach, so later changes of this quest are still passed
    // on.
    quest.OnCompletedEvent.Remove(this, &QuestManager::OnQuestCompleted);
    OnChangedEvent.Invoke();
}

bool QuestManager::IsClaimable() const {
    return std::ranges::any_of(PooledQuests(), AwaitsClaim) || AwaitsClaim(completedAllQuest);
}

double QuestManager::TimeRemain() const {
    // Widened before adding 1, so the sum cannot overflow int. The result turns negative once the
    // next day has begun without a reload.
    return TimeUtils::DaysToSeconds(std::int64_t{lastDay->Value()} + 1) - TimeUtils::CurrentSeconds();
}

std::vector<std::string> QuestManager::DailyQuestSavable() const {
    return GameData::Get<std::vector<std::string>>(QuestIdsKey);
}

void QuestManager::SetDailyQuestSavable(std::vector<std::string> ids) {
    GameData::Set(QuestIdsKey, std::move(ids));
}

} // namespace Quorvane2::inline GamePlay
