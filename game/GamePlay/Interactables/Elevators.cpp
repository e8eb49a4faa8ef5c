/*
 * Takes the hero between heights, at once by a warp or on a platform that moves over many frames.
 * A ride begins in MoveToFloor, which stores the destination and starts IEMove. That routine locks
 * the hero, moves platform and hero by the same steps, and calls hooks before, during and after,
 * which the geared elevator uses to turn its gears the right way.
 */
#include "game/GamePlay/Interactables/Elevators.h"

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "game/Actor/Player/Player.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline GamePlay {

// The turn is added on top of the present rotation, so callers pass the degrees for one frame and
// not an angle to reach.
void TurnGears(const std::vector<Ref<Transform>>& gears, float degrees) {
    for (const Ref<Transform>& gear : gears) gear->SetLocalRotation(gear->LocalRotation() * Euler(degrees, 0, 0));
}

ENGINE_TYPE(ClimberInteractable, BaseInteractable) {
    FIELD(targetPoint).Required();
}

void ClimberInteractable::Interact() {
    BaseInteractable::Interact();
    if (const Ref<Player> hero = playerVariable->Value()) hero->Warp(targetPoint->Position());
}

ENGINE_TYPE(ElevatorInteractable, BaseInteractable) {
    FIELD(floors);
    FIELD(startFloorIndex);
    FIELD(moveSpeed);
    FIELD(moveTarget).Required();
    FIELD(fx);
    METHOD(MoveToFloor);
}

void ElevatorInteractable::Initialize() {
    BaseInteractable::Initialize();
    _currentFloorIndex = startFloorIndex;
    moveTarget->SetPosition(CurrentTargetPosition());
}

void ElevatorInteractable::Interact() {
    BaseInteractable::Interact();
    if (fx) fx->SetActive(false);
    // The remainder wraps the last floor to the first: with three floors, index 2 gives 3 % 3 = 0.
    MoveToFloor((_currentFloorIndex + 1) % static_cast<int>(floors.size()));
}

void ElevatorInteractable::MoveToFloor(int index) {
    if (_moving) return;
    if (index < 0 || index >= std::ssize(floors)) return Log::Error("{} has no floor {}", ToString(), index);
    // This is the destination from here on, before anything has moved; IEMove and IsMoveDown both
    // read it during the ride.
    _currentFloorIndex = index;
    StartRoutine(IEMove());
}

Routine ElevatorInteractable::IEMove() {
    SetRiding(true);
    const Vec3 start = moveTarget->Position();
    const Vec3 end = CurrentTargetPosition();
    // Speed is constant, so a longer way takes longer: 10 metres at 2 a second take 5 seconds, and
    // a frame of 0.02 seconds adds 0.004 to progress.
    const float seconds = Distance(start, end) / moveSpeed;
    BeforeMove();
    for (float progress = 0; progress < 1;) {
        const Vec3 step = start + (end - start) * progress - moveTarget->Position();
        moveTarget->SetPosition(moveTarget->Position() + step);
        // Adding the step, and not copying the platform's position, keeps the hero's place on the
        // platform.
        if (const Ref<Player> hero = playerVariable->Value()) hero->GetTransform().SetPosition(hero->Position() + step);
        progress += Time::DeltaTime() / seconds;
        OnMove();
        co_await NextFrame();
    }
    SetRiding(false);
    AfterMove();
}

void ElevatorInteractable::SetRiding(bool riding) {
    _moving = riding;
    SetInteractable(!riding);
    const Ref<Player> hero = playerVariable->Value();
    if (!hero) return;
    hero->SetIsPauseMovement(riding);
    riding ? hero->DisableMovement() : hero->EnableMovement();
}

void ElevatorInteractable::Validate(Validation& check) const {
    BaseInteractable::Validate(check);
    // This also rules out an empty floors list, on which the remainder in Interact and
    // CurrentTargetPosition depend.
    check.Require(startFloorIndex >= 0 && startFloorIndex < std::ssize(floors), "startFloorIndex",
                  "must be one of the floors");
    check.Require(moveSpeed > 0, "moveSpeed", "must be above 0");
    check.Require(requireButton, "requireButton", "must be on, or it sets off again on arriving");
}

ENGINE_TYPE(RotateGearElevator, ElevatorInteractable) {
    FIELD(gearList);
    FIELD(rotateSpeed);
}

void RotateGearElevator::Initialize() {
    ElevatorInteractable::Initialize();
    // Must follow the base call, which sets the current floor from startFloorIndex.
    _oldFloorIndex = _currentFloorIndex;
}

void RotateGearElevator::OnMove() {
    // A higher index counts as down, so going from floor 0 to 1 turns forwards, and wrapping from
    // 2 to 0 turns backwards.
    TurnGears(gearList, (IsMoveDown() ? rotateSpeed : -rotateSpeed) * Time::DeltaTime());
}

} // namespace Quorvane2::inline GamePlay
