/*
 * Declares the component that stands between an input action's started, canceled and performed
 * events and the callbacks bound to them; its private handlers pass no arguments on, so a callback
 * learns only the phase.
 */
#pragma once

#include "engine/Reflection/Callbacks.h"
#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Engine {
class InputAction;
}

namespace Quorvane2::inline Inputs {

/// Lets content answer an input action.
class InputActionListener : public BaseMono {
public:
    void ListenEvents() override;
    void StopListenEvents() override;

private:
    DESCRIBED(InputActionListener);

    void Started() { onStarted.Invoke(); }
    void Canceled() { onCanceled.Invoke(); }
    void Performed() { onPerformed.Invoke(); }

    Ref<InputAction> inputAction;
    Callbacks<> onStarted, onCanceled, onPerformed;
};

} // namespace Quorvane2::inline Inputs
