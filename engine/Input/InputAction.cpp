/*
 * Turns the summed input from ControlBoard into a button or stick value and raises signals when it
 * changes. Disabling and repeating go through Apply as well, so the value changes in one place.
 */
#include "engine/Input/InputAction.h"

#include "engine/Core/Service.h"
#include "engine/Core/Time.h"
#include "engine/Input/ControlBoard.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(KeyBinding) {
    FIELD(key).Required();
    FIELD(direction);
    type.Shorthand("key");
}

ENGINE_TYPE(InputAction, Asset) {
    FIELD(control);
    FIELD(keys);
    FIELD(stick);
    METHOD(Enable);
    METHOD(Disable);
}

void InputAction::Disable() {
    enabled = false;
    Apply({});
}

void InputAction::OnAssetLoaded() {
    Service<ControlBoard>().Add(*this);
}

void InputAction::Validate(Validation& check) const {
    check.Require(!control.empty() || !keys.empty(), "control", "or keys must be given");
    if (!control.empty()) check.Declare("control path", control);
}

void InputAction::Apply(Vec2 input) {
    constexpr float PressPoint = 0.5f;
    if (!enabled) input = {};
    // A button snaps to 1 from a length of 0.5, so 0.7 gives 1 and 0.4 gives 0.
    const Vec2 next = stick ? ClampLength(input, 1) : Vec2(Length(input) >= PressPoint ? 1 : 0, 0);
    if (next == value) return;

    const bool wasPressed = IsPressed();
    value = next;
    if (!IsPressed()) return canceled.InvokeGuarded();
    if (!wasPressed) {
        pressedAt = Time::Now();
        started.InvokeGuarded();
    }
    if (IsPressed()) performed.InvokeGuarded(); // unless a subscriber has just disabled it
}

void InputAction::RepeatIfDue() {
    if (stick || repeatSeconds <= 0 || !IsPressed() || Time::Now() - pressedAt < repeatSeconds) return;
    const Vec2 held = value;
    // Zeroing the value makes the second call a fresh press, which also restarts the wait for the
    // next repeat.
    Apply({});
    Apply(held);
}

} // namespace Engine
