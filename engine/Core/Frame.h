#pragma once

#include "engine/Core/Signal.h"

namespace Engine {

/// The steps of one frame, in order.
enum class Phase {
    Input,      ///< Queued device events become actions and pointer events.
    Loading,    ///< Asynchronous loads and platform calls complete.
    Fixed,      ///< Runs once for each fixed step that is due: none, one or several times.
    Update,     ///< Behaviours.
    Routines,   ///< Routines whose wait is over.
    Navigation, ///< Agents move.
    Animation,  ///< Animators and sequencers advance and send their events.
    Physics,    ///< Trigger and contact callbacks.
    Late,       ///< Behaviours again, with everything in its final place.
    Effects,    ///< Particles, trails, feedback and culling groups.
    Layout,     ///< Canvases.
    Audio,
    Render,
    EndOfFrame, ///< The last routines.
    Sweep,      ///< The engine lets go of what has ended. Objects are freed after it.
    Count
};

namespace Frame {

/// Raised in each frame, guarded. An engine service subscribes in its constructor.
Signal<>& On(Phase phase);

/// Raised when the application gains or loses the player's attention, and once before it quits.
Signal<bool>& OnFocus();
Signal<>& OnQuit();

/// Runs `call` in the loading phase of the next frame. This is how the platform answers "later".
void Post(Delegate<> call);

/// Asks the application to quit once this frame is over.
void RequestQuit();
bool IsQuitRequested();

/// Runs one whole frame, `realSeconds` after the last.
void Run(double realSeconds);

} // namespace Frame

} // namespace Engine
