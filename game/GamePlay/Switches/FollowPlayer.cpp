/*
 * Moves its object to the hero in each late tick while following is on, either straight onto the
 * hero or trailing at a distance.
 */
#include "game/GamePlay/Switches/FollowPlayer.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "game/Actor/Player/Player.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline GamePlay {

void TrailBehind(Transform& follower, const Vec3& anchor, float distance, float speed) {
    const Vec3 position = follower.Position();
    // The goal lies on the follower's own side of the anchor: with the anchor at the origin, the
    // follower at z = 5 and a distance of 2, it is z = 2.
    const Vec3 goal = anchor + Normalized(Flat(position - anchor)) * distance;
    // The clamp keeps a long frame from overshooting the goal.
    follower.SetPosition(position + (goal - position) * std::clamp(speed * Time::DeltaTime(), 0.0f, 1.0f));
}

ENGINE_TYPE(FollowPlayer, BaseMono) {
    FIELD(distance);
    FIELD(interpolate);
    FIELD(playerVariable).Default("variables/player");
    FIELD(speed).AtLeast(0);
    FIELD(initialFollowState);
    FIELD(usePlayerLockPos);
    METHOD(Activate);
}

void FollowPlayer::Initialize() {
    BaseMono::Initialize();
    _followingPlayer = initialFollowState;
}

void FollowPlayer::LateTick() {
    BaseMono::LateTick();
    const Ref<Player> hero = playerVariable->Value();
    if (!_followingPlayer || !hero) return;
    const Vec3 anchor = usePlayerLockPos ? hero->LockPosition() : hero->Position();
    // `distance` and `speed` count only when interpolating.
    interpolate ? TrailBehind(GetTransform(), anchor, distance, speed) : GetTransform().SetPosition(anchor);
}

} // namespace Quorvane2::inline GamePlay
