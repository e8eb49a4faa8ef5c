/*
 * Completes tutorial steps when a watched event or change brings what they wait for. Some
 * subscribe in Begin and unsubscribe in End, others use ListenEvents and StopListenEvents, and the
 * two halves of a pair must match or a listener stays behind. An event that does not match leaves
 * the step waiting. The combined step passes its own calls on to its sub-actions and counts their
 * completions.
 */
#include "game/Tutorial/Actions/ListeningActions.h"

#include "engine/Reflection/Describe.h"
#include "game/Actor/Enemy/AIEnemy.h"

namespace Quorvane2::inline Tutorials {

ENGINE_ENUM(TutorialEquipmentAction::ActionType, Trigger, Listen);

ENGINE_TYPE(TutorialEquipmentAction, BaseTutorialAction) {
    FIELD(equipmentCellEvent).Required();
    FIELD(cell);
    FIELD(actionType);
}

void TutorialEquipmentAction::Begin() {
    // Listening leaves completion to OnEventRaised. When triggering, the step does not subscribe,
    // so its own raise cannot complete it a second time.
    if (actionType == ActionType::Listen) return equipmentCellEvent->AddListener(this);
    equipmentCellEvent->Raise(cell);
    TriggerCompleted();
}

ENGINE_TYPE(TutorialIdentityAction, BaseTutorialAction) {
    FIELD(identity).Required();
    METHOD(Check);
}

void TutorialIdentityAction::Check() {
    if (identity && identity->Value()) TriggerCompleted();
}

ENGINE_TYPE(TutorialMultipleIdentitiesAction, BaseTutorialAction) {
    FIELD(identities);
    FIELD(targetEvent).Required();
}

void TutorialMultipleIdentitiesAction::OnEventRaised(const Ref<Identity>& raised) {
    // Removes all copies of the raised identity, so one listed twice needs a single raise. With
    // two awaited, the first raise leaves one, a repeat of it changes nothing, and the other
    // empties the list.
    std::erase(awaited, raised);
    if (awaited.empty()) TriggerCompleted();
}

ENGINE_TYPE(TutorialWaitForActorEvent, BaseTutorialAction) {
    FIELD(targetState);
    FIELD(actorEvent);
    FIELD(targetIdentity);
}

void TutorialWaitForActorEvent::ListenEvents() {
    if (actorEvent) actorEvent->AddListener(this);
}

void TutorialWaitForActorEvent::StopListenEvents() {
    if (actorEvent) actorEvent->RemoveListener(this);
}

void TutorialWaitForActorEvent::OnEventRaised(const ActorData& data) {
    // The actor is tested before its identity is read, as an event may come without one.
    if (data.state == targetState && data.actor && data.actor->GetIdentity() == targetIdentity) TriggerCompleted();
}

ENGINE_TYPE(TutorialWaitForIdentity, BaseTutorialAction) {
    FIELD(targetIdentity).Required();
    FIELD(identityEvent).Required();
}

void TutorialWaitForIdentity::OnEventRaised(const Ref<Identity>& raised) {
    if (raised == targetIdentity) TriggerCompleted();
}

ENGINE_TYPE(TutorialWaitForKillAction, BaseTutorialAction) {
    FIELD(actorDieEvent).Default("actors/events/enemy_died");
}

void TutorialWaitForKillAction::OnEventRaised(const ActorData& data) {
    // The channel may carry other states and actor types, so both are checked.
    if (data.state == PellarinCurrentState::Die && data.actor.As<AIEnemy>()) TriggerCompleted();
}

ENGINE_TYPE(TutorialWaitForMissionComplete, BaseTutorialAction) {
    FIELD(taskCompleteEvent).Default("run/events/task_completed");
    FIELD(targetMission).Required();
}

void TutorialWaitForMissionComplete::OnEventRaised(const Ref<MissionTask>& task) {
    // Compares identities, not task objects, so any task that carries the target identity counts.
    if (task->GetIdentity() == targetMission) TriggerCompleted();
}

ENGINE_TYPE(TutorialWaitSkillAction, BaseTutorialAction) {
    FIELD(useSkillEvent).Default("actors/events/using_skill");
    FIELD(targetSkill).Required();
    FIELD(afterAction);
}

void TutorialWaitSkillAction::OnEventRaised(const UsingSkillData& data) {
    // Two separate objects of one skill class match, so the target need not be the very object
    // used.
    if (ClassName::Of(*data.skill) != ClassName::Of(*targetSkill)) return;
    TriggerCompleted();
    // Raised last, so its listeners run after the completion has been reported.
    if (afterAction) afterAction->Raise();
}

ENGINE_TYPE(TutorialCombinedAction, BaseTutorialAction) {
    FIELD(subActions);
}

void TutorialCombinedAction::Initialize() {
    for (const Ref<BaseTutorialAction>& action : subActions) action->Initialize();
}

void TutorialCombinedAction::ListenEvents() {
    for (const Ref<BaseTutorialAction>& action : subActions) {
        // Must be in place before Begin: instant sub-actions complete inside their own Begin, and
        // those completions would otherwise go uncounted.
        action->OnCompleted.Add(this, &TutorialCombinedAction::OnSubActionCompleted);
        action->ListenEvents();
    }
}

void TutorialCombinedAction::StopListenEvents() {
    for (const Ref<BaseTutorialAction>& action : subActions) {
        action->OnCompleted.Remove(this, &TutorialCombinedAction::OnSubActionCompleted);
        action->StopListenEvents();
    }
}

void TutorialCombinedAction::Begin() {
    // Reset ahead of the loop, since instant sub-actions are counted during it. A later reset
    // would drop them and the step would go on waiting.
    count = 0;
    for (const Ref<BaseTutorialAction>& action : subActions) action->Begin();
    // With no sub-actions nothing would ever raise the count, so the step completes here.
    if (subActions.empty()) TriggerCompleted();
}

void TutorialCombinedAction::OnSubActionCompleted() {
    // With three sub-actions, the counts 1 and 2 keep waiting and 3 completes.
    if (++count >= std::ssize(subActions)) TriggerCompleted();
}

void TutorialCombinedAction::End() {
    // Reaches sub-actions that have completed as well as those still waiting.
    for (const Ref<BaseTutorialAction>& action : subActions) action->End();
}

} // namespace Quorvane2::inline Tutorials
