/*
 * Turns the two sticks into ground directions and picks what the hero aims at. UpdateDirection
 * refreshes the move stick, takes a forward direction from the sticks or the body, and then bends
 * it towards a target found by GetAimedEnemy. The aim stick is written by HandleAim and stays in
 * force until a button press or release clears it.
 */
#include <algorithm>

#include "engine/Input/InputAction.h"
#include "framework/Variables/MediaVariables.h"
#include "game/Actor/AimCone.h"
#include "game/Actor/Player/Player.h"
#include "game/Combat/TeamConfig.h"

namespace Quorvane2::inline Actors {

namespace {

/// Aiming by hand never snaps to a target that is further off than this, in degrees.
constexpr float MaxManualAssistAngle = 120;
// Matters only without hand aiming, which is capped at 120 already: a skill with 360 degrees of
// assist searches enemies all round but breakables within 180.
constexpr float MaxBreakableAssistAngle = 180;

} // namespace

// The camera's axes are flattened and normalized again, so its tilt does not shorten the forward
// part. Without a camera, the stick's x and y become world x and z.
Vec3 Player::ConvertJoystickDirection(Vec2 inputDir) const {
    const Ref<Camera> camera = mainCamera->Value();
    if (!camera) return {inputDir.x, 0, inputDir.y};
    const Transform& view = camera->GetTransform();
    return inputDir.x * Normalized(Flat(view.Right())) + inputDir.y * Normalized(Flat(view.Forward()));
}

void Player::HandleAim(Vec2 direction) {
    if (despawning) return;
    rightJoystickInput = Normalized(ConvertJoystickDirection(direction));
    StampInput();
}

// The aim stick wins over the move stick, and the body's facing is the last resort.
Vec3 Player::ForwardDirection() const {
    if (!IsZero(rightJoystickInput)) return rightJoystickInput;
    return IsZero(joystickInput) ? GetTransform().Forward() : joystickInput;
}

void Player::UpdateDirection() {
    joystickInput = Normalized(ConvertJoystickDirection(playerMoveInput->ReadValue()));
    if (IsZero(rightJoystickInput) && !IsZero(joystickInput)) StampInput();
    // Has to follow the new joystickInput, which it may return.
    _aimedDirection = ForwardDirection();

    const Skill* skill = GetCurrentOrNextSkill();
    aimedEnemy = GetAimedEnemy(_aimedDirection, skill ? skill->AimRange() : 0, skill && skill->IsAimFollowAngle());
    if (!aimedEnemy) return;
    const Vec3 toEnemy = Normalized(aimedEnemy->Position() - Position());
    // A target on the very same spot gives no direction, so the stick's is kept.
    if (!IsZero(toEnemy)) _aimedDirection = toEnemy;
}

IDamageTaker* Player::GetAimedEnemy(const Vec3& forward, float range, bool followAngle) {
    const Skill* skill = GetCurrentOrNextSkill();
    if (IsBlind() || !skill || skill->AimAssistAngle() <= 0) return nullptr;

    const bool byHand = !IsZero(rightJoystickInput);
    const float angle = byHand ? std::min(skill->AimAssistAngle(), MaxManualAssistAngle) : skill->AimAssistAngle();
    GetAimedEnemyInternal(forward, range, angle, followAngle || byHand, skill->IncludeAlly(), skill->AllyAimed());

    if (!aimedTarget && teamConfig->breakableCollection) {
        // The cone takes the range squared. Each breakable it accepts replaces the one before.
        AimCone cone{forward, range * range, std::min(angle, MaxBreakableAssistAngle), byHand};
        teamConfig->breakableCollection->ForEachTarget([&](IDamageTaker& breakable) {
            if (cone.Accept(breakable.Position() - Position())) aimedTarget = breakable;
        });
    }
    return aimedTarget.Get();
}

// With a full stick against the pull, the pull's length cancels out and the Lerp remains. For a
// pull of 3, a run speed of 5 and a rawForce of 0.5, the stick adds 3 + 3, so the hero gets away
// at 3.
Vec3 Player::EvaluatePullForce(const Vec3& force, float rawForce, bool canEscape) {
    return canEscape ? force + joystickInput * (Length(force) + Lerp(RunSpeed(), 1.0f, rawForce)) : force;
}

} // namespace Quorvane2::inline Actors
