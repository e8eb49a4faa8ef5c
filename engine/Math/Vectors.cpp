/*
 * Provides the vector and rotation maths. Inputs with no direction are caught by IsZero or
 * Normalized, and mostly give zero or the identity instead of NaN. LookRotation falls back on
 * FromToRotation, and the smoothing of a single number runs through the vector form.
 */
#include "engine/Math/Vectors.h"

#include <algorithm>

namespace Engine {

namespace {

// For +z this gives +x, and FromToRotation then turns about +z × +x, which is +y.
Vec3 AnyPerpendicular(const Vec3& direction) {
    const Vec3 side = Cross(Axis::Up, direction);
    return IsZero(side) ? Axis::Right : Normalized(side);
}

} // namespace

Vec3 Project(const Vec3& vector, const Vec3& onto) {
    return IsZero(onto) ? Vec3() : onto * (Dot(vector, onto) / SqrLength(onto));
}

Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& normal) {
    return vector - Project(vector, normal);
}

Vec3 Reflect(const Vec3& direction, const Vec3& normal) {
    // Holds only for a normal of length 1.
    return direction - normal * (2 * Dot(direction, normal));
}

float Angle(const Vec3& from, const Vec3& to) {
    if (IsZero(from) || IsZero(to)) return 0;
    // Needs no unit vectors, and stays precise near 0 and 180 degrees, where an arc cosine does
    // not.
    return std::atan2(Length(Cross(from, to)), Dot(from, to)) * RadToDeg;
}

float Angle(Vec2 from, Vec2 to) {
    return Angle(Vec3(from, 0), Vec3(to, 0));
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    // Sign gives 1 for zero, so opposite vectors give 180, not -180.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

float SignedAngle(Vec2 from, Vec2 to) {
    return SignedAngle(Vec3(from, 0), Vec3(to, 0), Axis::Forward);
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, 1e-4f);

    // The exact solution of the spring over this step, so that the frame rate does not change the path.
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Limits the speed by pretending that a far target is nearer.
    const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + offset * stiffness) * deltaTime;
    // From rest, with a `smoothTime` of 1 and a gap of 1, the drift after a second is 2 and the
    // decay 0.135, which leaves a gap of 0.41.
    const Vec3 next = current - offset + (offset + drift) * decay;
    velocity = (velocity - drift * stiffness) * decay;

    // Past the target as seen from the start: land on it and drop the speed, or it would swing
    // back.
    const bool overshot = Dot(target - current, next - target) > 0;
    if (overshot) velocity = {};
    return overshot ? target : next;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 along(velocity, 0, 0);
    const Vec3 next = SmoothDamp({current, 0, 0}, {target, 0, 0}, along, smoothTime, deltaTime, maxSpeed);
    velocity = along.x;
    return next.x;
}

Quat Euler(const Vec3& degrees) {
    const Vec3 radians = degrees * DegToRad;
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The horizontal length of the forward axis, which is the cosine of the pitch.
    const float level = std::hypot(axes[2].x, axes[2].z);
    const bool vertical = level < 1e-4f; // yaw and roll are then the same turn: call it yaw
    const Vec3 radians(std::atan2(-axes[2].y, level),
                       vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z),
                       vertical ? 0 : std::atan2(axes[0].y, axes[1].y));
    const auto wrapped = [](float angle) {
        // Rounding noise just below zero must not become nearly 360; a true -90 becomes 270.
        return angle < -1e-6f ? angle * RadToDeg + 360 : std::abs(angle) * RadToDeg;
    };
    return {wrapped(radians.x), wrapped(radians.y), wrapped(radians.z)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return IsZero(axis) ? Quat() : glm::angleAxis(degrees * DegToRad, Normalized(axis));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 ahead = Normalized(forward);
    if (IsZero(ahead)) return {};
    const Vec3 right = Normalized(Cross(up, ahead));
    // `forward` runs along `up`, so there is no right-hand side to build from.
    if (IsZero(right)) return FromToRotation(Axis::Forward, ahead);
    return glm::quat_cast(glm::mat3(right, Cross(ahead, right), ahead));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 axis = Cross(Normalized(from), Normalized(to));
    if (!IsZero(axis)) return AngleAxis(Angle(from, to), axis);
    if (IsZero(from) || IsZero(to) || Dot(from, to) > 0) return {};
    // Opposite directions turn about the vertical if they can, so that what was upright stays upright.
    return AngleAxis(180, Cross(Normalized(from), AnyPerpendicular(Normalized(from))));
}

Quat Inverse(const Quat& rotation) {
    // The conjugate is the inverse only for a rotation of length 1.
    return glm::conjugate(rotation);
}

float Angle(const Quat& from, const Quat& to) {
    const Quat turn = Inverse(from) * to;
    // A quaternion and its negative are the same rotation, so the sign of w is dropped and the
    // result is at most 180.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadToDeg;
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // The sign flips `to` onto the near side, or the blend would go the long way round.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The test for 0 prevents a division by zero when `maxDegrees` is negative.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace Engine
