#pragma once

#include "framework/Core/BaseMono.h"
#include "game/Actor/Enemy/AIConfig.h"
#include "game/GamePlay/Rooms/RoomCheck.h"

namespace Quorvane2::inline GamePlay {

/// Marks where the hero, or an enemy that asks for such a place, appears. The room switches its object off.
class SpawnPosition : public BaseMono, public IRoomChecked {
public:
    /// From its marker to where the hero enters a mission, in world space.
    static constexpr Vec3 PlayerOffset{0, 0, -2};

    SpawnPositionType Type() const { return type; }
    void CheckIn(RoomCheck& room) const override;

private:
    DESCRIBED(SpawnPosition);

    SpawnPositionType type = SpawnPositionType::Random;
};

} // namespace Quorvane2::inline GamePlay
