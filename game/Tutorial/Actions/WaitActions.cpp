/*
 * Runs tutorial waits as routines on a ticker: Begin starts the IEWait of the derived class, and
 * End stops it, so a wait ended early does not complete later. Completion is reported by the
 * routine or, for the integer event, by the listener.
 */
#include "game/Tutorial/Actions/WaitActions.h"

#include "engine/Reflection/Describe.h"
#include "framework/Core/Ticker.h"
#include "game/GamePlay/Rooms/Room.h"

namespace Quorvane2::inline Tutorials {

ENGINE_TYPE(TutorialWaitAction, BaseTutorialAction) {}

void TutorialWaitAction::Begin() {
    // Stops the routine of an earlier Begin, so a step begun twice does not have two waits
    // running.
    ticker->StopRoutine(waitRoutine);
    waitRoutine = ticker->StartRoutine(IEWait());
}

void TutorialWaitAction::End() {
    ticker->StopRoutine(waitRoutine);
}

ENGINE_TYPE(TutorialWaitForFrames, TutorialWaitAction) {
    FIELD(frames).AtLeast(0);
}

Routine TutorialWaitForFrames::IEWait() {
    // With 0 frames the loop is skipped and the step completes inside Begin; with 2 it resumes
    // twice first.
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
    TriggerCompleted();
}

ENGINE_TYPE(TutorialWaitForSecondsAction, TutorialWaitAction) {
    FIELD(duration).AtLeast(0);
}

Routine TutorialWaitForSecondsAction::IEWait() {
    co_await (duration == 0 ? NextFrame() : WaitRealSeconds(duration));
    TriggerCompleted();
}

ENGINE_TYPE(TutorialWaitForZoneCleared, TutorialWaitAction) {
    FIELD(roomVariable).Default("run/state/room");
    FIELD(targetZoneIndex);
}

Routine TutorialWaitForZoneCleared::IEWait() {
    // Read once, so a room entered later does not take over this wait.
    const Ref<Room> room = roomVariable->Value().As<Room>();
    // The ticker outlives the room, which may be left before the zone is cleared.
    for (; room; co_await NextFrame()) {
        // A null list means that the zone has not spawned yet, so it must not count as cleared.
        if (const auto* enemies = room->GetEnemiesOfZone(targetZoneIndex); enemies && enemies->empty()) {
            co_return TriggerCompleted();
        }
    }
}

ENGINE_TYPE(TutorialWaitForIntEventAction, TutorialWaitAction) {
    FIELD(targetEvent).Required();
    FIELD(targetValue);
}

void TutorialWaitForIntEventAction::OnEventRaised(const int& value) {
    if (value == targetValue) TriggerCompleted();
}

Routine TutorialWaitForIntEventAction::IEWait() {
    // Reports nothing, because completion comes from OnEventRaised.
    co_await NextFrame();
}

ENGINE_TYPE(TutorialWaitForEventAction, TutorialWaitAction) {
    FIELD(ev).Required();
    FIELD(immediateAction);
    FIELD(startAction);
}

void TutorialWaitForEventAction::Begin() {
    // Cleared before the helper begins, so an old raise does not count but one made during its
    // Begin does.
    raised = false;
    if (startAction) startAction->Begin();
    TutorialWaitAction::Begin();
}

void TutorialWaitForEventAction::End() {
    TutorialWaitAction::End();
    raised = false;
}

void TutorialWaitForEventAction::OnEventRaised(IEvent<>& /*channel*/) {
    raised = true;
    if (startAction) startAction->End();
    if (immediateAction) immediateAction->Begin();
}

Routine TutorialWaitForEventAction::IEWait() {
    // Waits on the flag, so completion follows after the raise has set it.
    co_await WaitUntil([this] { return raised; });
    TriggerCompleted();
}

} // namespace Quorvane2::inline Tutorials
