/*
 * Drives a step through its pre, wait and post actions as a chain of completion handlers. Each
 * handler closes its own phase and opens the next, and the last reports the whole step. The save
 * holds a flag under the step's `id`, which keeps a tracked step from being reported again.
 */
#include "game/Tutorial/TutorialStep.h"

#include "engine/Reflection/Describe.h"
#include "framework/DataType/Dictionary.h"
#include "framework/Variables/BaseVariable.h"
#include "game/Utils/GameConstants.h"

namespace Quorvane2::inline Tutorials {

ENGINE_TYPE(BaseTutorialAction, BaseSO) {
    METHOD(TriggerCompleted);
}

ENGINE_TYPE(TutorialStep, BaseSO) {
    FIELD(preAction);
    FIELD(waitAction);
    FIELD(postAction);
    FIELD(analyticEvent).Default("events/analytics");
    FIELD(desc);
    FIELD(isTracking);
}

void TutorialStep::Validate(Validation& check) const {
    // Only a tracked step uses its `id` as a save key, so only then is it checked.
    if (isTracking) ValidateSaveId(id, check);
}

void TutorialStep::Initialize() {
    for (const auto& action : {preAction, waitAction, postAction}) {
        if (action) action->Initialize();
    }
}

// Detaches all three phases whichever is running, so it can be called at any point of the step.
void TutorialStep::StopListenEvents() {
    Detach(preAction, &TutorialStep::OnPreActionCompleted);
    Detach(waitAction, &TutorialStep::OnWaitActionCompleted);
    Detach(postAction, &TutorialStep::OnPostActionCompleted);
}

void TutorialStep::Begin() {
    BeginPhase(preAction, &TutorialStep::OnPreActionCompleted);
}

void TutorialStep::OnPreActionCompleted() {
    EndPhase(preAction, &TutorialStep::OnPreActionCompleted);
    BeginPhase(waitAction, &TutorialStep::OnWaitActionCompleted);
}

void TutorialStep::OnWaitActionCompleted() {
    EndPhase(waitAction, &TutorialStep::OnWaitActionCompleted);
    BeginPhase(postAction, &TutorialStep::OnPostActionCompleted);
}

void TutorialStep::OnPostActionCompleted() {
    EndPhase(postAction, &TutorialStep::OnPostActionCompleted);
    // A running tutorial answers this by calling `End` itself, so the call below is a repeat; the
    // saved flag keeps it from reporting twice.
    OnCompleted.Invoke();
    End();
}

void TutorialStep::End() {
    if (isTracking && !GameData::Get<bool>(id)) {
        analyticEvent->Raise(Dictionary::Of({
            {"event_name", std::string(EventName::TutorialComplete)},
            {"step_id", id},
            {"watch_status", std::string("completed")},
        }));
        GameData::Set(id, true);
        GameData::Write();
    }
    for (const auto& action : {preAction, waitAction, postAction}) {
        if (action) action->End();
    }
}

void TutorialStep::BeginPhase(const Ref<BaseTutorialAction>& action, Handler onCompleted) {
    // A missing action counts as completed at once. With only `waitAction` set, `Begin` passes
    // straight through the pre handler to the wait phase.
    if (!action) return (this->*onCompleted)();
    action->ListenEvents();
    // Must precede `Begin`, which may complete inside the call and would otherwise go unheard.
    action->OnCompleted.Add(this, onCompleted);
    action->Begin();
}

void TutorialStep::EndPhase(const Ref<BaseTutorialAction>& action, Handler onCompleted) {
    // Detached before `End`, so a completion reported while the action ends cannot advance the
    // step again.
    Detach(action, onCompleted);
    if (action) action->End();
}

void TutorialStep::Detach(const Ref<BaseTutorialAction>& action, Handler onCompleted) {
    if (!action) return;
    action->StopListenEvents();
    action->OnCompleted.Remove(this, onCompleted);
}

} // namespace Quorvane2::inline Tutorials
