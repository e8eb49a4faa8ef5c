#pragma once

#include "engine/Core/Time.h"
#include "framework/Utils/SimpleMath.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Actors {

/// Notices that something which should be moving is getting nowhere.
class StuckWatch {
public:
    void Restart(const Vec3& position) {
        lastPos = position;
        updateLastPosTime = Time::Now();
    }

    /// For every frame of the move.
    bool IsStuck(const Vec3& position) {
        if (Time::Now() - updateLastPosTime <= Interval) return false;
        if (SimpleMath::InRange(position, lastPos, MinProgress)) return true;
        Restart(position);
        return false;
    }

private:
    static constexpr float Interval = 0.5f;
    static constexpr float MinProgress = 0.1f;

    Vec3 lastPos;
    float updateLastPosTime = 0;
};

} // namespace Quorvane2::inline Actors
