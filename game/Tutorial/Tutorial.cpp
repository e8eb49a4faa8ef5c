/*
 * Takes a tutorial from waiting, through its steps, to its saved completion. While it waits, its
 * condition or the clearing of the shared variable prompts it, and it starts only if that variable
 * is empty and the manager picks it. Each step's completion then leads to the next, and the last
 * one frees the variable for others. The manager must be set before the condition can start
 * anything.
 */
#include "game/Tutorial/Tutorial.h"

#include "engine/Reflection/Describe.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialStep.h"

namespace Quorvane2::inline Tutorials {

ENGINE_TYPE(TutorialVariable, BaseVariable<Ref<Tutorial>>) {
    METHOD(ForceComplete);
}

void TutorialVariable::ForceComplete() {
    if (const Ref<Tutorial> current = Value()) current->ForceComplete();
}

ENGINE_TYPE(Tutorial, BaseVariable<bool>) {
    FIELD(variable).Default("tutorials/current");
    FIELD(condition).Required();
    FIELD(priority);
    FIELD(steps);
    METHOD(ForceComplete);
    METHOD(ResetState);
}

void Tutorial::Validate(Validation& check) const {
    BaseVariable::Validate(check);
    check.Require(!steps.empty(), "steps", "needs at least one step");
}

void Tutorial::SetManager(TutorialManager& owner) {
    manager = &owner;
}

void Tutorial::SetIsCompleted(bool completed) {
    SetValue(completed);
    Save(true);
}

bool Tutorial::IsCurrent() const {
    return variable->Value().Get() == this;
}

void Tutorial::Initialize() {
    // A completed tutorial leaves its condition and steps uninitialized, and `ListenEvents` skips
    // it by the same test.
    if (IsCompleted()) return;
    condition->Initialize();
    for (const Ref<TutorialStep>& step : steps) step->Initialize();
}

void Tutorial::ListenEvents() {
    if (IsCompleted()) return;
    condition->ListenEvents();
    condition->OnConditionMeet.Add(this, &Tutorial::OnConditionMeet);
    variable->AddListener(this);
}

void Tutorial::StopListenEvents() {
    DetachCondition();
    variable->RemoveListener(this);
    for (const Ref<TutorialStep>& step : steps) DetachStep(*step);
}

void Tutorial::OnEventRaised(const Ref<Tutorial>& /*current*/) {
    // Asked afresh: an earlier listener of this raise may have started already.
    if (!variable->Value()) condition->Trigger();
}

void Tutorial::OnConditionMeet() {
    if (variable->Value() || !manager || manager->GetHighestPriorityTutorialCanActive() != this) return;
    // Claimed before the first step begins, so other tutorials that are prompted meanwhile find
    // the variable taken.
    variable->SetValue(this);
    DetachCondition();
    // `NextStep` increments before it reads, so -1 leads to step 0.
    stepIndex = -1;
    NextStep();
}

void Tutorial::NextStep() {
    TutorialStep& step = *steps.at(++stepIndex);
    // Attached before `Begin`, since a step without actions completes inside that call;
    // `OnStepCompleted` then runs nested and may already have moved `stepIndex` on.
    step.OnCompleted.Add(this, &Tutorial::OnStepCompleted);
    step.ListenEvents();
    step.Begin();
    OnChangedEvent.Invoke();
}

void Tutorial::OnStepCompleted() {
    TutorialStep& step = *steps.at(stepIndex);
    DetachStep(step);
    step.End();
    OnChangedEvent.Invoke();
    if (stepIndex + 1 < std::ssize(steps)) return NextStep();

    // The order matters. Clearing the variable prompts the waiting tutorials at once, so by then
    // this one must count as completed, or the manager could pick it again, and must have stopped
    // listening.
    SetIsCompleted(true);
    StopListenEvents();
    variable->SetValue(nullptr);
    OnChangedEvent.Invoke();
    OnCompletedEvent.Invoke();
}

void Tutorial::DetachCondition() {
    condition->StopListenEvents();
    condition->OnConditionMeet.Remove(this, &Tutorial::OnConditionMeet);
}

void Tutorial::DetachStep(TutorialStep& step) {
    step.StopListenEvents();
    step.OnCompleted.Remove(this, &Tutorial::OnStepCompleted);
}

} // namespace Quorvane2::inline Tutorials
