/*
 * Declares the channels that announce a room's start and end. Each channel fixes a payload type,
 * which its listener and response alias must match.
 */
#pragma once

#include "framework/Events/BaseEventListener.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Events {

// Empty because the raise itself is the whole message.
struct RoomStartData {};

struct RoomEndData {
    bool isWin = false; ///< The hero was alive at the end.
};

class RoomStartEvent : public BaseEvent<RoomStartData> {};
class RoomStartEventListener : public BaseEventListener<RoomStartEvent> {};
using RoomStartEventResponse = BaseEventResponse<RoomStartData>;

class RoomEndEvent : public BaseEvent<RoomEndData> {};
class RoomEndEventListener : public BaseEventListener<RoomEndEvent> {};
using RoomEndEventResponse = BaseEventResponse<RoomEndData>;

} // namespace Quorvane2::inline Events
