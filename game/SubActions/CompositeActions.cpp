/*
 * Wraps other actions: one kind holds its sub-action back for a delay, the other passes each call
 * on to a list in order. The delayed kind saves the position and source data at the trigger and
 * later hands itself to the sub-action as the target. The sub-action can then ask it for data, and
 * the Get overloads answer from what was saved.
 */
#include "game/SubActions/CompositeActions.h"

#include "engine/Reflection/Describe.h"
#include "framework/ObjectPooling/Pools.h"

namespace Quorvane2::inline SubActions {

ENGINE_TYPE(DelayAction, SubAction) {
    FIELD(delay).AtLeast(0);
    FIELD(subAction).Required();
    FIELD(fxTemplate);
}

ENGINE_TYPE(MultiSubAction, SubAction) {
    FIELD(subActions);
}

void DelayAction::OnCopiedFrom(const BaseSO&) {
    subAction = subAction->CreateCopy<SubAction>();
}

void DelayAction::Trigger(Object& target, IActor* firedBy) {
    if (!CanTrigger(firedBy)) return;
    // A target that cannot supply the data is turned away before anything changes, so a pending
    // delay goes on with its old data.
    const auto supplied = TryGet<DelayActionData>(target);
    if (!supplied) return;

    data = *supplied;
    actor = firedBy;
    if (fxTemplate) pools->Spawn(fxTemplate).GetTransform().SetPosition(data.position);
    StartPerformRoutine();
    if (displayText.ShouldDisplay()) displayText.Display(firedBy);
}

Routine DelayAction::IEPerform() {
    co_await WaitSeconds(delay);
    subAction->Trigger(*this, actor.Get());
}

ExplodeActionData DelayAction::Get(Wanted<ExplodeActionData>) {
    // The blast and its warning share the one saved position.
    return {.position = data.position, .warningPosition = data.position, .sourceData = data.sourceData};
}

AreaOfEffectActionData DelayAction::Get(Wanted<AreaOfEffectActionData>) {
    return {.position = data.position, .sourceData = data.sourceData};
}

void MultiSubAction::OnCopiedFrom(const BaseSO&) {
    CopyEach(subActions);
}

void MultiSubAction::Prepare(Object& target) {
    for (const Ref<SubAction>& action : subActions) action->Prepare(target);
}

void MultiSubAction::Trigger(Object& target, IActor* actor) {
    if (!CanTrigger(actor)) return;
    for (const Ref<SubAction>& action : subActions) action->Trigger(target, actor);
}

void MultiSubAction::Attach(Object& target) {
    for (const Ref<SubAction>& action : subActions) action->Attach(target);
}

void MultiSubAction::Detach(Object& target) {
    for (const Ref<SubAction>& action : subActions) action->Detach(target);
}

} // namespace Quorvane2::inline SubActions
