#pragma once

#include "framework/Core/BaseMono.h"
#include "framework/Events/Events.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline GamePlay {

class BaseInteractable;

/// Announces its identity the first time that the interactable on its object is used.
class InteractIdentityEventEmitter : public BaseMono {
public:
    void Initialize() override;
    void OnInteract(BaseInteractable& interactable, const Any& data);

    void Validate(Validation& check) const override;

private:
    DESCRIBED(InteractIdentityEventEmitter);

    Ref<IdentityEvent> identityEvent;
};

} // namespace Quorvane2::inline GamePlay
