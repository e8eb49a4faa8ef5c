/*
 * Keeps the interactables on offer in the order they arrived, and lets the newest living one be
 * used. Every query goes through Latest, so offers whose objects have gone are passed over until
 * the next withdrawal clears them out.
 */
#include "game/GamePlay/Interactables/InteractableManager.h"

#include <algorithm>

#include "engine/Reflection/Describe.h"
#include "game/GamePlay/Interactables/BaseInteractable.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(InteractableManager, BaseSO) {
    METHOD(TriggerLatest);
}

void InteractableManager::RegisterInteractable(BaseInteractable& interactable) {
    _interactables.push_back(interactable);
    OnStateChanged.Invoke(true);
}

void InteractableManager::UnregisterInteractable(BaseInteractable& interactable) {
    // Removes every entry for this interactable, so one that registered twice needs a single
    // withdrawal.
    std::erase_if(_interactables, [&](const auto& offer) { return !offer || offer == &interactable; });
    if (_interactables.empty()) OnStateChanged.Invoke(false);
}

Delegate<> InteractableManager::PendingInteractAction() const {
    BaseInteractable* latest = Latest();
    // Bound to the offer that is latest now; a newer one does not change a delegate already handed
    // out.
    return latest ? Delegate<>(latest, &BaseInteractable::Interact) : Delegate<>();
}

void InteractableManager::TriggerLatest() {
    BaseInteractable* latest = Latest();
    if (!latest) return;
    latest->Interact();
    // Interact may have withdrawn the offer itself. Withdrawing again from an empty list would
    // announce false a second time.
    if (std::find(_interactables.begin(), _interactables.end(), latest) != _interactables.end()) {
        UnregisterInteractable(*latest);
    }
}

BaseInteractable* InteractableManager::Latest() const {
    for (auto offer = _interactables.rbegin(); offer != _interactables.rend(); ++offer) {
        if (*offer) return offer->Get();
    }
    return nullptr;
}

} // namespace Quorvane2::inline GamePlay
