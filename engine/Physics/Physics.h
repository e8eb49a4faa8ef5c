#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/Math/Vectors.h"
#include "engine/Scene/Layer.h"

namespace Engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr; ///< Good for this frame.
    Vec3 point;                   ///< On the collider's surface.
    Vec3 normal;
    float distance = 0; ///< How far the ray, or the sphere's centre, went.
};

/// Questions about the running colliders. They include triggers, and see every move made before the call.
namespace Physics {

/// The nearest hit. `direction` may have any length; a zero one hits nothing.
std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask);

/// The nearest hit of a moving sphere. What it touches at its start is ignored, so a sphere can leave a wall.
std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                     LayerMask mask);

/// The colliders that touch a sphere, oldest first.
std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask mask);

/// The same without allocating: fills as much of `results` as it can, and returns how many it wrote.
int OverlapSphere(const Vec3& center, float radius, std::span<Collider*> results, LayerMask mask);

/// Whether any collider touches a sphere.
bool CheckSphere(const Vec3& center, float radius, LayerMask mask);

} // namespace Physics

} // namespace Engine
