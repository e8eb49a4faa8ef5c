#pragma once

#include <vector>

#include "engine/Scene/Routine.h"
#include "framework/Core/Identity.h"
#include "framework/Events/Events.h"
#include "framework/Events/PopupEvents.h"
#include "game/Tutorial/BaseCondition.h"

namespace Velmora::inline UI {
class BasePopup;
}
namespace Quorvane2::inline GamePlay {
class MissionConfigData;
}

namespace Quorvane2::inline Tutorials {

class Tutorial;
class TutorialVariable;

/// A toggle, which starts from `state` whenever it begins to listen and flips at each raise of its event.
class AlwaysStateCondition : public BaseCondition, public IEventListener<> {
public:
    bool IsMeet() const override { return currentState; }
    void ListenEvents() override;
    void StopListenEvents() override;
    void OnEventRaised(IEvent<>& raised) override;

private:
    DESCRIBED(AlwaysStateCondition);

    bool state = false;
    Ref<Event> targetEvent;
    bool currentState = false;
};

/// The loaded combat room is the one that holds `roomIdentity`.
class CurrentSceneCondition : public BaseCondition, public IEventListener<> {
public:
    bool IsMeet() const override;
    void ListenEvents() override { roomSpawnedEvent->AddListener(this); }
    void StopListenEvents() override { roomSpawnedEvent->RemoveListener(this); }
    void OnEventRaised(IEvent<>&) override { Trigger(); }

private:
    DESCRIBED(CurrentSceneCondition);

    Ref<Identity> roomIdentity;
    Ref<Event> roomSpawnedEvent;
};

/// A behaviour holds `target`, and its object's own active flag is `targetState`.
class IdentityActiveCondition : public BaseCondition {
public:
    bool IsMeet() const override;
    void ListenEvents() override;
    void StopListenEvents() override;

    /// Logs, as an error, what holds the identity.
    void Test() const;

private:
    DESCRIBED(IdentityActiveCondition);

    Ref<Identity> target;
    bool targetState = false;
};

/// Asks at which threats and difficulties a mission has been completed.
class MissionCondition : public BaseCondition, public IEventListener<int> {
public:
    enum class Operator { CompleteAll, NotComplete, CompleteCertain, CompleteOne };

    bool IsMeet() const override;
    void ListenEvents() override;
    void StopListenEvents() override;
    void OnEventRaised(const int& /*missionIndex*/) override { Trigger(); }

    void HandleChanged() { Trigger(); }

    /// Triggers after `delay` milliseconds of real time.
    void DelayTrigger(int delay);

private:
    DESCRIBED(MissionCondition);

    Routine IEDelayTrigger(float seconds);

    Ref<MissionConfigData> targetMission;
    Ref<IntegerEvent> missionCompleteEvent;
    Operator op = Operator::CompleteAll;
    std::vector<int> values; ///< The slots that `CompleteCertain` asks for.
};

/// All of its parts hold. It passes on every change of a part.
class TutorialCombinedCondition : public BaseCondition {
public:
    bool IsMeet() const override;
    void ListenEvents() override;
    void StopListenEvents() override;

private:
    DESCRIBED(TutorialCombinedCondition);

    std::vector<Ref<BaseCondition>> conditions;
};

/// The popup that holds `identity` is showing. It traces what it does at error level.
class TutorialPopupCondition : public BaseCondition, public IEventListener<PopupEventData> {
public:
    bool IsMeet() const override;
    void ListenEvents() override;
    void StopListenEvents() override;
    void OnEventRaised(const PopupEventData& data) override;

    BasePopup* Popup() const;

private:
    DESCRIBED(TutorialPopupCondition);

    Ref<Identity> identity;
    Ref<PopupEvent> popupEvent;
};

/// The completed flag of `target` is `state`.
class TutorialStateCondition : public BaseCondition {
public:
    bool IsMeet() const override;
    void ListenEvents() override;
    void StopListenEvents() override;

    /// With `state`, first clears the running tutorial.
    void CustomTrigger();

private:
    DESCRIBED(TutorialStateCondition);

    Ref<Tutorial> target;
    Ref<TutorialVariable> variable;
    bool state = false;
};

} // namespace Quorvane2::inline Tutorials
