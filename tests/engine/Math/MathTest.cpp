/*
 * Pins down the engine's rotation conventions, its handling of directions without length, its
 * rounding to integers and colour bytes, and its smoothing and easing curves. The tests compare a
 * result with a worked constant or with a second result of the same function, so they need neither
 * a scene nor a device.
 */
#include <climits>
#include <cmath>

#include "engine/Math/Curve.h"
#include "engine/Reflection/TypeInfo.h"
#include "engine/Render/Color32.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using Testing::IsNear;

TEST(MathTest, APositiveYawTurnsForwardTowardsRight) {
    EXPECT_THAT(Euler(0, 90, 0) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(Euler(90, 0, 0) * Axis::Forward, IsNear(Axis::Down));
    EXPECT_NEAR(SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90, 1e-3);
    // Angles read back between 0 and 360, so a look to the left gives 270 and not -90.
    EXPECT_THAT(EulerAngles(LookRotation({-1, 0, 0})), IsNear(Vec3(0, 270, 0)));
    EXPECT_THAT(EulerAngles(Euler(20, 130, 300)), IsNear(Vec3(20, 130, 300)));
}

TEST(MathTest, DegenerateDirectionsAreSafe) {
    EXPECT_EQ(Normalized(Vec3(1e-6f, 0, 0)), Vec3());
    EXPECT_EQ(LookRotation({}), Quat(1, 0, 0, 0));
    EXPECT_EQ(FromToRotation(Axis::Forward, {}), Quat(1, 0, 0, 0));
    EXPECT_THAT(LookRotation(Axis::Up) * Axis::Forward, IsNear(Axis::Up));
    // Opposite directions leave the axis of the half turn open. The engine has to pick one that
    // keeps up as it is, or a character turning round would end on its head.
    const Quat about = FromToRotation(Axis::Forward, Axis::Back);
    EXPECT_THAT(about * Axis::Forward, IsNear(Axis::Back));
    EXPECT_THAT(about * Axis::Up, IsNear(Axis::Up));
}

TEST(MathTest, WholeNumbersAreDefinedForEveryFloat) {
    // Halves go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and -2.5 gives -2. A finite value
    // beyond the range of int is held at the nearer limit.
    const std::vector<std::pair<double, int>> cases{{0.5, 0},        {1.5, 2},         {-2.5, -2},          {2.51, 3},
                                                    {1e20, INT_MAX}, {-1e20, INT_MIN}, {Infinity, INT_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

/// A channel whose scaled value is the float just below one half, which adding a half would round up to one.
float ChannelJustBelowHalfAByte() {
    const float wanted = std::nextafter(0.5f, 0.0f);
    // The division rounds, so multiplying back by 255 may miss the wanted value. The loops move
    // one float at a time, first down and then up, until the product reaches it.
    float channel = wanted / 255;
    while (channel * 255 > wanted) channel = std::nextafter(channel, 0.0f);
    while (channel * 255 < wanted) channel = std::nextafter(channel, 1.0f);
    return channel;
}

TEST(MathTest, PackingAColourRoundsEachChannelToTheNearestByte) {
    const std::vector<std::pair<float, int>> cases{
        {0, 0},      {-1, 0},    {NAN, 0},    {1, 255},      {2, 255},
        {0.5f, 128}, {0.2f, 51}, {0.25f, 64}, {0.999f, 255}, {ChannelJustBelowHalfAByte(), 0}};
    for (const auto& [channel, packed] : cases) {
        EXPECT_EQ(Color32(Color{channel, channel, channel, channel}).r, packed) << channel;
    }
}

TEST(MathTest, SmoothingIsTheSameAtAnyFrameRateAndStillWhenPaused) {
    // Splits the same 0.4 seconds into the given number of steps, then calls once more with a time
    // step of zero. That call must return its input; a NaN from dividing by the step would fail
    // both checks below.
    const auto after = [](int steps) {
        float value = 0;
        float velocity = 0;
        for (int step = 0; step < steps; ++step) value = SmoothDamp(value, 10, velocity, 0.3f, 0.4f / steps);
        return SmoothDamp(value, 10, velocity, 0.3f, 0);
    };
    EXPECT_NEAR(after(4), after(100), 1e-3);
    EXPECT_THAT(after(4), testing::AllOf(testing::Gt(6), testing::Lt(10)));
}

TEST(MathTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int step = 0; step < 1000; ++step) {
            // Samples lie 0.001 apart, so the limit of 0.02 allows a slope of about 20 but catches
            // a break between two pieces of a curve.
            ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.02) << EnumName(ease) << step;
        }
    }
}

} // namespace
