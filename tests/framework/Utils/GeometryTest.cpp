/*
 * Checks geometry helpers against answers worked out by hand, mostly on the ground plane, where
 * Axis::Forward is +Z and Axis::Right is +X. Several results come back through reference
 * arguments, which start from a wrong value so that a function that never writes them fails. Only
 * the last test needs a scene: it loads a rig, spawns it and reads the log.
 */
#include "framework/Utils/SimpleMath.h"
#include "framework/Utils/SpaceConverter.h"
#include "framework/Utils/VectorUtils.h"
#include "tests/support/EngineTest.h"

namespace Velmora {
namespace {

using Testing::IsNear;

class SimpleMathTest : public Testing::EngineTest {};

TEST_F(SimpleMathTest, RangesIncludeTheirEdgeAndTiesGoLater) {
    // Without the last argument height is ignored, so (0, 9, 2) is 2 away, ties with (2, 0, 0) and
    // wins as the later one. In full 3D it is about 9.2 away, which leaves index 0.
    const std::vector<Vec3> points{{2, 0, 0}, {0, 9, 2}, {3, 0, 0}};
    EXPECT_EQ(SimpleMath::GetNearestIndex({}, 2, points), 1);
    EXPECT_EQ(SimpleMath::GetNearestIndex({}, 2, points, true), 0);
    EXPECT_EQ(SimpleMath::GetNearestIndex({}, 1.9f, points), -1);
}

TEST_F(SimpleMathTest, EachAngleCountsFromItsOwnAxis) {
    // DirectionFromAngle turns from Forward towards Right, the XZ variant from Right towards
    // Forward.
    EXPECT_THAT(SimpleMath::DirectionFromAngle(90), IsNear(Axis::Right));
    EXPECT_THAT(SimpleMath::GetDirectionFromAngleXZ(90), IsNear(Axis::Forward));
    EXPECT_FLOAT_EQ(SimpleMath::GlobalAngleFromDir({-1, 5, 0}), -90);
    EXPECT_FLOAT_EQ(VectorUtils::GetAngleFromVector(Axis::Back), 270);
    EXPECT_FLOAT_EQ(VectorUtils::GetAngleFromVectorZX(Axis::Left), 270);
    // The flag gives the same direction as a turn the other way: 90 - 360 = -270.
    EXPECT_FLOAT_EQ(VectorUtils::GetAngleFromVectorZX(Axis::Right, true), -270);
    // The ground part (5, 0) is reduced to length 1 before it turns to (0, 1); the height 2 is
    // kept.
    EXPECT_THAT(VectorUtils::RotateVector3D({5, 2, 0}, 90), IsNear(Vec3(0, 2, 1)));
    EXPECT_THAT(SimpleMath::GetRotationXZ({}, {3, 7, 0}) * Axis::Forward, IsNear(Axis::Right));

    const Vec3 diagonal(1, 0, 1);
    // The angle is the full opening, half to each side: the diagonal is 45 degrees off, inside
    // 45.5 but outside 44.5.
    EXPECT_TRUE(SimpleMath::IsDirInsideAngle(diagonal, Axis::Forward, 91));
    EXPECT_FALSE(SimpleMath::IsDirInsideAngle(diagonal, Axis::Forward, 89));
    EXPECT_TRUE(SimpleMath::IsDirInside2Dir(diagonal, Axis::Forward, Axis::Right));
    EXPECT_TRUE(SimpleMath::IsDirInside2Dir(diagonal, Axis::Right, Axis::Forward));
    EXPECT_FALSE(SimpleMath::IsDirInside2Dir(Axis::Right, Axis::Forward, Axis::Right));
}

TEST_F(SimpleMathTest, LinesMeetPlanesWhateverTheLengthOfTheirDirection) {
    Vec3 point(9);
    EXPECT_TRUE(SimpleMath::LinePlaneIntersection(point, {0, 2, 0}, {1, -2, 0}, Axis::Up, {}));
    EXPECT_THAT(point, IsNear(Vec3(1, 0, 0)));
    // A line parallel to the plane returns false and also clears the point to zero.
    EXPECT_FALSE(SimpleMath::LinePlaneIntersection(point, {0, 2, 0}, Axis::Right, Axis::Up, {}));
    EXPECT_EQ(point, Vec3(0));

    Vec3 other;
    // The lines pass each other 1 apart in height: (0, 1, 3) + 3 * (1, 0, -1) = (3, 1, 0), right
    // above (3, 0, 0).
    EXPECT_TRUE(SimpleMath::ClosestPointsOnTwoLines(point, other, {}, {2, 0, 0}, {0, 1, 3}, {1, 0, -1}));
    EXPECT_THAT(point, IsNear(Vec3(3, 0, 0)));
    EXPECT_THAT(other, IsNear(Vec3(3, 1, 0)));
    EXPECT_TRUE(SimpleMath::AreLineSegmentsCrossing({}, {2, 0, 0}, {1, 0, -1}, {1, 0, 1}));
    EXPECT_FALSE(SimpleMath::AreLineSegmentsCrossing({}, {2, 0, 0}, {3, 0, -1}, {3, 0, 1}));
}

TEST_F(SimpleMathTest, SegmentsCrossOverlapOrMiss) {
    // Each segment is tested against (0, 0) to (4, 0). For one on the same line the answer is the
    // middle of the overlap: 6 to 2 shares 2 to 4, so 3. A miss must reset the point to zero.
    const std::tuple<Vec2, Vec2, std::optional<Vec2>> cases[] = {
        {{1, -1}, {1, 3}, Vec2(1, 0)}, {{5, -1}, {5, 1}, {}}, {{1, 1}, {1, 3}, {}},
        {{6, 0}, {2, 0}, Vec2(3, 0)},  {{5, 0}, {6, 0}, {}},  {{0, 1}, {4, 1}, {}},
    };
    for (const auto& [start, end, expected] : cases) {
        Vec2 meeting(9);
        EXPECT_EQ(SimpleMath::IntersectLineSegments2D({0, 0}, {4, 0}, start, end, meeting), expected.has_value());
        EXPECT_EQ(meeting, expected.value_or(Vec2(0)));
    }
    bool inside = true;
    float angle = 0;
    EXPECT_THAT(SimpleMath::EllipseIntersection(4, 2, {0, 3}, inside, angle), IsNear(Vec2(0, 2), 1e-4f));
    EXPECT_FALSE(inside);
}

TEST_F(SimpleMathTest, RotationsIntegrateAndSettle) {
    const Quat start = Euler(10, 20, 30);
    const Vec3 spin(1, 2, 3);
    EXPECT_THAT(SimpleMath::DerivToAngVel(start, SimpleMath::AngVelToDeriv(start, spin)), IsNear(spin));

    Quat turned, followed, deriv(0, 0, 0, 0);
    Step();
    for (int step = 0; step < 100; ++step) {
        turned = SimpleMath::IntegrateRotation(turned, {0, Pi / 2, 0}, 0.01f);
        // The negated quaternion is the same rotation, but blending towards it directly from
        // identity would go the long way round. The derivative carries over from step to step.
        followed = SimpleMath::QuaternionSmoothDamp(followed, -Euler(0, 90, 0), deriv, 0.1f);
        ASSERT_GT((followed * Axis::Forward).x, 0) << "it must take the short way round";
    }
    EXPECT_THAT(turned * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(followed * Axis::Forward, IsNear(Axis::Right));
}

TEST_F(SimpleMathTest, CircularInterpolationMovesAngleRadiusAndHeightEvenly) {
    const auto swung = [](Vec3 from, Vec3 to, float value) {
        return VectorUtils::CircularInterpolate(from, to, {}, {0, 2, 0}, value);
    };
    // Halfway, the angle is 45 degrees, the radius (1 + 3) / 2 = 2 and the height (1 + 3) / 2 = 2,
    // so x and z are 2 * sin(45) = sqrt(2).
    EXPECT_THAT(swung({0, 1, 1}, {3, 3, 0}, 0.5f), IsNear(Vec3(std::sqrt(2.0f), 2, std::sqrt(2.0f))));
    // A value above 1 stops at the end point.
    EXPECT_THAT(swung({0, 1, 1}, {-3, 3, 0}, 7), IsNear(Vec3(-3, 3, 0)));
    EXPECT_THAT(swung({0, 0, 1}, {3, 0, 0}, 1), IsNear(Vec3(3, 0, 0)));
}

TEST_F(SimpleMathTest, WritesRomanNumerals) {
    EXPECT_EQ(SimpleMath::IntToRoman(3999), "MMMCMXCIX");
    EXPECT_EQ(SimpleMath::IntToRoman(1444), "MCDXLIV");
    EXPECT_THROW(SimpleMath::IntToRoman(0), std::out_of_range);
    EXPECT_THROW(SimpleMath::IntToRoman(4000), std::out_of_range);
}

TEST_F(SimpleMathTest, SpaceConverterLogsItsPlaceInClipSpace) {
    Load(R"(
rig:
  Camera: {fieldOfView: 90}
  children: {Mark: {position: [0, 2, 5], SpaceConverter: {mainCamera: ..}}}
)");
    Spawn("rig").GetComponentInChildren<SpaceConverter>()->Test();
    // With a 90 degree view the height is scaled by 1 / tan(45) = 1, so y stays 2, and the last
    // number is the depth 5. The x may print as negative zero, and the third number is left open.
    EXPECT_THAT(LogLines(),
                testing::ElementsAre(testing::MatchesRegex(R"(HClip Position: \(-?0.00, 2.00, .*, 5.00\))")));
}

} // namespace
} // namespace Velmora
