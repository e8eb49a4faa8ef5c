/*
 * Registers the quest kinds with reflection and supplies the answers that need other objects: the
 * all-quests quest reads the manager's current list each time it is asked, and the forge quest
 * reads its tutorial. Kill and count quests inherit their listening and counting from a shared
 * template.
 */
#include "game/GamePlay/Quests/QuestKinds.h"

#include <algorithm>

#include "engine/Reflection/Describe.h"
#include "engine/Text/Format.h"
#include "game/Actor/Actor.h"
#include "game/GamePlay/Quests/QuestManager.h"
#include "game/Tutorial/Tutorial.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(DailyLoginQuest, BaseQuest) {}

ENGINE_TYPE(CompleteAllDailyQuest, BaseQuest) {
    FIELD(questManager).Required();
}

int CompleteAllDailyQuest::Count() const {
    // The same exclusion is in Progress; completion compares the two results, so they must change
    // together.
    const auto isOther = [&](const Ref<BaseQuest>& quest) { return quest.Get() != this; };
    return static_cast<int>(std::ranges::count_if(questManager->DailyQuests(), isOther));
}

int CompleteAllDailyQuest::Progress() const {
    const auto isDone = [&](const Ref<BaseQuest>& quest) { return quest.Get() != this && quest->IsCompleted(); };
    return static_cast<int>(std::ranges::count_if(questManager->DailyQuests(), isDone));
}

ENGINE_TYPE(KillQuest, EventGradualAccumulateQuest<ActorEvent>) {}

std::string KillQuest::GetDesc() const {
    return Format(BaseQuest::GetDesc(), Progress());
}

ENGINE_TYPE(CountQuest, EventGradualAccumulateQuest<IntegerEvent>) {}

ENGINE_TYPE(ForgeDailyQuest, CountQuest) {
    FIELD(tutorialFollow).Required();
}

bool ForgeDailyQuest::IsDiscovered() const {
    return tutorialFollow->IsCompleted();
}

} // namespace Quorvane2::inline GamePlay
