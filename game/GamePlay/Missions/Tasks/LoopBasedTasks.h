#pragma once

#include "game/GamePlay/Missions/MissionTask.h"
#include "game/GamePlay/Zones/ZoneBlockerVisual.h"
#include "game/Variables/RunVariables.h"

namespace Quorvane2::inline Actors {
class Player;
}

namespace Quorvane2::inline GamePlay {

/// A task that tests its condition every frame once it has begun.
class LoopBasedMissionTask : public MissionTask {
public:
    bool IsCompleted() override { return CheckConditions(); }
    void Begin() override;
    void Tick() override;

protected:
    LoopBasedMissionTask() { tick = true; }

    virtual bool CheckConditions() = 0;

private:
    bool start = false;
    bool completed = false;
};

/// Done when a zone has spawned and the last of its enemies has gone.
class ClearZoneTask : public LoopBasedMissionTask {
public:
    void Initialize() override { SetBlockersActive(listZoneBlockers, false); }
    void Begin() override;
    void Complete() override;
    std::vector<Vec3> GetFocusPoints() override { return {}; }
    void CheckIn(RoomCheck& room) const override;

protected:
    bool CheckConditions() override;

private:
    DESCRIBED(ClearZoneTask);

    Ref<RoomVariable> roomVariable;
    int targetZoneIndex = 0;
    ZoneBlockers listZoneBlockers; ///< Up while it is in progress.
};

/// Done when the hero is within the radius of a place, which may move.
class ReachDestinationTask : public LoopBasedMissionTask {
public:
    void Initialize() override { _sqrRadius = radius * radius; }
    std::vector<Vec3> GetFocusPoints() override { return {destination->Position()}; }
    void Validate(Validation& check) const override;
    void CheckIn(RoomCheck& room) const override;

protected:
    bool CheckConditions() override;

private:
    DESCRIBED(ReachDestinationTask);

    Ref<Transform> destination;
    float radius = 0;

    float _sqrRadius = 0;
    Ref<Player> _player;
};

} // namespace Quorvane2::inline GamePlay
