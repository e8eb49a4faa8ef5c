/*
 * Switches its interaction off, logs the use, and then leaves the rest to the base class.
 */
#include "game/GamePlay/Interactables/TestInteractable.h"

#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(TestInteractable, BaseInteractable) {}

void TestInteractable::Interact() {
    SetInteractable(false);
    Log::Info("(Interact, 0)");
    BaseInteractable::Interact();
}

} // namespace Quorvane2::inline GamePlay
