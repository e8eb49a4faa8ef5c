#pragma once

#include <optional>
#include <vector>

#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Engine {
class Camera;
}
namespace Velmora::inline Variables {
class CameraVariable;
}
namespace Quorvane2::inline Variables {
class PlayerVariable;
}
namespace Quorvane2::inline Events {
struct ActorData;
}

namespace Quorvane2::inline Environments {

/// Moves the root of the camera rig after the player. The cameras hang in a container below it, which it eases back to
/// rest whenever something has moved it. All else that it does is asked for by a scene's event listeners.
class FollowCamera : public BaseMono {
public:
    /// Only `None`, `FollowPlayer` and `LastHit` are ever entered.
    enum class State { None, FollowPlayer, FollowCutScene, Lose, Win, LastHit, Focus, FocusMachine };

    FollowCamera() { lateTick = true; }

    void Initialize() override;
    void LateTick() override;

    void OnCameraFollowEvent(bool state) { _camState = state ? State::FollowPlayer : State::None; }
    void OnRoomDespawned() { _camState = State::None; }
    void OnCameraPositionUpdate(const Vec3& pos) { SnapToTarget(pos); }

    /// Glides to the point for two seconds of unscaled time, then follows the player again.
    void OnLastHit(const Vec3& pos);

    /// When it is the player who died, the root centres on them from then on.
    void OnPlayerDeadEvent(const ActorData& data);

    void SnapToTarget(const Vec3& target);
    void SnapCameraToPlayer();
    void SnapCamera(const Vec3& pos) { GetTransform().SetPosition(pos); }

    // Points for scenes to wire to, with nothing to do.
    void ForceReset() {}
    void DoResetCameraDefault() {}
    void OnRevive() {}

    // For a designer: put the root at a corner of `bound`.
    void Corner1() { SnapCamera({bound.x, 0, bound.z}); }
    void Corner2() { SnapCamera({bound.x, 0, bound.w}); }
    void Corner3() { SnapCamera({bound.y, 0, bound.z}); }
    void Corner4() { SnapCamera({bound.y, 0, bound.w}); }

    /// Those that were active below the root when this was first asked.
    const std::vector<Ref<Camera>>& Cameras();

    /// One frame's step of each camera's field of view towards `fov`.
    void ResetFoV(float fov);

private:
    DESCRIBED(FollowCamera);

    void FollowPlayer();
    void FollowLastHit();
    void EaseContainer(float share);
    void Glide(const Vec3& target, float deltaTime);

    Ref<PlayerVariable> player;
    Ref<CameraVariable> cutSceneCameraTransform; ///< Kept for a blend into cutscenes; nothing reads it.
    float smoothDamp = 0.3f;                     ///< Seconds that the root takes to catch up.
    Vec4 bound;                                  ///< x1, x2, z1, z2. The follow is not held within it.
    Vec3 offset;
    Ref<Transform> cameraContainer;

    State _camState = State::None;
    bool _snapped = false;
    Vec3 _vel1;
    Vec3 _targetPos;
    float _lastHitTime = 0;
    std::optional<std::vector<Ref<Camera>>> _cameras;
};

} // namespace Quorvane2::inline Environments
