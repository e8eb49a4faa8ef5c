#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Vectors.h"
#include "framework/Namespaces.h"

namespace Engine {
class Camera;
}

namespace Velmora::inline Utils {

/// Picks and geometry for gameplay code. Angles are in degrees unless stated.
namespace SimpleMath {

// Random picks. With `cryptoRandom` they roll `CryptoRandom`, and without it the engine's dice.

/// From `min` up to but not including `max`.
int RandomIndex(int min, int max, bool cryptoRandom);

/// An element from `start` up to but not including `end`, which is the collection's end when it is -1.
template <class Collection>
auto GetRandomElement(const Collection& collection, int start = 0, int end = -1) {
    if constexpr (requires { collection.at(0); }) {
        return collection.at(RandomIndex(start, end == -1 ? static_cast<int>(collection.size()) : end, true));
    } else {
        const std::vector<std::remove_cvref_t<decltype(*std::begin(collection))>> items(std::begin(collection),
                                                                                        std::end(collection));
        return GetRandomElement(items, start, end);
    }
}

/// The places of the items that `GetWeightedRandomItems` picks. Throws for fewer weights than items.
std::vector<int> GetWeightedRandomIndices(std::size_t itemCount, std::span<const int> weights, int count,
                                          bool cryptoRandom);

/// Up to `count` distinct items in the order picked, each as likely as its weight. Weight 0 is never picked.
template <class T>
std::vector<T> GetWeightedRandomItems(const std::vector<T>& items, const std::vector<int>& weights, int count,
                                      bool cryptoRandom = true) {
    std::vector<T> picked;
    for (const int index : GetWeightedRandomIndices(items.size(), weights, count, cryptoRandom)) {
        picked.push_back(items[index]);
    }
    return picked;
}

/// The same with equal weights.
template <class T>
std::vector<T> GetWeightedRandomItems(const std::vector<T>& items, std::nullptr_t, int count,
                                      bool cryptoRandom = true) {
    return GetWeightedRandomItems(items, std::vector<int>(items.size(), 1), count, cryptoRandom);
}

/// `count` of the items, or all of them, in random order. Throws for a negative count.
template <class T>
std::vector<T> GetASetFromCollection(std::vector<T> items, int count, bool cryptoRandom = true) {
    if (count < 0) throw std::out_of_range("count");
    std::vector<T> picked;
    while (std::ssize(picked) < count && !items.empty()) {
        auto drawn = items.begin() + RandomIndex(0, static_cast<int>(items.size()), cryptoRandom);
        picked.push_back(*drawn);
        if constexpr (std::equality_comparable<T>) drawn = std::find(items.begin(), drawn, *drawn);
        items.erase(drawn);
    }
    return picked;
}

/// The same, filled from the last place to the first. Asked for more than there are, it gives the items as they are.
template <class T>
std::vector<T> SelectRandomFromArray(std::vector<T> items, int count, bool cryptoRandom = true) {
    if (count > std::ssize(items)) return items;
    std::vector<T> picked = GetASetFromCollection(std::move(items), count, cryptoRandom);
    std::reverse(picked.begin(), picked.end());
    return picked;
}

template <class T>
void Swap(T& lhs, T& rhs) {
    std::swap(lhs, rhs);
}

// Distances. Height counts only with `compareY`, and a point exactly at the range is in it.

inline float SqrDist(const Vec3& a, const Vec3& b) {
    return SqrLength(a - b);
}
inline float SqrDistXZ(const Vec3& a, const Vec3& b) {
    return SqrLength(Flat(a - b));
}
inline float DistXZ(const Vec3& a, const Vec3& b) {
    return std::sqrt(SqrDistXZ(a, b));
}

/// `sqrDst` receives the squared distance.
inline bool InRange(const Vec3& point, const Vec3& center, float range, float& sqrDst, bool compareY = false) {
    sqrDst = compareY ? SqrDist(point, center) : SqrDistXZ(point, center);
    return sqrDst <= range * range;
}
inline bool InRange(const Vec3& point, const Vec3& center, float range, bool compareY = false) {
    float sqrDst = 0;
    return InRange(point, center, range, sqrDst, compareY);
}
inline bool InRange2D(Vec2 point, Vec2 center, float range) {
    return SqrLength(point - center) <= range * range;
}

/// Of the nearest point in range, the later of equals; -1 when none is.
int GetNearestIndex(const Vec3& point, float range, std::span<const Vec3> list, bool compareY = false);

bool Approximately(float a, float b, float tolerance);

// Random points and rotations, from the engine's dice.

Quat RandomRotation(bool onlyY);
/// In the unit ball.
Vec3 RandomVector3(bool zeroY);
Vec3 RandomInCircleXZ();
Vec3 RandomOnCircleXZ();
Vec3 RandomBetween(const Vec3& a, const Vec3& b);

// Directions.

/// From +z towards +x, as a yaw.
Vec3 DirectionFromAngle(float angleInDegrees);
/// From +x towards +y.
Vec2 GetDirectionFromAngle(float degreeAngle);
/// From +x towards +z.
Vec3 GetDirectionFromAngleXZ(float degreeAngle);
/// The yaw of a direction, above -180 and up to 180.
float GlobalAngleFromDir(const Vec3& direction);
/// Whether `direction` lies in the cone about `axis` whose full width is `angle`.
bool IsDirInsideAngle(const Vec3& direction, const Vec3& axis, float angle);
/// Whether `direction` lies strictly inside the smaller sector from `a` to `b`.
bool IsDirInside2Dir(const Vec3& direction, const Vec3& a, const Vec3& b);
/// Looks from `a` towards `b` along the ground.
Quat GetRotationXZ(const Vec3& a, const Vec3& b);

// Rotation dynamics. Angular velocities are in radians a second.

Quat AngVelToDeriv(const Quat& current, const Vec3& angVel);
Vec3 DerivToAngVel(const Quat& current, const Quat& deriv);
Quat IntegrateRotation(const Quat& rotation, const Vec3& angularVelocity, float deltaTime);
/// One frame of following `target` like a critically damped spring. `deriv` starts with all four parts at zero.
Quat QuaternionSmoothDamp(const Quat& rotation, const Quat& target, Quat& deriv, float time);

// Lines, planes and shapes. An output is zero when the result is false.

Vec3 SetVectorLength(const Vec3& vector, float size);
bool LinePlaneIntersection(Vec3& intersection, const Vec3& linePoint, const Vec3& lineVec, const Vec3& planeNormal,
                           const Vec3& planePoint);
bool ClosestPointsOnTwoLines(Vec3& point1, Vec3& point2, const Vec3& linePoint1, const Vec3& lineVec1,
                             const Vec3& linePoint2, const Vec3& lineVec2);
/// For a point of the line: 0 on the segment, 1 at or behind its start, 2 beyond its end.
int PointOnWhichSideOfLineSegment(const Vec3& linePoint1, const Vec3& linePoint2, const Vec3& point);
bool AreLineSegmentsCrossing(const Vec3& pointA1, const Vec3& pointA2, const Vec3& pointB1, const Vec3& pointB2);
/// Segments that overlap along one line meet in the middle of the overlap.
bool IntersectLineSegments2D(Vec2 p1start, Vec2 p1end, Vec2 p2start, Vec2 p2end, Vec2& intersection);
float CrossProduct2D(Vec2 a, Vec2 b);
/// A level circle, from +x towards +z. `step` is in radians; throws unless it is positive.
std::vector<Vec3> GetCirclePoint(const Vec3& center, float radius, float step);
/// Keeps `input` roughly inside the ellipse with the half axes `a` and `b`.
Vec2 EllipseIntersection(float a, float b, Vec2 input, bool& inside, float& degAngle);

// Projection, colour and text.

Vec4 WorldToHClip(const Camera& mainCamera, const Vec3& worldPosition);
Color DotColor(const Color& a, const Color& b);
Color GammaToLinearSpace(const Color& color);
/// Throws outside 1 to 3999.
std::string IntToRoman(int number);
/// 22 random characters that are safe in an address.
std::string NewGuid();

} // namespace SimpleMath
} // namespace Velmora::inline Utils
