/*
 * Tests the markers that show where a skill will land: aim indicators placed through Set, attack
 * warnings spawned from a data record, and material fills driven over time. Each test spawns its
 * marker and then reads the resulting transforms, line points or shader values. Warnings and fills
 * come from the shared pools, so the last test also covers what a reused instance carries over.
 */
#include "engine/Effects/LineRenderer.h"
#include "engine/Effects/ParticleSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "framework/Core/Ticker.h"
#include "game/Skills/Indicator/MaterialIndicators.h"
#include "game/Skills/Indicator/SkillIndicator.h"
#include "tests/support/CombatTest.h"

namespace {

using namespace Quorvane2;
using Testing::IsNear;

class IndicatorTest : public Testing::CombatTest {
protected:
    static float FillOf(const Component& indicator) {
        return indicator.GetComponentInChildren<Renderer>()->Values().GetFloat("_Fill");
    }
};

TEST_F(IndicatorTest, AThrowsArcEndsOnItsTargetAndIsStraightWhenThereIsNone) {
    EnterArena();
    auto& marker = Spawn<SkillIndicator>("skills/indicators/aim_circle");
    const auto& arc = *marker.GetComponentInChildren<LineRenderer>();
    marker.Set({.launchPos = {0, 1, 0}, .targetPos = {0, 0.7f, 6}, .range = 4, .radius = 2});
    // The end keeps the target's x and z but sits at height 0.1, not at the target's 0.7.
    EXPECT_THAT(arc.GetPosition(9), IsNear(Vec3(0, 0.1f, 6), 0.02f));
    EXPECT_GT(arc.GetPosition(4).y, 1.2f);
    // Points spread evenly along z would put this one at 6 * 8 / 9 = 5.33, so the last stretch to
    // the target is a long one.
    EXPECT_LT(arc.GetPosition(8).z, 4);

    marker.Set({.launchPos = {0, 1, 0}, .range = 4});
    // A straight drop from 1 to 0.1 in nine equal steps loses 0.1 a point, which leaves 0.7 at
    // point 3.
    EXPECT_THAT(arc.GetPosition(3), IsNear(Vec3(0, 0.7f, 0), 0.02f));
}

TEST_F(IndicatorTest, SideBarsShowTheRadiusUpToTheSkillsOwn) {
    Load(R"(
bars:
  base: skills/indicators/aim_line
  DirectionSkillIndicator: {left: ./Left, right: ./Right, leftRightLengthOffset: 1}
  children: {Left: {}, Right: {}}
)");
    auto& marker = Spawn<SkillIndicator>("bars");
    const Transform& right = *marker.GetTransform().Find("Right");
    // With an originRadius of 2, radius 5 gets no further than edge 1. The row of zeros must give
    // 0, where a plain division of the two would give NaN.
    for (const auto [radius, origin, edge] : {std::tuple(1.0f, 2.0f, 0.5f), {5, 2, 1}, {0, 0, 0}}) {
        marker.Set({.dir = Axis::Forward, .range = 6, .radius = radius, .originRadius = origin});
        EXPECT_THAT(right.LocalPosition(), IsNear(Vec3(edge, 0, 0)));
    }
    // The bars are shortened by leftRightLengthOffset, 6 - 1 = 5, while the sprite keeps the full
    // range of 6.
    EXPECT_EQ(right.LocalScale().z, 5);
    EXPECT_EQ(marker.GetComponentInChildren<SpriteRenderer>()->size.y, 6);
}

TEST_F(IndicatorTest, AWarningIsHiddenUntilItIsPlacedAsItsRecordSays) {
    Transform& source = SceneObject::Create("Source").GetTransform();
    source.SetPositionAndRotation({1, 0, 0}, Euler(0, 90, 0));
    AttackIndicatorData data{.attackIndicatorTemplate = Get<AttackIndicator>("skills/indicators/lane"),
                             .radius = 3,
                             .positionOffset = {0, 0, 2}};
    const auto show = [&]() -> Transform& {
        AttackIndicator& warning = *data.Spawn(SharedPools());
        EXPECT_FALSE(warning.GetSceneObject().ActiveSelf());
        warning.DoUpdate(&source, {0, 0, 5}, Axis::Left, 0, 0.5f);
        EXPECT_TRUE(warning.GetComponentInChildren<ParticleSystem>()->IsPlaying());
        return warning.GetTransform();
    };
    const Transform& onTarget = show();
    // The offset turns with the source, not with the direction passed in: a yaw of 90 makes 2
    // forward into +2 on x, added to the target point.
    EXPECT_THAT(onTarget.Position(), IsNear(Vec3(2, 0, 5)));
    EXPECT_THAT(onTarget.Forward(), IsNear(Axis::Left));
    EXPECT_EQ(onTarget.LocalScale().x, 0.5f);

    // The lambda holds data by reference, so the next show() uses these settings: the size comes
    // from the record's 3 instead of the 0.5 passed in, and the offset starts from the source, 1 +
    // 2 = 3.
    data.updateRadius = AttackIndicatorData::UpdateRadius::Fixed;
    data.updatePosition = AttackIndicatorData::UpdatePosition::FollowSource;
    const Transform& onSource = show();
    EXPECT_THAT(onSource.Position(), IsNear(Vec3(3, 0, 0)));
    EXPECT_EQ(onSource.LocalScale().x, 3);
}

TEST_F(IndicatorTest, AFillIsClampedAndStopsWhenItsWarningIsDespawned) {
    Get<Ticker>("shared/ticker").Validate();
    auto& warning = SharedPools().Spawn(Get<MaterialModifyIndicator>("skills/indicators/driven_fan"));
    warning.UpdateValues(1.7f);
    EXPECT_EQ(FillOf(warning), 1);
    warning.StartUpdate(1);
    EXPECT_EQ(FillOf(warning), 0);
    StepSeconds(0.5);
    // Halfway through, the fill is ahead of a linear 0.5; an ease-out of 1 - 0.5 * 0.5 gives this
    // 0.75.
    EXPECT_NEAR(FillOf(warning), 0.75f, 0.03f);

    SharedPools().Despawn(warning);
    // The pool must hand back the same instance, or the checks below would not show whether the
    // interrupted fill is still running on it.
    ASSERT_EQ(&SharedPools().Spawn(Get<MaterialModifyIndicator>("skills/indicators/driven_fan")), &warning);
    warning.UpdateValues(0);
    StepSeconds(0.2);
    EXPECT_EQ(FillOf(warning), 0);
}

} // namespace
