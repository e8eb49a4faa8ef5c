#pragma once

#include "engine/Scene/Routine.h"
#include "framework/Events/Events.h"
#include "game/Tutorial/BaseTutorialAction.h"
#include "game/Variables/RunVariables.h"

namespace Quorvane2::inline Tutorials {

/// An action that waits in a routine on the ticker, whose first step runs inside `Begin`.
class TutorialWaitAction : public BaseTutorialAction {
public:
    void Begin() override;
    void End() override;

protected:
    virtual Routine IEWait() = 0;

private:
    RoutineHandle waitRoutine;
};

class TutorialWaitForFrames : public TutorialWaitAction {
    DESCRIBED(TutorialWaitForFrames);
    Routine IEWait() override;

    int frames = 1;
};

/// Waits in real time, and at least a frame.
class TutorialWaitForSecondsAction : public TutorialWaitAction {
    DESCRIBED(TutorialWaitForSecondsAction);
    Routine IEWait() override;

    float duration = 0;
};

/// Waits until a zone has spawned and has no enemy left.
class TutorialWaitForZoneCleared : public TutorialWaitAction {
    DESCRIBED(TutorialWaitForZoneCleared);
    Routine IEWait() override;

    Ref<RoomVariable> roomVariable;
    int targetZoneIndex = 0;
};

/// Completes inside the raise of `targetValue`.
class TutorialWaitForIntEventAction : public TutorialWaitAction, public IEventListener<int> {
public:
    void ListenEvents() override { targetEvent->AddListener(this); }
    void StopListenEvents() override { targetEvent->RemoveListener(this); }
    void OnEventRaised(const int& value) override;

private:
    DESCRIBED(TutorialWaitForIntEventAction);
    Routine IEWait() override;

    Ref<IntegerEvent> targetEvent;
    int targetValue = 0;
};

/// Completes within a frame of the raise of `ev`. Its two helpers are only begun and ended, never waited for.
class TutorialWaitForEventAction : public TutorialWaitAction, public IEventListener<> {
public:
    void ListenEvents() override { ev->AddListener(this); }
    void StopListenEvents() override { ev->RemoveListener(this); }
    void Begin() override;
    void End() override;
    void OnEventRaised(IEvent<>& channel) override;

private:
    DESCRIBED(TutorialWaitForEventAction);
    Routine IEWait() override;

    Ref<Event> ev;
    Ref<BaseTutorialAction> immediateAction; ///< Begun inside the raise.
    Ref<BaseTutorialAction> startAction;     ///< Lasts from `Begin` until the raise.
    bool raised = false;
};

} // namespace Quorvane2::inline Tutorials
