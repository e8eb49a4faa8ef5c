/*
 * Plays the dash clip and, once it signals the start of the move window, pushes the owner forward
 * for a time worked out from distance and speed. PrepareSkill resets the flags that the clip's
 * events then switch. OnStopMove halts the owner and closes the roll by telling the actor and
 * raising the closing event.
 */
#include "game/Skills/DashSkill.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "engine/Scene/Transform.h"
#include "game/Parameters/Parameters.h"

namespace Quorvane2::inline Skills {

ENGINE_TYPE(DashSkill, Skill) {
    FIELD(animationDash).Required().AnimatorState();
    FIELD(animSpeed).AtLeast(0);
    FIELD(dashSpeed).AtLeast(0);
    FIELD(dashDeceleration);
    FIELD(dashDistance);
    FIELD(beginDashEvent);
    FIELD(afterDashEvent);
}

void DashSkill::Validate(Validation& check) const {
    Skill::Validate(check);
    // IEPerform divides the distance by the speed.
    check.Require(dashSpeed > 0, "dashSpeed", "must be above 0");
}

float DashSkill::DashDistanceBonus() const {
    constexpr float LargestBonus = 0.3f;

    const Parameters* parameters = actor->GetParameters();
    if (actor->DashConstant() || !parameters) return 0;
    // Capped: a parameter of 0.5 counts as 0.3, which makes the default distance of 3 into 3.9.
    return std::min(parameters->DashDistanceBonus->Value(), LargestBonus);
}

void DashSkill::PrepareSkill() {
    _tracking = true;
    // A flag left over from an earlier roll would let IEPerform skip its wait for the clip.
    _dashing = false;
}

Routine DashSkill::IEPerform() {
    OnBeginRoll();
    actor->SetRootMotionMult(rootMotionMult);
    actor->PlayAnimation(animationDash, {.speed = animSpeed});
    co_await WaitUntil([this] { return _dashing; });

    actor->StartDash();
    // The time is fixed on entry: a distance of 3 at speed 6 takes 0.5 seconds. The bonus scales
    // both and cancels out.
    for (float left = DashDistance() / DashSpeed(); left > 0;) {
        if (_tracking) actor->RotateDirection(actor->ForwardDirection(), 0, true);
        OnRoll();
        left -= Time::DeltaTime();
        co_await NextFrame();
    }
    actor->StopMovement(); // a walker keeps the speed that it was last given, and the roll has covered its distance
}

void DashSkill::OnBeginRoll() {
    actor->OnBeginRoll();
    if (beginDashEvent) beginDashEvent->Raise({actor});
}

void DashSkill::OnRoll() {
    if (DashSpeed() > 0) actor->MoveDirection(actor->GetTransform().Forward(), DashSpeed());
}

void DashSkill::OnStopMove(int) {
    _dashing = false;
    actor->StopMovement();
    OnStopRoll();
}

void DashSkill::OnStopRoll() {
    actor->OnStopRoll();
    // Cleared here, so constant distance has to be asked for again before a later roll.
    actor->SetDashConstant(false);
    if (afterDashEvent) afterDashEvent->Raise({actor});
}

} // namespace Quorvane2::inline Skills
