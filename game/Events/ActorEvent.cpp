/*
 * Describes the actor states for reflection and applies VELMORA_CLOSING to channel and listener.
 */
#include "game/Events/ActorEvent.h"

#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline Events {

ENGINE_ENUM(PellarinCurrentState, None, Spawn, Die);
VELMORA_CLOSING(ActorEvent);
VELMORA_CLOSING(ActorEventListener);

} // namespace Quorvane2::inline Events
