#pragma once

#include "engine/Core/Any.h"
#include "engine/Core/Signal.h"
#include "framework/Core/BaseMono.h"
#include "game/GamePlay/Interactables/InteractableManager.h"

namespace Quorvane2::inline Variables {
class PlayerVariable;
}

namespace Quorvane2::inline GamePlay {

/// Something in a level that the hero can use. When the hero comes near, it acts or offers itself to the button.
class BaseInteractable : public BaseMono {
public:
    void Tick() override;
    void CleanUp() override;

    float Radius() const { return radius; }
    /// Where the hero must come within the radius of.
    const Transform& Center() const { return customCenter ? *customCenter : GetTransform(); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }

    /// An override calls this at some point of its own steps.
    virtual void Interact();

    /// What the listeners of `OnInteract` are handed.
    virtual Any InteractData() = 0;

    Signal<BaseInteractable&, const Any&> OnInteract;

protected:
    BaseInteractable() { tick = true; }

    bool requireButton = false;
    bool unregisterOnInteract = true;
    float radius = 0;
    Ref<PlayerVariable> playerVariable;
    Ref<InteractableManager> interactableManager;
    Ref<Transform> customCenter; ///< Of the radius, in place of the object itself.

private:
    DESCRIBED(BaseInteractable);

    bool _interactable = true;
    bool _playerInRange = false; ///< It has been offered, and the hero has not left since.
};

} // namespace Quorvane2::inline GamePlay
