/*
 * Moves the camera root in LateTick according to a small state machine: it follows the player,
 * glides to a last hit for a while, or stays put. Event handlers switch the state or place the
 * root directly, and placing it does not change the state. Each move also eases the container back
 * to rest, and both gliding states share one velocity, so the change from one to the other is
 * smooth.
 */
#include "game/Environment/FollowCamera.h"

#include <stdexcept>

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Camera.h"
#include "engine/Tween/Tween.h"
#include "framework/Variables/MediaVariables.h"
#include "game/Actor/Player/Player.h"
#include "game/Events/ActorEvent.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline Environments {

ENGINE_TYPE(FollowCamera, BaseMono) {
    FIELD(player).Required();
    FIELD(cutSceneCameraTransform);
    FIELD(smoothDamp);
    FIELD(bound);
    FIELD(offset);
    FIELD(cameraContainer).Required();
    METHOD(OnCameraFollowEvent);
    METHOD(OnRoomDespawned);
    METHOD(OnCameraPositionUpdate);
    METHOD(OnLastHit);
    METHOD(OnPlayerDeadEvent);
    METHOD(SnapToTarget);
    METHOD(SnapCameraToPlayer);
    METHOD(SnapCamera);
    METHOD(ForceReset);
    METHOD(DoResetCameraDefault);
    METHOD(OnRevive);
    METHOD(Corner1);
    METHOD(Corner2);
    METHOD(Corner3);
    METHOD(Corner4);
    METHOD(ResetFoV);
}

namespace {

constexpr float LastHitSeconds = 2;

// Shares of the remaining way that are covered in a second.
constexpr float EaseRate = 10;
constexpr float SnapEaseRate = 50;

} // namespace

void FollowCamera::Initialize() {
    BaseMono::Initialize();
    // Makes the next follow jump to the player instead of gliding in from wherever the root was.
    // Until this has run the state is None, and LateTick does nothing.
    _snapped = false;
    _camState = State::FollowPlayer;
}

void FollowCamera::LateTick() {
    switch (_camState) {
    case State::FollowPlayer: return FollowPlayer();
    case State::LastHit: return FollowLastHit();
    case State::None:
    case State::FollowCutScene:
    case State::Lose:
    case State::Win:
    case State::Focus:
    case State::FocusMachine: return;
    }
    // Every named state returns above, so only a value outside the enum gets here.
    throw std::out_of_range("the camera is in no known state");
}

void FollowCamera::OnLastHit(const Vec3& pos) {
    _camState = State::LastHit;
    // Unscaled time keeps slow motion or a pause from stretching the two seconds.
    _lastHitTime = Time::UnscaledNow();
    _targetPos = Flat(pos) + offset;
}

void FollowCamera::OnPlayerDeadEvent(const ActorData& data) {
    // Tweens on this object stop whoever died; only the offset depends on it being the player.
    Tweens::Kill(this);
    if (data.actor == player->Value()) offset = {};
}

void FollowCamera::SnapToTarget(const Vec3& target) {
    EaseContainer(Time::DeltaTime() * SnapEaseRate);
    SnapCamera(target + offset);
}

void FollowCamera::SnapCameraToPlayer() {
    EaseContainer(Time::DeltaTime() * EaseRate);
    const auto followed = player->Value();
    if (!followed) return;
    // The root is already in place, so the next follow may glide.
    _snapped = true;
    SnapCamera(followed->Position() + offset);
}

const std::vector<Ref<Camera>>& FollowCamera::Cameras() {
    // The optional tells not yet searched from nothing found, so an empty result is kept too and
    // the search runs once.
    if (!_cameras) {
        const std::vector<Camera*> found = GetComponentsInChildren<Camera>();
        _cameras.emplace(found.begin(), found.end());
    }
    return *_cameras;
}

void FollowCamera::ResetFoV(float fov) {
    for (const Ref<Camera>& camera : Cameras()) {
        // At 60 frames a second a step covers 10/60 of the gap, so 60 degrees heading for 48
        // becomes 58. It has to be called each frame to get there.
        camera->fieldOfView = Lerp(camera->fieldOfView, fov, Time::DeltaTime() * EaseRate);
    }
}

void FollowCamera::FollowPlayer() {
    EaseContainer(Time::DeltaTime() * EaseRate);
    const auto followed = player->Value();
    if (!followed) return;
    const Vec3 lock = followed->LockPosition();
    // The lock position steers only x and z; the height comes from the player's own position.
    const Vec3 target = Vec3(lock.x, followed->Position().y, lock.z) + offset;
    // The exchange reads the old flag and sets it in one go, so only the first frame with a player
    // snaps. Frames without one return earlier and leave that snap pending.
    if (std::exchange(_snapped, true)) {
        Glide(target, Time::DeltaTime());
    } else {
        SnapCamera(target);
    }
}

void FollowCamera::FollowLastHit() {
    // With no rate applied, the container settles at a tenth of the pace it has while following
    // the player.
    EaseContainer(Time::UnscaledDeltaTime());
    Glide(_targetPos, Time::UnscaledDeltaTime());
    if (Time::UnscaledNow() - _lastHitTime >= LastHitSeconds) _camState = State::FollowPlayer;
}

void FollowCamera::EaseContainer(float share) {
    cameraContainer->SetLocalPosition(Lerp(cameraContainer->LocalPosition(), Vec3(), share));
    cameraContainer->SetLocalRotation(Lerp(cameraContainer->LocalRotation(), Quat(), share));
}

void FollowCamera::Glide(const Vec3& target, float deltaTime) {
    // SmoothDamp updates the velocity and needs it back on the next frame, which is why it is a
    // member.
    GetTransform().SetPosition(SmoothDamp(GetTransform().Position(), target, _vel1, smoothDamp, deltaTime));
}

} // namespace Quorvane2::inline Environments
