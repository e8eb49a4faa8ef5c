#pragma once

#include <vector>

#include "engine/Math/Vectors.h"
#include "game/GamePlay/Rewards/RewardConfig.h"

namespace Quorvane2::inline GamePlay {

/// Turns reward lines into pickups in the current room.
class IDropExecutor {
public:
    /// `count` is the number of pickups that a line of apples, potions, arrows or premium currency is split into.
    virtual void Drop(const std::vector<RewardConfig>& rewards, const Vec3& pos, int count, DropSource dropSource) = 0;

    /// The reach of the pickups dropped from now on; below 0 each has its own.
    virtual void SetOverrideRadius(float radius) = 0;

protected:
    ~IDropExecutor() = default;
};

} // namespace Quorvane2::inline GamePlay
