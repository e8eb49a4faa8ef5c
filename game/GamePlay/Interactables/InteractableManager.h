#pragma once

#include <vector>

#include "engine/Core/Signal.h"
#include "framework/Core/BaseSO.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline GamePlay {

class BaseInteractable;

/// What is on offer to the hero. While there is anything, the attack button takes up the latest offer instead.
class InteractableManager : public BaseSO {
public:
    void RegisterInteractable(BaseInteractable& interactable);
    void UnregisterInteractable(BaseInteractable& interactable);
    bool IsInteracting() const { return Latest() != nullptr; }

    /// Uses the latest offer. It tests false when there is none.
    Delegate<> PendingInteractAction() const;

    /// Uses the latest offer, and withdraws it.
    void TriggerLatest();

    /// True at every new offer, and false when the last is withdrawn.
    Signal<bool> OnStateChanged;

private:
    /// Passes over offers whose objects have gone with their scene.
    BaseInteractable* Latest() const;

    std::vector<Ref<BaseInteractable>> _interactables;
};

} // namespace Quorvane2::inline GamePlay
