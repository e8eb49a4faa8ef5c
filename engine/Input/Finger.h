#pragma once

#include "engine/Math/Vectors.h"

namespace Engine {

/// One touch, or the mouse while its button is held, as of this frame. It is listed once more in the frame it lifts.
struct Finger {
    int id = 0;
    Vec2 position; ///< Screen pixels from the bottom left.
    Vec2 startPosition;
    float startTime = 0; ///< Unscaled.
    bool startedOverInterface = false;
    bool touching = false;
    bool down = false; ///< It began to touch in this frame.
    bool up = false;   ///< It lifted in this frame.
    bool tap = false;  ///< It lifted in this frame, soon after it came down and near the same place.

    /// The point under it, `distance` ahead of the main camera; zero when there is no camera.
    Vec3 GetWorldPosition(float distance) const;
};

} // namespace Engine
