#pragma once

#include <optional>

#include "engine/Input/Finger.h"
#include "framework/Variables/BaseReference.h"

namespace Velmora::inline Variables {

/// The touch that drives the input. Its handler publishes one record and rewrites it in every tick.
struct InputHandlerData : Object {
    std::optional<Finger> finger;
    bool stopped = false; ///< The handler takes no finger any more.
    Vec2 direction;       ///< Of the stick.

    bool IsActive() const { return finger.has_value(); }
    bool Down() const { return finger && finger->down; }
    bool Up() const { return finger && finger->up; }
    bool Tap() const { return finger && finger->tap; }

    /// Touching now, and not begun over the interface.
    bool Drag() const { return finger && finger->touching && !finger->startedOverInterface; }

    /// The point under the finger, `distance` ahead of the main camera; zero without a finger.
    Vec3 GetWorldPosition(float distance) const { return finger ? finger->GetWorldPosition(distance) : Vec3(0); }
};

class InputHandlerDataVariable : public BaseVariable<Ref<InputHandlerData>> {};
using InputHandlerDataReference = BaseReference<InputHandlerDataVariable>;

} // namespace Velmora::inline Variables
