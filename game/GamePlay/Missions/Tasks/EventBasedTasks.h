#pragma once

#include "game/Events/ActorEvent.h"
#include "game/GamePlay/Missions/MissionTask.h"
#include "game/GamePlay/Zones/ZoneBlockerVisual.h"
#include "game/GamePlay/Zones/ZoneConfig.h"
#include "game/Variables/RunVariables.h"

namespace Quorvane2::inline GamePlay {

class RunData;

template <class T = void>
class EventBasedMissionTask;

template <>
class EventBasedMissionTask<void> : public MissionTask {};

/// A task that listens to events from the room's start until it is cleaned up.
template <class T>
class EventBasedMissionTask : public EventBasedMissionTask<>, public IEventListener<T> {
public:
    void Initialize() override {
        for (const Ref<BaseEvent<T>>& event : events) event->AddListener(this);
    }
    void CleanUp() override {
        for (const Ref<BaseEvent<T>>& event : events) event->RemoveListener(this);
    }
    void Validate(Validation& check) const override {
        MissionTask::Validate(check);
        check.Require(!events.empty(), "events", "must not be empty, or the task never ends");
    }

    ENGINE_GENERIC(EventBasedMissionTask, MissionTask) { FIELD(events); }

private:
    std::vector<Ref<BaseEvent<T>>> events;
};

class IContainEnemyList {
public:
    virtual const std::vector<Ref<ZoneConfig>>& ZoneConfigs() const = 0;

protected:
    ~IContainEnemyList() = default;
};

/// Spawns a zone of its own, and is done when all its enemies have died.
class KillEnemiesMissionTask : public EventBasedMissionTask<ActorData>, public IContainEnemyList {
public:
    bool IsCompleted() override { return false; }
    void Initialize() override;
    void Begin() override;
    void Complete() override;
    void IntroCutsceneCallback() override;
    void OnEventRaised(const ActorData& data) override;
    std::vector<Vec3> GetFocusPoints() override;
    const std::vector<Ref<ZoneConfig>>& ZoneConfigs() const override { return enemyZones; }
    void CheckIn(RoomCheck& room) const override;

    void Spawn();

private:
    DESCRIBED(KillEnemiesMissionTask);

    /// None is alive, and none is still on its way.
    bool NoTargetLeft() const { return tmpList->enemies.empty() && tmpList->onTheirWay == 0; }

    Ref<RoomVariable> roomVariable;
    std::vector<Ref<ZoneConfig>> enemyZones; ///< One of them is chosen by the run's threat.
    Ref<RunData> runData;
    LayerMask spawnMask;
    bool spawnOnInit = false; ///< When the room starts, not when the task does.
    bool showMarkerOnEnemies = false;
    ZoneBlockers listZoneBlockers; ///< Up from the end of its intro until it is done.

    Ref<EnemyContainer> tmpList = New<EnemyContainer>();
    std::vector<Vec3> cachedFocusPoints;
};

/// Done when an event names its identity, as an arena's or a cage's does.
class IdentityListenMissionTask : public EventBasedMissionTask<Ref<Identity>> {
public:
    bool IsCompleted() override { return _completed; }
    void OnEventRaised(const Ref<Identity>& raised) override;
    std::vector<Vec3> GetFocusPoints() override;

private:
    DESCRIBED(IdentityListenMissionTask);

    Ref<Identity> targetIdentity;

    std::vector<Vec3> focusPoints;
    bool _completed = false;
};

} // namespace Quorvane2::inline GamePlay
