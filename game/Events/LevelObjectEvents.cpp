/*
 * Applies VELMORA_CLOSING to the channels that carry an interactable or a pickup.
 */
#include "game/Events/LevelObjectEvents.h"

namespace Quorvane2::inline Events {

VELMORA_CLOSING(InteractEvent);
VELMORA_CLOSING(ItemPickupEvent);

} // namespace Quorvane2::inline Events
