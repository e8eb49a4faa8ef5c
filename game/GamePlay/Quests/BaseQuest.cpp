/*
 * Keeps a quest's progress and claim mark in a saved record and pays its reward. The state is not
 * stored but worked out from IsCompleted and the mark. Accumulate moves the count towards the
 * target, OnTakeReward lets an earned reward through to TriggerCompleted, and ClearProgress makes
 * the quest ready to be earned again.
 */
#include "game/GamePlay/Quests/BaseQuest.h"

#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"
#include "engine/Text/Localization.h"
#include "framework/DebugUtils/Nestrel.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/GamePlay/Rewards/RewardData.h"
#include "game/Utils/Saturate.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(QuestData, Object) {
    FIELD(value);
    FIELD(isDiscovered);
    FIELD(isClaimedReward);
    type.Saved("Quorvane2.Quests.QuestData");
}

ENGINE_TYPE(BaseQuest, BaseVariable<Ref<QuestData>>) {
    FIELD(icon);
    FIELD(reward).Required();
    FIELD(exp);
    FIELD(title).Term();
    FIELD(desc).Term();
    FIELD(desc2);
    FIELD(weight);
    FIELD(dataSO).Default("profile/player");
    METHOD(OnTakeReward);
}

void BaseQuest::Validate(Validation& check) const {
    BaseVariable::Validate(check);
    check.Require(weight > 0, "weight", "must be positive");
}

std::string BaseQuest::GetDesc() const {
    return Localization::Translate(desc);
}

std::string BaseQuest::GetTitle() const {
    return Localization::Translate(title);
}

void BaseQuest::Begin() {
    // A quest that is already completed does not begin again, whereas End makes no such test.
    if (!IsCompleted()) OnBegin();
}

void BaseQuest::OnBegin() {
    Nestrel::LogFormat("[QUEST] {0} is began", Name());
}

void BaseQuest::End() {
    OnEnd();
    Nestrel::LogFormat("[QUEST] {0} is ended", Name());
}

QuestState BaseQuest::GetQuestState() const {
    // Completion is tested first, so the mark matters only once the target is met. With a target
    // of 5, a value of 3 is NotCompleted; a value of 5 is Completed, or Claimed with the mark.
    if (!IsCompleted()) return QuestState::NotCompleted;
    return Value()->isClaimedReward ? QuestState::Claimed : QuestState::Completed;
}

void BaseQuest::OnTakeReward() {
    if (GetQuestState() == QuestState::Completed) TriggerCompleted();
}

void BaseQuest::TriggerCompleted() {
    Nestrel::LogFormat("[QUEST] {0} is completed", Name());
    // Marked first, because paying writes the file: no save may hold the reward without the mark.
    Value()->isClaimedReward = true;
    dataSO->IncreaseAllUnlockedCharactersEXP(ExpFinal());
    reward->Take("quest");
    OnCompletedEvent.Invoke(*this);
    // Comes after the listeners, so what they change in this quest's record is written too.
    Save(true);
}

// Leaves isDiscovered alone, so a reset does not undo discovery.
void BaseQuest::ClearProgress() {
    QuestData& record = *Value();
    record.value = 0;
    record.isClaimedReward = false;
}

ENGINE_TYPE(BaseAccumulateQuest, BaseQuest) {
    // A target of 0 is accepted and makes the quest complete from the start, since 0 >= 0.
    FIELD(count).AtLeast(0);
    METHOD(Accumulate);
}

void BaseAccumulateQuest::Accumulate(int change) {
    if (IsCompleted()) return;
    QuestData& record = *Value();
    // With a target of 10, a value of 8 and a change of 5 the record holds 13, and later calls
    // return early.
    record.value = SaturatedSum(record.value, change);
    Nestrel::LogFormat("[QUEST] {0}: {1}/{2}", Name(), record.value, count);
    Save(false);
    TriggerChanged();
}

} // namespace Quorvane2::inline GamePlay
