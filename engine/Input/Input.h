#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Core/Signal.h"
#include "engine/Input/Finger.h"

namespace Engine {

class Component;

/// A cancel ends a press as an up does, but is no tap or click.
enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerChange {
    int id = 0; ///< The same from a touch's down to its up.
    PointerPhase phase = PointerPhase::Move;
    Vec2 position; ///< Screen pixels from the bottom left.
};

/// The window, or a test, feeds this at any time. All of it is queued, and takes effect in order in the next frame's
/// input phase: first the pointers, then the actions, so that a touch reaches its action within one frame.
namespace Input {

/// `name` is that of the key's place on the keyboard: "W", "1", "Up", "Space", "Escape".
void SetKey(std::string_view name, bool down);
void Pointer(const PointerChange& change);

/// With it off, a touch that comes down while another is held is ignored until it lifts. It is on at first.
void SetMultiTouch(bool enabled);
bool MultiTouch();

/// In notches; y is positive away from the player.
void Scroll(Vec2 notches);

/// Gives a control, such as "screen/move", a value for the actions bound to it. A button is pressed from 0.5.
void SetControl(const std::string& path, Vec2 value);
void SetControl(const std::string& path, float value);

/// Lets go of every key and control, and cancels every touch. Losing the focus does this.
void ReleaseAll();

/// This frame's pointer changes in order, and its turn of the wheel.
std::span<const PointerChange> PointerEvents();
Vec2 Wheel();

/// Raised in every input phase, once those two are known and before the actions are told.
Signal<>& OnPointersRead();

/// Where a pointer was last seen.
Vec2 PointerPosition();

/// In the order they came down.
std::span<const Finger> Fingers();

/// Whether a finger or the mouse button went down in this frame.
bool PrimaryWentDown();

/// How fingers learn whether a screen point is over the interface.
void SetInterfaceTest(std::function<bool(Vec2)> test);

/// How keys learn whether a finger could press an on-screen control now, and so whether they may stand in for it.
void SetKeyReachTest(std::function<bool(const Component&)> test);

} // namespace Input

} // namespace Engine
