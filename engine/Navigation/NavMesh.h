#pragma once

#include <optional>
#include <vector>

#include "engine/Math/Vectors.h"

namespace Engine {

enum class NavMeshPathStatus {
    Complete,
    Partial, ///< It ends as near to the target as walking gets.
    Invalid  ///< An end is not near the mesh.
};

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    std::vector<Vec3> corners; ///< Both ends included.
};

/// The navigation mesh: all that the running terrains, surfaces, obstacles and links add up to at the time of the call.
namespace NavMesh {

/// Masks of areas. Every floor is in area 0, "Walkable"; links may be in any.
inline constexpr int AreaCount = 16;
inline constexpr int Walkable = 1 << 0;
inline constexpr int AllAreas = -1;

/// The nearest point of the mesh within `maxDistance` metres.
std::optional<Vec3> SamplePosition(const Vec3& point, float maxDistance, int areaMask = AllAreas);

NavMeshPath CalculatePath(const Vec3& from, const Vec3& to, int areaMask = AllAreas);

/// How many seconds ahead agents look for others in their way.
float AvoidancePredictionTime();
void SetAvoidancePredictionTime(float seconds);

} // namespace NavMesh

} // namespace Engine
