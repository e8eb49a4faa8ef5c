#pragma once

#include "framework/Events/BaseEventListener.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Actors {
class Actor;
}

namespace Quorvane2::inline Events {

enum class PellarinCurrentState { None = 1, Spawn, Die };

struct ActorData {
    Ref<Actor> actor;
    PellarinCurrentState state = PellarinCurrentState::None;
};

/// An actor has spawned or died. The channel does not filter: a listener tests the state itself.
class ActorEvent : public BaseEvent<ActorData> {};
class ActorEventListener : public BaseEventListener<ActorEvent> {};
using ActorEventResponse = BaseEventResponse<ActorData>;

} // namespace Quorvane2::inline Events
