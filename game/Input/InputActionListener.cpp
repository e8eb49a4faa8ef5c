/*
 * Relays the three phases of one input action to callbacks bound in content, by subscribing a
 * private handler to each phase.
 */
#include "game/Input/InputActionListener.h"

#include "engine/Input/InputAction.h"
#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline Inputs {

ENGINE_TYPE(InputActionListener, BaseMono) {
    FIELD(inputAction).Required();
    FIELD(onStarted);
    FIELD(onCanceled);
    FIELD(onPerformed);
}

void InputActionListener::ListenEvents() {
    inputAction->started.Add(this, &InputActionListener::Started);
    inputAction->canceled.Add(this, &InputActionListener::Canceled);
    inputAction->performed.Add(this, &InputActionListener::Performed);
}

void InputActionListener::StopListenEvents() {
    // Each removal names the same object and method as its Add, so the two lists have to change
    // together.
    inputAction->started.Remove(this, &InputActionListener::Started);
    inputAction->canceled.Remove(this, &InputActionListener::Canceled);
    inputAction->performed.Remove(this, &InputActionListener::Performed);
}

} // namespace Quorvane2::inline Inputs
