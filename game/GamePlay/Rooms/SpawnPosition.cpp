/*
 * Requires the navigation mesh within half a metre of the marker, or of the point `PlayerOffset`
 * away from a player's marker.
 */
#include "game/GamePlay/Rooms/SpawnPosition.h"

#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(SpawnPosition, BaseMono) {
    FIELD(type);
    type.Shorthand("type");
}

void SpawnPosition::CheckIn(RoomCheck& room) const {
    room.RequireOnFloor(*this, RoomCheck::OnTheSpot, type == SpawnPositionType::Player ? PlayerOffset : Vec3());
}

} // namespace Quorvane2::inline GamePlay
