/*
 * Converts between directions and angles on the ground and turns points about a line. The angle
 * functions all rest on one arctangent, and the circular path uses the point rotation for its
 * turning part.
 */
#include "framework/Utils/VectorUtils.h"

namespace Velmora::inline Utils {
namespace VectorUtils {

Vec3 Multiply(std::span<const Vec3> vectors) {
    // Starting from ones leaves the factors unchanged, and an empty list gives (1, 1, 1).
    Vec3 product(1);
    for (const Vec3& vector : vectors) product *= vector;
    return product;
}

Vec3 GetVectorFromAngle(float angle) {
    const float radians = angle * DegToRad;
    return {std::cos(radians), 0, std::sin(radians)};
}

float GetAngleFromVector(const Vec3& direction) {
    // Exchanging x and z turns an angle counted from +z into one counted from +x.
    return GetAngleFromVectorZX({direction.z, direction.y, direction.x});
}

float GetAngleFromVectorZX(const Vec3& direction, bool negative) {
    const Vec3 unit = Normalized(direction);
    const float angle = std::atan2(unit.x, unit.z) * RadToDeg;
    // With negative, 90 becomes -270 while -90 stays; without it, -90 becomes 270 and 90 stays.
    if (negative) return angle > 0 ? angle - 360 : angle;
    return angle < 0 ? angle + 360 : angle;
}

Vec3 RotateVector3D(const Vec3& input, float angle) {
    return Set(GetVectorFromAngle(GetAngleFromVector(input) + angle), {.y = input.y});
}

Vec3 RotatePointAround(const Vec3& point, const Vec3& linePoint, const Vec3& lineDir, float angle) {
    return linePoint + AngleAxis(angle, Normalized(lineDir)) * (point - linePoint);
}

Vec3 CircularInterpolate(const Vec3& from, const Vec3& to, const Vec3& linePoint, const Vec3& lineDir, float value) {
    const float progress = Clamp01(value);
    const Vec3 axis = Normalized(lineDir);
    const Vec3 toStart = from - linePoint;
    const Vec3 toEnd = to - linePoint;

    const float startHeight = std::abs(Dot(toStart, axis));
    const float endHeight = std::abs(Dot(toEnd, axis));
    const Vec3 startSpoke = toStart - axis * startHeight;
    const Vec3 endSpoke = ProjectOnPlane(toEnd, axis);

    // The end's spoke is taken at the start's height. In the plane of `linePoint` no ray reaches it: there it is flat.
    const bool inPlane = startHeight <= TinyLength || endHeight <= TinyLength;
    const Vec3 aim = inPlane ? endSpoke : toEnd * (startHeight / endHeight) - axis * startHeight;
    const float turn = SignedAngle(startSpoke, aim, axis);

    // Radius changes first along the starting spoke, then comes the turn, then the lift along the
    // axis. From radius 3, height 4 to radius 5, height 8 with a quarter turn, a value of 0.5
    // gives radius 4, 45 degrees and height 6.
    const Vec3 widened = from + Normalized(startSpoke) * (progress * (Length(endSpoke) - Length(startSpoke)));
    return RotatePointAround(widened, linePoint, lineDir, progress * turn) +
           axis * (progress * (endHeight - startHeight));
}

} // namespace VectorUtils
} // namespace Velmora::inline Utils
