#pragma once

#include "framework/Events/BaseEvent.h"
#include "game/GamePlay/Interactables/BaseInteractable.h"
#include "game/GamePlay/Loot/PickupItem.h"

// Channels for a scene's own wiring. No code raises them.
namespace Quorvane2::inline Events {

class InteractEvent : public BaseEvent<Ref<BaseInteractable>> {};
class ItemPickupEvent : public BaseEvent<Ref<PickupItem>> {};

} // namespace Quorvane2::inline Events
