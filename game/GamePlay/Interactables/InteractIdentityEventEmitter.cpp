/*
 * Turns the first use of an interactable on the same object into one identity event, by listening
 * to its OnInteract signal and leaving it after the first call.
 */
#include "game/GamePlay/Interactables/InteractIdentityEventEmitter.h"

#include "engine/Reflection/Describe.h"
#include "game/GamePlay/Interactables/BaseInteractable.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(InteractIdentityEventEmitter, BaseMono) {
    FIELD(identityEvent).Default("run/events/signal");
}

void InteractIdentityEventEmitter::Initialize() {
    BaseMono::Initialize();
    auto& used = Ref(GetComponent<BaseInteractable>())->OnInteract;
    // Clears an earlier subscription, so that a repeated Initialize does not raise the event twice
    // for one use.
    used.RemoveAll(this);
    used.Add(this, &InteractIdentityEventEmitter::OnInteract);
}

void InteractIdentityEventEmitter::OnInteract(BaseInteractable& interactable, const Any& /*data*/) {
    identityEvent->Raise(identity);
    interactable.OnInteract.RemoveAll(this);
}

void InteractIdentityEventEmitter::Validate(Validation& check) const {
    BaseMono::Validate(check);
    // Initialize uses the component without a check.
    if (!GetComponent<BaseInteractable>()) check.Fail("", "an emitter needs an interactable on its object");
}

} // namespace Quorvane2::inline GamePlay
