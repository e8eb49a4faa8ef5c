/*
 * Watches the hero's distance each tick and either interacts at once or offers the object to the
 * interactable manager for a button press. The _playerInRange flag limits this to one registration
 * per approach.
 */
#include "game/GamePlay/Interactables/BaseInteractable.h"

#include "engine/Reflection/Describe.h"
#include "game/Actor/Player/Player.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(BaseInteractable, BaseMono) {
    FIELD(requireButton);
    FIELD(unregisterOnInteract);
    FIELD(radius);
    FIELD(playerVariable).Default("variables/player");
    FIELD(interactableManager).Default("heroes/controls/interactables");
    FIELD(customCenter);
    METHOD(Interact);
    METHOD(SetInteractable);
}

void BaseInteractable::Tick() {
    BaseMono::Tick();
    const Ref<Player> player = playerVariable->Value();
    if (!_interactable || !player) return;

    const Vec3 center = Center().Position();
    // Compares squares to avoid a root: at radius 2, a distance of 1.5 gives 2.25 against 4, which
    // is inside. Exactly on the radius counts as inside.
    if (SqrLength(player->Position() - center) > radius * radius) {
        if (std::exchange(_playerInRange, false)) interactableManager->UnregisterInteractable(*this);
    } else if (!requireButton) {
        Interact();
        _playerInRange = false;
    } else if (!std::exchange(_playerInRange, true)) {
        // An object used by button is not offered again until the hero leaves, as the flag stays
        // set.
        interactableManager->RegisterInteractable(*this);
    }
}

void BaseInteractable::CleanUp() {
    BaseMono::CleanUp();
    _playerInRange = false;
    if (interactableManager) interactableManager->UnregisterInteractable(*this);
}

void BaseInteractable::Interact() {
    if (unregisterOnInteract) interactableManager->UnregisterInteractable(*this);
    OnInteract.Invoke(*this, InteractData());
}

} // namespace Quorvane2::inline GamePlay
