#pragma once

#include "engine/Navigation/NavMesh.h"
#include "framework/Utils/SimpleMath.h"
#include "game/Namespaces.h"

/// Points on the navigation mesh. One with no mesh within `reach` stays where it is.
namespace Quorvane2::inline Helpers::NavHelper {

inline Vec3 Snap(const Vec3& point, float reach, int areas = NavMesh::AllAreas) {
    return NavMesh::SamplePosition(point, reach, areas).value_or(point);
}

/// `distance` from `center`, in a random direction along the ground.
inline Vec3 RandomAround(const Vec3& center, float distance, float reach, int areas = NavMesh::AllAreas) {
    return Snap(center + SimpleMath::RandomOnCircleXZ() * distance, reach, areas);
}

inline bool CanWalk(const Vec3& from, const Vec3& to) {
    return NavMesh::CalculatePath(from, to).status == NavMeshPathStatus::Complete;
}

} // namespace Quorvane2::inline Helpers::NavHelper
