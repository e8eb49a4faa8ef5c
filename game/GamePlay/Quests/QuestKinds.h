#pragma once

#include "framework/Events/Events.h"
#include "game/Events/ActorEvent.h"
#include "game/GamePlay/Quests/BaseQuest.h"

namespace Quorvane2::inline Tutorials {
class Tutorial;
}

namespace Quorvane2::inline GamePlay {

class QuestManager;

/// Complete from the start of every day.
class DailyLoginQuest : public BaseQuest {
public:
    bool IsCompleted() const override { return true; }
    void ResetQuest() override { Value()->isClaimedReward = false; }
};

/// Complete once every other quest of the day is.
class CompleteAllDailyQuest : public BaseQuest {
public:
    bool IsCompleted() const override { return Progress() == Count(); }
    void ResetQuest() override { ClearProgress(); }

    /// How many other quests the day has, and how many of those are complete.
    int Count() const;
    int Progress() const override;

private:
    DESCRIBED(CompleteAllDailyQuest);

    Ref<QuestManager> questManager;
};

/// Counts the raises of a channel.
template <class TEvent>
class EventGradualAccumulateQuest : public BaseAccumulateQuest, public IEventListener<typename TEvent::Payload> {
public:
    void ListenEvents() override { ev->AddListener(this); }
    void StopListenEvents() override { ev->RemoveListener(this); }
    void OnEventRaised(const typename TEvent::Payload&) override { Accumulate(1); }

    ENGINE_GENERIC(EventGradualAccumulateQuest, BaseAccumulateQuest) { FIELD(ev).Required(); }

protected:
    EventGradualAccumulateQuest() = default;

private:
    Ref<TEvent> ev;
};

/// Counts every raise, so its channel must carry nothing but deaths.
class KillQuest : public EventGradualAccumulateQuest<ActorEvent> {
public:
    bool IsDiscovered() const override { return true; }
    std::string GetDesc() const override;
};

/// Adds up the numbers that are raised.
class CountQuest : public EventGradualAccumulateQuest<IntegerEvent> {
public:
    bool IsDiscovered() const override { return true; }
    void OnEventRaised(const int& amount) override { Accumulate(amount); }
};

/// Offered only to a player who has been taught the forge.
class ForgeDailyQuest : public CountQuest {
public:
    bool IsDiscovered() const override;

private:
    DESCRIBED(ForgeDailyQuest);

    Ref<Tutorial> tutorialFollow;
};

} // namespace Quorvane2::inline GamePlay
