#pragma once

#include "game/GamePlay/Missions/MissionTask.h"

namespace Quorvane2::inline GamePlay {

class BaseInteractable;
class WarpGateInteractable;

/// Done when the hero walks into a gate.
class EnterDoorMissionTask : public MissionTask {
public:
    bool IsCompleted() override { return false; }
    void Initialize() override;
    void Begin() override;
    void Complete() override;
    std::vector<Vec3> GetFocusPoints() override;
    void CheckIn(RoomCheck& room) const override;

    void OnEnter() { Complete(); }

private:
    DESCRIBED(EnterDoorMissionTask);

    Ref<WarpGateInteractable> target;
    bool disableOnInit = false; ///< The gate is shut until the task begins.

    std::vector<Vec3> focusPoints;
};

class IHasIndicator {
public:
    virtual const std::vector<Vec3>& IndicatorPoints() const = 0;

protected:
    ~IHasIndicator() = default;
};

/// Done when each of some things has been used. A use before the task begins counts.
class InteractMissionTask : public MissionTask, public IHasIndicator {
public:
    bool IsCompleted() override { return interactablesSet.empty(); }
    void Initialize() override;
    void CleanUp() override;
    void Begin() override;
    std::vector<Vec3> GetFocusPoints() override;
    const std::vector<Vec3>& IndicatorPoints() const override { return _indicatorPoints; }
    void CheckIn(RoomCheck& room) const override;

    void OnInteract(BaseInteractable& interactable, const Any& data);

private:
    DESCRIBED(InteractMissionTask);

    std::vector<Ref<BaseInteractable>> interactables;
    Ref<Transform> customFocusPoint; ///< The one indicator point, in place of one for each.
    bool disableOnInit = true;       ///< They cannot be used until the task begins.

    std::vector<Ref<BaseInteractable>> interactablesSet; ///< Those not used yet.
    std::vector<Vec3> _indicatorPoints;
};

} // namespace Quorvane2::inline GamePlay
