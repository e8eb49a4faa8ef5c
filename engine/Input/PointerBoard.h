#pragma once

#include <functional>
#include <vector>

#include "engine/Input/Input.h"

namespace Engine {

/// The service behind `Input` that turns the queued pointer changes into one frame's events and fingers.
struct PointerBoard {
    PointerBoard();

    void CancelAll();

    std::vector<PointerChange> queue;
    Vec2 queuedWheel;

    std::vector<PointerChange> changes;
    std::vector<Finger> fingers;
    Vec2 wheel;
    Vec2 position;

    bool multiTouch = true;
    std::function<bool(Vec2)> isOverInterface;
    Signal<> read;      ///< For the interface.
    Signal<> delivered; ///< After that, for the actions.

private:
    void Deliver();
    void DropFurtherTouches();
    void Track(const PointerChange& change);
};

} // namespace Engine
