#pragma once

#include <string>
#include <vector>

#include "engine/Content/Asset.h"
#include "engine/Core/Signal.h"
#include "engine/Math/Vectors.h"

namespace Engine {

/// A key, and the way it pushes a stick. Content may write just the key's name.
struct KeyBinding {
    std::string key;
    Vec2 direction{1, 0};
};

/// Something that the player can do: a button or a stick, fed by an on-screen control and by keys.
/// Its signals are raised in the input phase, before any update. A button that was pressed stays so for that frame.
class InputAction : public Asset {
public:
    /// A press raises `started` and then `performed`; a stick raises `performed` at each further move too.
    Signal<> started;
    Signal<> performed;
    Signal<> canceled;

    /// No longer than 1, and zero while disabled.
    Vec2 ReadValue() const { return value; }
    bool IsPressed() const { return value != Vec2(0); }

    /// An action starts enabled. Disabling one that is pressed cancels it inside the call.
    bool Enabled() const { return enabled; }
    void Enable() { enabled = true; }
    void Disable();

    /// While it is held, by a control or a key, it is let go and pressed again every so many seconds of game time,
    /// so that holding does what pressing fast would. Zero, as at first, repeats nothing; a stick never repeats.
    float RepeatSeconds() const { return repeatSeconds; }
    void SetRepeatSeconds(float seconds) { repeatSeconds = seconds; }

    void OnAssetLoaded() override;
    void Validate(Validation& check) const override;

private:
    DESCRIBED(InputAction);
    friend class ControlBoard;

    void Apply(Vec2 input);
    /// Lets go and presses again when it has been held for its repeat.
    void RepeatIfDue();

    std::string control; ///< The path that its on-screen control writes.
    /// They stand in for that control, so they do nothing while no finger could press it: while it is hidden,
    /// covered, or on a screen that keys do not reach.
    std::vector<KeyBinding> keys;
    bool stick = false;

    bool enabled = true;
    Vec2 value;
    float repeatSeconds = 0;
    float pressedAt = 0; ///< Game time of the last press, or of its last repeat.
};

} // namespace Engine
