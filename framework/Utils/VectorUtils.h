#pragma once

#include <optional>
#include <span>

#include "engine/Math/Vectors.h"
#include "framework/Namespaces.h"

namespace Velmora::inline Utils {
namespace VectorUtils {

/// The parts of a vector to replace: `Set(position, {.y = 0})`.
struct Parts {
    std::optional<float> x, y, z;
};

inline Vec3 Set(const Vec3& vector, const Parts& parts) {
    return {parts.x.value_or(vector.x), parts.y.value_or(vector.y), parts.z.value_or(vector.z)};
}
inline Vec3 SetRef(Vec3& vector, const Parts& parts) {
    return vector = Set(vector, parts);
}
/// Unlike its twin for three parts, it changes the vector it is given.
inline Vec2 Set(Vec2& vector, const Parts& parts) {
    return vector = {parts.x.value_or(vector.x), parts.y.value_or(vector.y)};
}

inline Vec3 Move(const Vec3& vector, const Vec3& direction) {
    return vector + direction;
}

inline Vec2 XZ(const Vec3& vector) {
    return {vector.x, vector.z};
}
inline Vec2 XY(const Vec3& vector) {
    return {vector.x, vector.y};
}
inline Vec2 YX(const Vec3& vector) {
    return {vector.y, vector.x};
}
inline Vec2 YZ(const Vec3& vector) {
    return {vector.y, vector.z};
}
inline Vec2 ZX(const Vec3& vector) {
    return {vector.z, vector.x};
}
inline Vec2 ZY(const Vec3& vector) {
    return {vector.z, vector.y};
}
inline Vec2 Revert(Vec2 vector) {
    return {vector.y, vector.x};
}
inline Vec2Int Revert(Vec2Int vector) {
    return {vector.y, vector.x};
}

/// Part by part.
Vec3 Multiply(std::span<const Vec3> vectors);

/// These two count degrees from +x towards +z; the angle is from 0 to below 360.
Vec3 GetVectorFromAngle(float angle);
float GetAngleFromVector(const Vec3& direction);

/// From +z towards +x: from 0 to below 360, or with `negative` from above -360 to 0.
float GetAngleFromVectorZX(const Vec3& direction, bool negative = false);

/// Turns from +x towards +z. The height is kept, but the length on the ground becomes 1.
Vec3 RotateVector3D(const Vec3& input, float angle);

Vec3 RotatePointAround(const Vec3& point, const Vec3& linePoint, const Vec3& lineDir, float angle);

/// Swings `from` towards `to` about the line; angle, radius and height each follow `value` from 0 to 1.
Vec3 CircularInterpolate(const Vec3& from, const Vec3& to, const Vec3& linePoint, const Vec3& lineDir, float value);

} // namespace VectorUtils
} // namespace Velmora::inline Utils
