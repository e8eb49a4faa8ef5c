#pragma once

#include "engine/Math/Vectors.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Actors {

/// Picks among candidates for aim assist. The cone closes in on each one it accepts, so the last accepted is the best.
struct AimCone {
    Vec3 forward;
    float sqrRange = 0;
    float halfAngle = 0;
    bool followAngle = false; ///< The best is the one most nearly ahead, instead of the nearest.

    /// `offset` leads from the apex to the candidate.
    bool Accept(const Vec3& offset) {
        const float sqrDistance = SqrLength(offset);
        if (!(sqrDistance < sqrRange)) return false;
        const float angle = Angle(forward, offset);
        if (!(angle < halfAngle)) return false;
        if (followAngle) {
            halfAngle = angle;
        } else {
            sqrRange = sqrDistance;
        }
        return true;
    }
};

} // namespace Quorvane2::inline Actors
