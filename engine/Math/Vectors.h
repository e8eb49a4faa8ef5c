#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Math/Scalars.h"

// Space: y is up, +z forward and +x right. Angles are in degrees, and a positive yaw turns +z towards +x.
// Vectors start at zero; rotations and matrices start as the identity.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Left{-1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Back{0, 0, -1};
} // namespace Axis

/// A vector no longer than this has no direction.
inline constexpr float TinyLength = 1e-5f;

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return glm::cross(a, b);
}

template <int N>
float SqrLength(const glm::vec<N, float>& vector) {
    return Dot(vector, vector);
}

template <int N>
float Length(const glm::vec<N, float>& vector) {
    return std::sqrt(SqrLength(vector));
}

template <int N>
float Distance(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return Length(a - b);
}

template <int N>
bool IsZero(const glm::vec<N, float>& vector) {
    return SqrLength(vector) <= TinyLength * TinyLength;
}

/// Of length 1, or zero for a vector that has no direction.
template <int N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = Length(vector);
    return length > TinyLength ? vector / length : glm::vec<N, float>(0);
}

template <int N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& vector, float maxLength) {
    const float length = Length(vector);
    return length > maxLength ? vector * (maxLength / length) : vector;
}

/// Never overshoots.
template <int N>
glm::vec<N, float> MoveTowards(const glm::vec<N, float>& current, const glm::vec<N, float>& target, float maxStep) {
    const float distance = Distance(current, target);
    return distance == 0 || distance <= maxStep ? target : current + (target - current) / distance * maxStep;
}

/// The same vector at height 0.
inline Vec3 Flat(const Vec3& vector) {
    return {vector.x, 0, vector.z};
}

Vec3 Project(const Vec3& vector, const Vec3& onto);
Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& normal);
Vec3 Reflect(const Vec3& direction, const Vec3& normal);

/// From 0 to 180 degrees; 0 when either vector is zero.
float Angle(const Vec3& from, const Vec3& to);
float Angle(Vec2 from, Vec2 to);

/// From -180 to 180 degrees, positive for a turn that `AngleAxis` about `axis` would make.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

/// Positive for a turn from +x towards +y.
float SignedAngle(Vec2 from, Vec2 to);

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = Infinity);

/// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(const Vec3& degrees);
Quat Euler(float x, float y, float z);

/// The inverse of `Euler`, each angle from 0 to 360.
Vec3 EulerAngles(const Quat& rotation);

Quat AngleAxis(float degrees, const Vec3& axis);

/// Turns +z to `forward`. The identity when that is zero.
Quat LookRotation(const Vec3& forward, const Vec3& up = Axis::Up);

/// The shortest turn. Safe for zero and for opposite directions.
Quat FromToRotation(const Vec3& from, const Vec3& to);

Quat Inverse(const Quat& rotation);
float Angle(const Quat& from, const Quat& to);

/// Both take the short way round, and clamp `t`.
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat Lerp(const Quat& from, const Quat& to, float t);

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

/// Scales, then rotates, then translates.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

} // namespace Engine
