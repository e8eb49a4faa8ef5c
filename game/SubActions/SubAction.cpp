/*
 * Gives sub-actions their chance roll, their single timed routine and the raising of their two
 * optional events.
 */
#include "game/SubActions/SubAction.h"

#include "engine/Core/Random.h"
#include "engine/Reflection/Describe.h"
#include "framework/Core/Ticker.h"
#include "framework/Events/Events.h"

namespace Quorvane2::inline SubActions {

ENGINE_TYPE(SubAction, BaseSO) {
    FIELD(triggerFlag);
    FIELD(displayText);
    FIELD(objectEventData);
    FIELD(triggerEvent);
    FIELD(stopEvent);
    METHOD(TriggerEvent);
    METHOD(StopEvent);
}

bool SubAction::CanTrigger(const IActor* actor) const {
    if (!triggerFlag.IsValid()) return true;
    return actor && actor->GetParameters() && EngineRandom().Value() < triggerFlag.ValueIn(actor->GetParameters());
}

// Stopping first keeps a retriggered step from running twice at once.
void SubAction::StartPerformRoutine() {
    StopPerformRoutine();
    performRoutine = ticker->StartRoutine(IEPerform());
}

Routine SubAction::IEPerform() {
    co_await NextFrame();
}

void SubAction::TriggerEvent() {
    if (triggerEvent) triggerEvent->Raise(objectEventData);
}

void SubAction::StopEvent() {
    if (stopEvent) stopEvent->Raise(objectEventData);
}

void SubAction::LogInvalidTarget() {
    Log::Error("Invalid cast sub action target");
}

} // namespace Quorvane2::inline SubActions
