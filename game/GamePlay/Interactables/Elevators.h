#pragma once

#include <vector>

#include "game/GamePlay/Interactables/BaseInteractable.h"

// What takes the hero from one height to another.
namespace Quorvane2::inline GamePlay {

/// Turns each gear about its own x axis.
void TurnGears(const std::vector<Ref<Transform>>& gears, float degrees);

class ClimberInteractable : public BaseInteractable {
public:
    ClimberInteractable() { cleanUpOnDestroy = true; }

    void Interact() override;
    Any InteractData() override { return Ref(this); }

private:
    DESCRIBED(ClimberInteractable);

    Ref<Transform> targetPoint;
};

/// Carries the hero to its next floor, and from the last back to the first.
class ElevatorInteractable : public BaseInteractable {
public:
    ElevatorInteractable() { cleanUpOnDestroy = true; }

    void Initialize() override;
    void Interact() override;
    Any InteractData() override { return Ref(this); }

    /// Does nothing while it is moving.
    void MoveToFloor(int index);
    Vec3 CurrentTargetPosition() const { return floors.at(_currentFloorIndex)->Position(); }

    void Validate(Validation& check) const override;

protected:
    virtual void BeforeMove() {}
    virtual void AfterMove() {}
    virtual void OnMove() {}

    int _currentFloorIndex = 0;

private:
    DESCRIBED(ElevatorInteractable);

    Routine IEMove();

    /// Holds the hero still and off the navigation mesh, or lets go.
    void SetRiding(bool riding);

    std::vector<Ref<Transform>> floors;
    int startFloorIndex = 0;
    float moveSpeed = 0; ///< Metres a second.
    Ref<Transform> moveTarget;
    Ref<SceneObject> fx; ///< Shown until its first use.

    bool _moving = false;
};

class RotateGearElevator : public ElevatorInteractable {
public:
    void Initialize() override;
    bool IsMoveDown() const { return _oldFloorIndex < _currentFloorIndex; }

private:
    DESCRIBED(RotateGearElevator);

    void OnMove() override;
    void AfterMove() override { _oldFloorIndex = _currentFloorIndex; }

    std::vector<Ref<Transform>> gearList;
    float rotateSpeed = 10; ///< Degrees a second.

    int _oldFloorIndex = 0;
};

} // namespace Quorvane2::inline GamePlay
