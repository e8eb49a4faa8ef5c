#pragma once

#include <optional>

#include "engine/Physics/Physics.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Skills {

/// How far above the ground markers and areas lie, so that it does not hide them.
inline constexpr float GroundLift = 0.1f;

/// The height at which something lies on the first ground within `depth` below `from`.
inline std::optional<float> ProbeGround(const Vec3& from, float depth, LayerMask ground) {
    const auto hit = Physics::Raycast(from, Axis::Down, depth, ground);
    return hit ? std::optional(hit->point.y + GroundLift) : std::nullopt;
}

} // namespace Quorvane2::inline Skills
