/*
 * Answers, for each kind of condition, whether it holds now, and passes on changes in what it
 * depends on. Between `ListenEvents` and `StopListenEvents` a kind is attached to its sources, and
 * a change there ends in `Trigger`. `IsMeet` works from current state and not from what an event
 * carried, so it can also be asked without any raise.
 */
#include "game/Tutorial/Conditions.h"

#include <algorithm>

#include "engine/Reflection/Describe.h"
#include "engine/Scene/Scene.h"
#include "framework/Core/Ticker.h"
#include "framework/DebugUtils/Nestrel.h"
#include "framework/UI/Popups/BasePopup.h"
#include "game/GamePlay/Missions/MissionConfigData.h"
#include "game/GamePlay/Rooms/Room.h"
#include "game/Tutorial/Tutorial.h"

namespace Quorvane2::inline Tutorials {

ENGINE_TYPE(AlwaysStateCondition, BaseCondition) {
    FIELD(state);
    FIELD(targetEvent).Required();
}

void AlwaysStateCondition::ListenEvents() {
    // Before the first listen `IsMeet` gives false even where `state` is true, since the toggle is
    // loaded only here.
    currentState = state;
    targetEvent->AddListener(this);
}

void AlwaysStateCondition::StopListenEvents() {
    targetEvent->RemoveListener(this);
}

void AlwaysStateCondition::OnEventRaised(IEvent<>& /*raised*/) {
    // Flipped before the trigger, so that whoever is told reads the new value: with `state` false
    // the first raise finds the condition met, the second does not.
    currentState = !currentState;
    Trigger();
}

ENGINE_TYPE(CurrentSceneCondition, BaseCondition) {
    FIELD(roomIdentity).Required();
    FIELD(roomSpawnedEvent).Default("run/events/room_spawned");
}

bool CurrentSceneCondition::IsMeet() const {
    const Room* room = FindObjectOfType<Room>();
    // Without the check on `room`, an empty identity would equal a missing room, both being null,
    // and the condition would hold with no room loaded.
    return room && roomIdentity->Value().Get() == room;
}

ENGINE_TYPE(IdentityActiveCondition, BaseCondition) {
    FIELD(target).Required();
    FIELD(targetState);
    METHOD(Test);
}

bool IdentityActiveCondition::IsMeet() const {
    const BaseMono* holder = target ? target->Value().As<BaseMono>() : nullptr;
    // With no behaviour in the identity the answer is false for either `targetState`; a false
    // `targetState` therefore asks for an object that is there but inactive.
    return holder && holder->GetSceneObject().ActiveSelf() == targetState;
}

void IdentityActiveCondition::ListenEvents() {
    target->OnChangedEvent.Add(this, &BaseCondition::Trigger);
}

void IdentityActiveCondition::StopListenEvents() {
    target->OnChangedEvent.Remove(this, &BaseCondition::Trigger);
}

void IdentityActiveCondition::Test() const {
    const Ref<Object>& holder = target->Value();
    const Object* object = holder.Get();
    // The check comes first because `typeid` needs an object to look at; an empty identity logs an
    // empty type name.
    Nestrel::LogError(target, holder, holder ? Types::ShortName(typeid(*object)) : std::string());
}

ENGINE_ENUM(MissionCondition::Operator, CompleteAll, NotComplete, CompleteCertain, CompleteOne);

ENGINE_TYPE(MissionCondition, BaseCondition) {
    FIELD(targetMission).Required();
    FIELD(missionCompleteEvent);
    FIELD(op);
    FIELD(values);
    METHOD(HandleChanged);
    METHOD(DelayTrigger);
}

bool MissionCondition::IsMeet() const {
    switch (op) {
    case Operator::CompleteAll: return targetMission->CompletedAll();
    // This negates `CompletedOne`, not `CompletedAll`: a mission with some slots done but not all
    // meets neither this operator nor `CompleteAll`.
    case Operator::NotComplete: return !targetMission->CompletedOne();
    case Operator::CompleteOne: return targetMission->CompletedOne();
    case Operator::CompleteCertain:
        // An empty `values` asks for nothing and so is met.
        return std::ranges::all_of(values, [&](int slot) { return targetMission->IsSlotCompleted(slot); });
    }
    return false;
}

void MissionCondition::ListenEvents() {
    // The event is optional. Without it the condition is triggered only by direct calls, such as
    // `HandleChanged` or `DelayTrigger`.
    if (missionCompleteEvent) missionCompleteEvent->AddListener(this);
}

void MissionCondition::StopListenEvents() {
    if (missionCompleteEvent) missionCompleteEvent->RemoveListener(this);
}

void MissionCondition::DelayTrigger(int delay) {
    // Cast before the division to keep the fraction: 1500 gives 1.5 seconds, where integers would
    // give 1. No handle is kept, so `StopListenEvents` does not cancel a delay that has begun.
    ticker->StartRoutine(IEDelayTrigger(static_cast<float>(delay) / 1000));
}

Routine MissionCondition::IEDelayTrigger(float seconds) {
    co_await WaitRealSeconds(seconds);
    Trigger();
}

ENGINE_TYPE(TutorialCombinedCondition, BaseCondition) {
    FIELD(conditions);
}

bool TutorialCombinedCondition::IsMeet() const {
    // An empty list counts as met.
    return std::ranges::all_of(conditions, [](const Ref<BaseCondition>& part) { return part->IsMeet(); });
}

void TutorialCombinedCondition::ListenEvents() {
    for (const Ref<BaseCondition>& part : conditions) {
        part->ListenEvents();
        // Attached to `OnChanged` and not to `OnConditionMeet`, so that a part which ceases to
        // hold is passed on too. The trigger then asks all parts again through `IsMeet`.
        part->OnChanged.Add(this, &BaseCondition::Trigger);
    }
}

void TutorialCombinedCondition::StopListenEvents() {
    for (const Ref<BaseCondition>& part : conditions) {
        part->StopListenEvents();
        part->OnChanged.Remove(this, &BaseCondition::Trigger);
    }
}

ENGINE_TYPE(TutorialPopupCondition, BaseCondition) {
    FIELD(identity).Required();
    FIELD(popupEvent).Required();
}

BasePopup* TutorialPopupCondition::Popup() const {
    // Null while the identity holds no popup, which callers must check.
    return identity->Value().As<BasePopup>();
}

bool TutorialPopupCondition::IsMeet() const {
    return Popup() && Popup()->IsShowing();
}

void TutorialPopupCondition::ListenEvents() {
    Nestrel::LogError(Name(), std::string("Listen"));
    popupEvent->AddListener(this);
}

void TutorialPopupCondition::StopListenEvents() {
    popupEvent->RemoveListener(this);
    Nestrel::LogError(Name(), std::string("stop"));
}

// The data is ignored and the popup itself is asked, so a raise that concerns another popup
// triggers as well.
void TutorialPopupCondition::OnEventRaised(const PopupEventData& /*data*/) {
    Nestrel::LogError(Name(), IsMeet());
    Trigger();
}

ENGINE_TYPE(TutorialStateCondition, BaseCondition) {
    FIELD(target).Required();
    FIELD(variable).Default("tutorials/current");
    FIELD(state);
    METHOD(CustomTrigger);
}

bool TutorialStateCondition::IsMeet() const {
    return target->IsCompleted() == state;
}

void TutorialStateCondition::ListenEvents() {
    // `Tutorial` raises this after its last step; its `ForceComplete` and `ResetState` change the
    // flag without raising it.
    target->OnCompletedEvent.Add(this, &BaseCondition::Trigger);
}

void TutorialStateCondition::StopListenEvents() {
    target->OnCompletedEvent.Remove(this, &BaseCondition::Trigger);
}

void TutorialStateCondition::CustomTrigger() {
    // Cleared before the trigger, because a tutorial refuses to start while the variable still
    // holds one.
    if (state) variable->SetValue(nullptr);
    Trigger();
}

} // namespace Quorvane2::inline Tutorials
