#pragma once

#include "engine/Math/Vectors.h"

// A touch lands on the frontmost widget that takes touches. The nearest object from there up that has a running
// handler gets it, with all the handlers it has, and keeps it until it ends, wherever the finger goes.
namespace Engine {

/// One finger, or the mouse. Positions are screen pixels.
struct PointerData {
    int pointerId = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta; ///< Since the last event.

    /// The press ends without the player letting go on purpose: a scroll view has taken the finger, the window has
    /// lost it, or its group is no longer interactable. A button must not act on such an end.
    bool cancelled = false;
};

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerData&) {}
    virtual void OnPointerUp(const PointerData&) {}

    /// Follows the up when the finger is lifted over the object it pressed.
    virtual void OnPointerClick(const PointerData&) {}

protected:
    ~IPressHandler() = default;
};

/// An object that also has the press is dragged from the first move. Any other only once the finger has clearly
/// moved, which cancels the press.
class IDragHandler {
public:
    /// A finger has landed that may come to drag it.
    virtual void OnDragPossible(const PointerData&) {}

    virtual void OnBeginDrag(const PointerData&) {}
    virtual void OnDrag(const PointerData&) = 0;
    virtual void OnEndDrag(const PointerData&) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    /// Positive away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~IWheelHandler() = default;
};

} // namespace Engine
