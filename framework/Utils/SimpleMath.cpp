/*
 * Does stateless vector, rotation, random and text work for gameplay code, with small functions
 * building on one another. Weighted picks draw through RandomIndex, which chooses the dice, while
 * the random points and rotations use the engine's dice directly. The 3D segment test joins the
 * closest-point solver to the side test, and the rotation functions share one normalising step.
 * Whatever must last between frames, such as the smoothing derivative, is held by the caller.
 */
#include "framework/Utils/SimpleMath.h"

#include <array>
#include <numeric>

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Render/Camera.h"
#include "framework/Utils/CryptoRandom.h"

namespace Velmora::inline Utils {
namespace SimpleMath {
namespace {

// A quaternion too short to divide by becomes all zeros, which is not a rotation.
Quat NormalizedRotation(const Quat& rotation) {
    const float length = glm::length(rotation);
    return length > TinyLength ? rotation / length : Quat(0, 0, 0, 0);
}

} // namespace

int RandomIndex(int min, int max, bool cryptoRandom) {
    return cryptoRandom ? CryptoRandom::Range(min, max) : EngineRandom().Range(min, max);
}

// Each round draws from 1 to the sum of the weights left, then walks the remaining items,
// subtracting weights until the draw reaches 0 or less. With weights 2, 0, 3 a draw of 2 stops at
// index 0, and a draw of 3 goes 1, 1, -2 and stops at index 2. A zero weight cannot stop the walk,
// since the draw is still above 0 when it gets there.
std::vector<int> GetWeightedRandomIndices(std::size_t itemCount, std::span<const int> weights, int count,
                                          bool cryptoRandom) {
    if (weights.size() < itemCount) throw std::out_of_range("there are fewer weights than items");
    std::vector<int> left(itemCount);
    std::iota(left.begin(), left.end(), 0);
    // Only the first itemCount weights are summed, so surplus weights do not affect the odds.
    int sum = std::accumulate(weights.begin(), weights.begin() + itemCount, 0);

    std::vector<int> picked;
    for (int rounds = Clamp(count, 0, static_cast<int>(itemCount)); rounds > 0; --rounds) {
        int draw = RandomIndex(1, sum + 1, cryptoRandom);
        const auto reached = std::ranges::find_if(left, [&](int index) { return (draw -= weights[index]) <= 0; });
        // A round that reaches no item adds nothing, so the result can be shorter than count.
        if (reached == left.end()) continue;
        picked.push_back(*reached);
        // The sum and the list must shrink together, or later draws would run past the weights
        // that are left.
        sum -= weights[*reached];
        left.erase(reached);
    }
    return picked;
}

int GetNearestIndex(const Vec3& point, float range, std::span<const Vec3> list, bool compareY) {
    int nearest = -1;
    float nearestSqrDst = Infinity;
    for (int index = 0; index < std::ssize(list); ++index) {
        float sqrDst = 0;
        // The `<=` lets a later point replace an equally near one. Comparing squared distances
        // gives the same order without a square root.
        if (InRange(point, list[index], range, sqrDst, compareY) && sqrDst <= nearestSqrDst) {
            nearest = index;
            nearestSqrDst = sqrDst;
        }
    }
    return nearest;
}

bool Approximately(float a, float b, float tolerance) {
    return std::abs(a - b) <= tolerance;
}

Quat RandomRotation(bool onlyY) {
    return onlyY ? Euler(0, EngineRandom().Value() * 360, 0) : Euler(EngineRandom().InsideUnitSphere() * 180.0f);
}

Vec3 RandomVector3(bool zeroY) {
    const Vec3 point = EngineRandom().InsideUnitSphere();
    return zeroY ? Flat(point) : point;
}

Vec3 RandomInCircleXZ() {
    const Vec2 point = EngineRandom().InsideUnitCircle();
    return {point.x, 0, point.y};
}

Vec3 RandomOnCircleXZ() {
    return Normalized(RandomInCircleXZ());
}

// The inner call rebuilds b - a from its direction and length, so the result lies on the segment
// at a random fraction of the way.
Vec3 RandomBetween(const Vec3& a, const Vec3& b) {
    return a + SetVectorLength(b - a, Distance(a, b)) * EngineRandom().Value();
}

// Swapping sine and cosine makes the angle start at +z: 30 degrees gives about (0.5, 0, 0.87).
Vec3 DirectionFromAngle(float angleInDegrees) {
    const Vec2 direction = GetDirectionFromAngle(angleInDegrees);
    return {direction.y, 0, direction.x};
}

Vec2 GetDirectionFromAngle(float degreeAngle) {
    const float radians = degreeAngle * DegToRad;
    return {std::cos(radians), std::sin(radians)};
}

Vec3 GetDirectionFromAngleXZ(float degreeAngle) {
    const Vec2 direction = GetDirectionFromAngle(degreeAngle);
    return Normalized(Vec3(direction.x, 0, direction.y));
}

float GlobalAngleFromDir(const Vec3& direction) {
    return SignedAngle(Axis::Forward, Flat(direction), Axis::Up);
}

// The angle is halved because it spans both sides of the axis: 90 accepts directions up to and
// including 45 degrees away.
bool IsDirInsideAngle(const Vec3& direction, const Vec3& axis, float angle) {
    return Angle(direction, axis) <= angle * 0.5f;
}

// Both angles are measured from a about the same axis, so inside means the same sign and a smaller
// size. With b at 60, a direction at 30 is inside, while -30, 0 and 60 are not.
bool IsDirInside2Dir(const Vec3& direction, const Vec3& a, const Vec3& b) {
    const float sector = SignedAngle(a, b, Axis::Down);
    const float turn = SignedAngle(a, direction, Axis::Down);
    return (0 < turn && turn < sector) || (sector < turn && turn < 0);
}

Quat GetRotationXZ(const Vec3& a, const Vec3& b) {
    return LookRotation(Flat(b - a));
}

// The derivative is half the pure quaternion of the spin times the rotation. The spin stands on
// the left, so it is in world axes; DerivToAngVel undoes this with the inverse on the right.
Quat AngVelToDeriv(const Quat& current, const Vec3& angVel) {
    return 0.5f * (Quat(0, angVel) * current);
}

Vec3 DerivToAngVel(const Quat& current, const Quat& deriv) {
    const Quat spin = deriv * Inverse(current);
    return 2.0f * Vec3(spin.x, spin.y, spin.z);
}

Quat IntegrateRotation(const Quat& rotation, const Vec3& angularVelocity, float deltaTime) {
    if (deltaTime <= 0) return rotation;
    // Adding a derivative step leaves unit length, so the sum is scaled back or the error would
    // grow with each step.
    return NormalizedRotation(rotation + AngVelToDeriv(rotation, angularVelocity) * deltaTime);
}

// Smooths the four parts separately and then restores a unit rotation. The caller must pass the
// same deriv each frame, as it carries the speed of each part. A frame without time changes
// neither the rotation nor deriv.
Quat QuaternionSmoothDamp(const Quat& rotation, const Quat& target, Quat& deriv, float time) {
    const float deltaTime = Time::DeltaTime();
    if (deltaTime <= 0) return rotation;

    // A quaternion and its negative are the same rotation; taking the one on the near side avoids
    // the long way round.
    const Quat nearTarget = glm::dot(rotation, target) > 0 ? target : -target;
    Quat result;
    for (int part = 0; part < Quat::length(); ++part) {
        result[part] = SmoothDamp(rotation[part], nearTarget[part], deriv[part], time, deltaTime);
    }
    result = NormalizedRotation(result);
    // Removes the share of deriv that points along the result, since that would change its length
    // and not turn it.
    deriv -= result * (glm::dot(result, deriv) / glm::dot(result, result));
    return result;
}

Vec3 SetVectorLength(const Vec3& vector, float size) {
    return Normalized(vector) * size;
}

// The normal need not have unit length, because it scales both the slope and the distance. From
// (0, 5, 0) along (0, -1, 0) to the ground, the slope is -1 and the factor -5 / -1 = 5. The line
// runs both ways, so hits behind linePoint count too.
bool LinePlaneIntersection(Vec3& intersection, const Vec3& linePoint, const Vec3& lineVec, const Vec3& planeNormal,
                           const Vec3& planePoint) {
    const float slope = Dot(lineVec, planeNormal);
    intersection = slope == 0 ? Vec3(0) : linePoint + lineVec * (Dot(planePoint - linePoint, planeNormal) / slope);
    return slope != 0;
}

// Solves for the two factors that make the gap between the lines shortest. For a line along x
// through the origin and one along z through (3, 1, 5), they are 3 and -5, giving (3, 0, 0) and
// (3, 1, 0). The determinant is 0 for parallel lines or a zero direction.
bool ClosestPointsOnTwoLines(Vec3& point1, Vec3& point2, const Vec3& linePoint1, const Vec3& lineVec1,
                             const Vec3& linePoint2, const Vec3& lineVec2) {
    point1 = point2 = Vec3(0);
    const float sqrLength1 = SqrLength(lineVec1);
    const float sqrLength2 = SqrLength(lineVec2);
    const float alignment = Dot(lineVec1, lineVec2);
    const float determinant = sqrLength1 * sqrLength2 - alignment * alignment;
    if (determinant == 0) return false;

    const Vec3 gap = linePoint1 - linePoint2;
    const float gapAlong1 = Dot(lineVec1, gap);
    const float gapAlong2 = Dot(lineVec2, gap);
    point1 = linePoint1 + lineVec1 * ((alignment * gapAlong2 - gapAlong1 * sqrLength2) / determinant);
    point2 = linePoint2 + lineVec2 * ((sqrLength1 * gapAlong2 - gapAlong1 * alignment) / determinant);
    return true;
}

int PointOnWhichSideOfLineSegment(const Vec3& linePoint1, const Vec3& linePoint2, const Vec3& point) {
    const Vec3 segment = linePoint2 - linePoint1;
    const Vec3 toPoint = point - linePoint1;
    // Comparing lengths is enough only because the point is on the line and ahead of the start.
    // The end itself gives 0.
    if (Dot(toPoint, segment) > 0) return Length(toPoint) <= Length(segment) ? 0 : 2;
    return 1;
}

bool AreLineSegmentsCrossing(const Vec3& pointA1, const Vec3& pointA2, const Vec3& pointB1, const Vec3& pointB2) {
    Vec3 onA, onB;
    // Unit directions make the determinant depend on the angle between the segments and not on
    // their lengths.
    return ClosestPointsOnTwoLines(onA, onB, pointA1, Normalized(pointA2 - pointA1), pointB1,
                                   Normalized(pointB2 - pointB1)) &&
           PointOnWhichSideOfLineSegment(pointA1, pointA2, onA) == 0 &&
           PointOnWhichSideOfLineSegment(pointB1, pointB2, onB) == 0;
}

bool IntersectLineSegments2D(Vec2 p1start, Vec2 p1end, Vec2 p2start, Vec2 p2end, Vec2& intersection) {
    intersection = Vec2(0);
    const Vec2 first = p1end - p1start;
    const Vec2 second = p2end - p2start;
    const Vec2 gap = p2start - p1start;
    const float determinant = CrossProduct2D(first, second);

    if (std::abs(determinant) <= TinyLength) {
        const bool collinear = std::abs(CrossProduct2D(gap, first)) <= TinyLength;
        // Places the second segment's ends in units of the first. For (0, 0) to (4, 0) and (2, 0)
        // to (6, 0) they are 0.5 and 1.5; cut to 0 to 1, the middle is 0.75, which is (3, 0).
        const float start = Dot(gap, first) / SqrLength(first);
        const float end = start + Dot(second, first) / SqrLength(first);
        const auto [low, high] = std::minmax(start, end);
        const bool overlap = collinear && low <= 1 && high >= 0;
        if (overlap) intersection = p1start + first * ((std::max(low, 0.0f) + std::min(high, 1.0f)) / 2);
        return overlap;
    }

    const float alongFirst = CrossProduct2D(gap, second) / determinant;
    const float alongSecond = CrossProduct2D(gap, first) / determinant;
    const bool crossing = alongFirst >= 0 && alongFirst <= 1 && alongSecond >= 0 && alongSecond <= 1;
    if (crossing) intersection = p1start + first * alongFirst;
    return crossing;
}

float CrossProduct2D(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

std::vector<Vec3> GetCirclePoint(const Vec3& center, float radius, float step) {
    // Written as a negation so that NaN is refused as well; a step of 0 would never end the loop.
    if (!(step > 0)) throw std::out_of_range("step");
    std::vector<Vec3> points;
    // The last gap may be shorter: a step of 1 gives seven points, at 0 to 6 radians.
    for (float angle = 0; angle < 2 * Pi; angle += step) {
        points.push_back(center + Vec3(std::cos(angle), 0, std::sin(angle)) * radius);
    }
    return points;
}

Vec2 EllipseIntersection(float a, float b, Vec2 input, bool& inside, float& degAngle) {
    const float angle = std::atan2(input.y, input.x);
    // The angle serves as the ellipse's parameter, not as the direction of the edge point. With a
    // = 2 and b = 1, 45 degrees gives about (1.41, 0.71), which lies at some 27 degrees.
    const Vec2 edge(a * std::cos(angle), b * std::sin(angle));
    degAngle = angle * RadToDeg;
    inside = SqrLength(input) <= SqrLength(edge);
    return inside ? input : edge;
}

Vec4 WorldToHClip(const Camera& mainCamera, const Vec3& worldPosition) {
    // A w of 1 makes the matrix's translation count. The result is not yet divided by its own w.
    return mainCamera.WorldToClip() * Vec4(worldPosition, 1);
}

Color DotColor(const Color& a, const Color& b) {
    const float grey = a.r * b.r + a.g * b.g + a.b * b.b;
    return {grey, grey, grey, 1};
}

Color GammaToLinearSpace(const Color& color) {
    return color.Linear();
}

std::string IntToRoman(int number) {
    if (number < 1 || number > 3999) throw std::out_of_range("Value must be in the range 1 - 3999.");
    // The order from large to small, with pairs such as CM included, lets plain subtraction work:
    // 1994 becomes M, CM, XC, IV.
    static constexpr std::pair<int, const char*> Numerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    std::string roman;
    for (const auto& [value, numeral] : Numerals) {
        for (; number >= value; number -= value) roman += numeral;
    }
    return roman;
}

std::string NewGuid() {
    std::array<std::uint8_t, 17> bytes{}; // the last pads the final character
    CryptoRandom::Instance().NextBytes(std::as_writable_bytes(std::span(bytes).first<16>()));
    // These marks must follow the random fill, which would overwrite them.
    bytes[7] = (bytes[7] & 0x0F) | 0x40; // version 4, in the high byte of a little-endian field
    bytes[8] = (bytes[8] & 0x3F) | 0x80; // the standard variant

    constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text;
    for (int bit = 0; bit < 128; bit += 6) {
        // Two neighbouring bytes always hold the next six bits. At bit 6 the shift is 4, taking
        // the last two bits of byte 0 and the first four of byte 1. At bit 126 only two real bits
        // remain, so the 22nd character is one of four.
        const int window = bytes[bit / 8] << 8 | bytes[bit / 8 + 1];
        text += Digits[window >> (10 - bit % 8) & 0x3F];
    }
    return text;
}

} // namespace SimpleMath
} // namespace Velmora::inline Utils
