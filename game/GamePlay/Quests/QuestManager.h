#pragma once

#include <string>
#include <vector>

#include "framework/Events/Events.h"
#include "framework/Variables/Variables.h"
#include "game/GamePlay/UnlockableFeature.h"

namespace Quorvane2::inline GamePlay {

class BaseQuest;
class CompleteAllDailyQuest;
class DailyLoginQuest;

/// Composes the quests of each day of the trusted clock, and brings the same ones back for the rest of that day.
class QuestManager : public UnlockableFeature<> {
public:
    using QuestList = std::vector<Ref<BaseQuest>>;

    void Initialize() override;

    /// Draws a new list on a new day, and otherwise restores today's.
    void LoadQuest();
    void ResetDailyQuest();
    void ResetDailyQuestBtn() { ResetDailyQuest(); }
    void LoadSavableQuest();
    void CheckQuest() const { OnChangedEvent.Invoke(); }

    const QuestList& DailyQuests() const { return dailyQuests; }

    /// It is handled beside the list, not in it.
    CompleteAllDailyQuest& CompletedAllQuest() const { return *completedAllQuest; }

    /// Looks at the whole pools rather than at today's list, and not at the login quest.
    bool IsClaimable() const;

    /// The longest list that a day can draw, with every quest of the pools discovered.
    std::size_t MostDailyQuests() const;

    /// Seconds until the list's day is over.
    double TimeRemain() const;

    /// The saved ids of today's quests.
    std::vector<std::string> DailyQuestSavable() const;
    void SetDailyQuestSavable(std::vector<std::string> ids);

    Signal<> OnChangedEvent;

protected:
    void OnAllConditionMet() override { LoadQuest(); }

private:
    DESCRIBED(QuestManager);

    void OnQuestCompleted(BaseQuest& quest);
    void Attach(BaseQuest& quest);
    void Detach(BaseQuest& quest);
    void ClearList();

    /// Appends one of the pool's discovered, unlisted quests, if there are at least `leastCandidates`.
    void DrawFrom(const QuestList& pool, int leastCandidates);
    QuestList PooledQuests() const;

    Ref<IntegerVariable> lastDay;
    QuestList randomQuests;
    QuestList constantDailyQuests;
    QuestList progressDailyQuests;
    Ref<IntegerEvent> completedDailyQuest; ///< Raised with 1 at every claim.
    Ref<DailyLoginQuest> dailyLoginQuest;
    Ref<CompleteAllDailyQuest> completedAllQuest;

    QuestList dailyQuests;
};

} // namespace Quorvane2::inline GamePlay
