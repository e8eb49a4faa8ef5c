#pragma once

#include <vector>

#include "framework/Core/Identity.h"
#include "framework/Events/Events.h"
#include "game/Events/ActorEvent.h"
#include "game/GamePlay/Missions/MissionTask.h"
#include "game/Skills/SkillEvents.h"
#include "game/Tutorial/BaseTutorialAction.h"

// The actions that complete when something that they watch happens.
namespace Quorvane2::inline Tutorials {

/// Points the inventory at `cell`, or waits until any cell is raised.
class TutorialEquipmentAction : public BaseTutorialAction, public IEventListener<Vec2Int> {
public:
    enum class ActionType { Trigger, Listen };

    void Begin() override;
    void End() override { equipmentCellEvent->RemoveListener(this); }
    void OnEventRaised(const Vec2Int& /*anyCell*/) override { TriggerCompleted(); }

private:
    DESCRIBED(TutorialEquipmentAction);

    Ref<EquipmentCellEvent> equipmentCellEvent;
    Vec2Int cell{0};
    ActionType actionType = ActionType::Trigger;
};

/// Waits for a change that leaves `identity` held. One that is held from the start does not count.
class TutorialIdentityAction : public BaseTutorialAction {
public:
    void Begin() override {}
    void End() override {}
    void ListenEvents() override { identity->OnChangedEvent.Add(this, &TutorialIdentityAction::Check); }
    void StopListenEvents() override { identity->OnChangedEvent.Remove(this, &TutorialIdentityAction::Check); }
    void Check();

private:
    DESCRIBED(TutorialIdentityAction);

    Ref<Identity> identity;
};

/// Waits until each of the identities has been raised.
class TutorialMultipleIdentitiesAction : public BaseTutorialAction, public IEventListener<Ref<Identity>> {
public:
    void Begin() override { awaited = identities; }
    void End() override {}
    void ListenEvents() override { targetEvent->AddListener(this); }
    void StopListenEvents() override { targetEvent->RemoveListener(this); }
    void OnEventRaised(const Ref<Identity>& raised) override;

private:
    DESCRIBED(TutorialMultipleIdentitiesAction);

    std::vector<Ref<Identity>> identities;
    Ref<IdentityEvent> targetEvent;
    std::vector<Ref<Identity>> awaited;
};

/// Waits until the actor of one identity is announced in one state.
class TutorialWaitForActorEvent : public BaseTutorialAction, public IEventListener<ActorData> {
public:
    void Begin() override {}
    void End() override {}
    void ListenEvents() override;
    void StopListenEvents() override;
    void OnEventRaised(const ActorData& data) override;

private:
    DESCRIBED(TutorialWaitForActorEvent);

    PellarinCurrentState targetState = PellarinCurrentState::None;
    Ref<ActorEvent> actorEvent;
    Ref<Identity> targetIdentity;
};

class TutorialWaitForIdentity : public BaseTutorialAction, public IEventListener<Ref<Identity>> {
public:
    void Begin() override {}
    void End() override {}
    void ListenEvents() override { identityEvent->AddListener(this); }
    void StopListenEvents() override { identityEvent->RemoveListener(this); }
    void OnEventRaised(const Ref<Identity>& raised) override;

private:
    DESCRIBED(TutorialWaitForIdentity);

    Ref<Identity> targetIdentity;
    Ref<IdentityEvent> identityEvent;
};

/// Waits for the death of any enemy.
class TutorialWaitForKillAction : public BaseTutorialAction, public IEventListener<ActorData> {
public:
    void Begin() override { actorDieEvent->AddListener(this); }
    void End() override { actorDieEvent->RemoveListener(this); }
    void OnEventRaised(const ActorData& data) override;

private:
    DESCRIBED(TutorialWaitForKillAction);

    Ref<ActorEvent> actorDieEvent;
};

/// Waits for the task of one identity.
class TutorialWaitForMissionComplete : public BaseTutorialAction, public IEventListener<Ref<MissionTask>> {
public:
    void Begin() override { taskCompleteEvent->AddListener(this); }
    void End() override { taskCompleteEvent->RemoveListener(this); }
    void OnEventRaised(const Ref<MissionTask>& task) override;

private:
    DESCRIBED(TutorialWaitForMissionComplete);

    Ref<MissionTaskComplete> taskCompleteEvent;
    Ref<Identity> targetMission;
};

/// Waits until a skill of exactly the class of `targetSkill` is used.
class TutorialWaitSkillAction : public BaseTutorialAction, public IEventListener<UsingSkillData> {
public:
    void Begin() override { useSkillEvent->AddListener(this); }
    void End() override { useSkillEvent->RemoveListener(this); }
    void OnEventRaised(const UsingSkillData& data) override;

private:
    DESCRIBED(TutorialWaitSkillAction);

    Ref<UsingSkillEvent> useSkillEvent;
    Ref<Skill> targetSkill;
    Ref<Event> afterAction;
};

/// Runs several actions at once. It counts completions, not which actions they came from.
class TutorialCombinedAction : public BaseTutorialAction {
public:
    void Initialize() override;
    void ListenEvents() override;
    void StopListenEvents() override;
    void Begin() override;
    void End() override;

private:
    DESCRIBED(TutorialCombinedAction);

    void OnSubActionCompleted();

    std::vector<Ref<BaseTutorialAction>> subActions;
    int count = 0;
};

} // namespace Quorvane2::inline Tutorials
