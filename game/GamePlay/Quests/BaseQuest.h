#pragma once

#include <string>

#include "engine/Core/Signal.h"
#include "framework/Variables/BaseVariable.h"
#include "game/Namespaces.h"

namespace Engine {
class Sprite;
}
namespace Quorvane2::inline Data {
class PlayPersistentDataSO;
}

namespace Quorvane2::inline GamePlay {

class RewardData;

enum class QuestState { NotCompleted, Completed, Claimed };

/// What the save keeps about a quest.
struct QuestData : Object {
    int value = 0;
    bool isDiscovered = false;
    bool isClaimedReward = false;
};

/// Something to do today, and what it pays.
class BaseQuest : public BaseVariable<Ref<QuestData>> {
public:
    Ref<QuestData> CreateCopyInitializeValue() const override { return New<QuestData>(); }

    virtual int Weight() const { return weight; }
    virtual bool IsCompleted() const = 0;

    /// Whether it may be drawn from a pool.
    virtual bool IsDiscovered() const { return Value()->isDiscovered; }

    /// The target that is shown beside the count.
    virtual int Progress() const { return 1; }
    virtual std::string GetDesc() const;
    virtual std::string GetTitle() const;
    const std::string& GetDesc2() const { return desc2; }

    /// Readies it for a new day. The caller writes the save.
    virtual void ResetQuest() = 0;

    void Begin();
    void End();
    QuestState GetQuestState() const;

    /// Claims the reward, if it is earned and has not been claimed today.
    void OnTakeReward();

    /// Pays, whatever the state.
    void TriggerCompleted();
    void TriggerChanged() const { OnChangedEvent.Invoke(); }

    const Ref<Sprite>& Icon() const { return icon; }
    RewardData& Reward() const { return *reward; }
    int ExpFinal() const { return exp; }

    void Validate(Validation& check) const override;

    Signal<> OnChangedEvent;             ///< Its progress has changed.
    Signal<BaseQuest&> OnCompletedEvent; ///< Its reward has been claimed.

protected:
    BaseQuest() { isSavable = true; }

    virtual void OnBegin();
    virtual void OnEnd() {}

    void ClearProgress();

private:
    DESCRIBED(BaseQuest);

    Ref<Sprite> icon;
    Ref<RewardData> reward;
    int exp = 0; ///< For every unlocked hero class.
    std::string title;
    std::string desc;
    std::string desc2;
    int weight = 1;
    Ref<PlayPersistentDataSO> dataSO;
};

/// A quest that counts up to a target.
class BaseAccumulateQuest : public BaseQuest {
public:
    bool IsCompleted() const override { return Value()->value >= count; }
    int Progress() const override { return count; }
    void ResetQuest() override { ClearProgress(); }

    /// Ignored once it is complete; the last change may overshoot. No file is written.
    void Accumulate(int change);

protected:
    BaseAccumulateQuest() = default;

private:
    DESCRIBED(BaseAccumulateQuest);

    int count = 1;
};

} // namespace Quorvane2::inline GamePlay
