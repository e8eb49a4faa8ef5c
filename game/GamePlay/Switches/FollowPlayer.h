#pragma once

#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Variables {
class PlayerVariable;
}

namespace Quorvane2::inline GamePlay {

/// One frame's step towards the point `distance` metres from `anchor`, on the side where `follower` is.
void TrailBehind(Transform& follower, const Vec3& anchor, float distance, float speed);

/// Keeps its object near the hero.
class FollowPlayer : public BaseMono {
public:
    FollowPlayer() { lateTick = true; }

    void Initialize() override;
    void LateTick() override;
    void Activate(bool state) { _followingPlayer = state; }

private:
    DESCRIBED(FollowPlayer);

    float distance = 0;
    bool interpolate = true; ///< Otherwise it is right on the hero.
    Ref<PlayerVariable> playerVariable;
    float speed = 0;
    bool initialFollowState = false;
    bool usePlayerLockPos = true;

    bool _followingPlayer = false;
};

} // namespace Quorvane2::inline GamePlay
