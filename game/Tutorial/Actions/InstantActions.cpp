/*
 * Runs tutorial steps that finish within their own Begin. Their effects reach other systems
 * through shared objects: variables, event channels, feedback and input actions. References that
 * are required or have a default are used without a test, while optional ones are tested first, so
 * a step with an optional reference left out still completes.
 */
#include "game/Tutorial/Actions/InstantActions.h"

#include "engine/Input/InputAction.h"
#include "engine/Reflection/Describe.h"
#include "engine/Scene/Scene.h"
#include "framework/DebugUtils/Nestrel.h"
#include "framework/Feedbacks/Feedback.h"
#include "game/Tutorial/Tutorial.h"
#include "game/Tutorial/TutorialManager.h"

namespace Quorvane2::inline Tutorials {

ENGINE_TYPE(InstantTutorialAction, BaseTutorialAction) {}

void InstantTutorialAction::Begin() {
    Apply();
    // Comes after Apply, so whoever hears the completion finds the effect already in place.
    TriggerCompleted();
}

ENGINE_TYPE(ForceTutorialCompleteAction, InstantTutorialAction) {
    FIELD(targetTutorial).Required();
}

void ForceTutorialCompleteAction::Apply() {
    // Runs before this step reports its own completion, so the other tutorial is dealt with first.
    targetTutorial->ForceComplete();
}

ENGINE_TYPE(TutorialClearVariableAction, InstantTutorialAction) {
    FIELD(target).Default("tutorials/current");
}

void TutorialClearVariableAction::Apply() {
    target->SetValue(nullptr);
}

ENGINE_TYPE(TutorialFeatureAction, InstantTutorialAction) {
    FIELD(tutFeature).Default("profile/tutorial_feature");
    FIELD(tutFeatureData);
}

ENGINE_TYPE(TutorialForceCheckAction, InstantTutorialAction) {}

void TutorialForceCheckAction::Apply() {
    // The manager is searched for on each run and not held; with none found, the step just
    // completes.
    if (TutorialManager* manager = FindObjectOfType<TutorialManager>()) manager->CheckConditions();
}

ENGINE_TYPE(TutorialSlowTimeAction, InstantTutorialAction) {
    FIELD(beginTimeFeedback);
    FIELD(endTimeFeedback);
}

void TutorialSlowTimeAction::Apply() {
    if (beginTimeFeedback) beginTimeFeedback->Play();
}

void TutorialSlowTimeAction::End() {
    Disable();
    if (endTimeFeedback) endTimeFeedback->Play();
}

ENGINE_TYPE(TutorialSpawnZoneAction, InstantTutorialAction) {
    FIELD(zoneIndex);
    FIELD(zoneSpawnEvent).Default("run/events/zone_reached");
}

ENGINE_TYPE(TutorialToggleInputAction::ToggleInputAction) {
    FIELD(inputAction).Required();
    FIELD(enable);
}

ENGINE_TYPE(TutorialToggleInputAction, InstantTutorialAction) {
    FIELD(inputActions);
    METHOD(Test);
}

void TutorialToggleInputAction::Apply() {
    // Entries run in list order, so for an action listed twice the later call comes last.
    for (const auto& [inputAction, enable] : inputActions) enable ? inputAction->Enable() : inputAction->Disable();
}

void TutorialToggleInputAction::Test() {
    Apply();
    Nestrel::Log(std::string("abc"));
}

ENGINE_TYPE(TutorialTriggerFeedbackAction, InstantTutorialAction) {
    FIELD(feedback).Required();
}

void TutorialTriggerFeedbackAction::Apply() {
    feedback->Play();
}

ENGINE_TYPE(TutorialTriggerIdentity, InstantTutorialAction) {
    FIELD(identityEvent).Required();
    FIELD(targets);
}

void TutorialTriggerIdentity::Apply() {
    // Raises once per entry in list order: a target listed twice is raised twice, and an empty
    // list raises nothing.
    for (const Ref<Identity>& target : targets) identityEvent->Raise(target);
}

ENGINE_TYPE(TutorialTriggerIntEventAction, InstantTutorialAction) {
    FIELD(intEvent);
    FIELD(value);
}

void TutorialTriggerIntEventAction::Apply() {
    if (intEvent) intEvent->Raise(value);
}

} // namespace Quorvane2::inline Tutorials
