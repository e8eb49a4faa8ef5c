/*
 * Describes the payloads of a room's start and end, and applies VELMORA_CLOSING to their channels
 * and listeners.
 */
#include "game/Events/RoomEvents.h"

#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline Events {

ENGINE_TYPE(RoomStartData) {}

ENGINE_TYPE(RoomEndData) {
    FIELD(isWin);
}

VELMORA_CLOSING(RoomStartEvent);
VELMORA_CLOSING(RoomStartEventListener);
VELMORA_CLOSING(RoomEndEvent);
VELMORA_CLOSING(RoomEndEventListener);

} // namespace Quorvane2::inline Events
