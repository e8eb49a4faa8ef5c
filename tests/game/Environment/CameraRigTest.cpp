/*
 * Drives a follow camera through one spawned rig and checks where its root ends up relative to the
 * hero. The fixture loads the rig, spawns the hero at (3, 0, 2) and steps once, so each test
 * begins with the camera already resting there. The tests then raise events fetched by name, step
 * the simulation and compare the root with a position worked out from the offset. The blindness
 * test reads shader globals instead.
 */
#include "engine/Render/Camera.h"
#include "engine/Tween/Tween.h"
#include "framework/Events/Events.h"
#include "framework/Variables/MediaVariables.h"
#include "game/Environment/FollowCamera.h"
#include "game/Events/ActorEvent.h"
#include "tests/support/ArenaTest.h"
#include "tests/support/Screenshot.h"

namespace Testing {
using namespace Quorvane2;

/// The shipped rig, with an offset so that the tests can tell where it is applied.
class CameraRigTest : public ArenaTest {
protected:
    // Must equal the offset in the YAML below, because the expected positions are computed from
    // this copy.
    static constexpr Vec3 Offset{0, 2, -1};

    CameraRigTest() {
        Load("rig: {base: camera/rig, FollowCamera: {offset: [0, 2, -1]}}");
        SpawnHero(CharacterClass::VezaRozudora, {3, 0, 2});
        rig = Spawn<FollowCamera>("rig");
        Step();
    }

    Vec3 Root() const { return rig->GetTransform().Position(); }

    /// Where the rig rests over the hero.
    Vec3 OverHero() const { return Flat(Hero().LockPosition()) + Axis::Up * Hero().Position().y + Offset; }

    Ref<FollowCamera> rig;
};

TEST_F(CameraRigTest, JumpsToTheHeroOnceAndGlidesFromThenOn) {
    EXPECT_THAT(Root(), IsNear(OverHero()));
    EXPECT_EQ(Get<CameraVariable>("heroes/controls/main_camera").Value(), rig->Cameras().at(0));

    Transform& container = *rig->GetTransform().Find("Container");
    container.SetLocalPosition({6, 0, 0});
    Hero().Warp({-3, 0, 2});
    Step();
    // The root starts at x = 3 and heads for -3, so a value between 2 and 3 after one step shows a
    // glide and not a jump.
    EXPECT_THAT(Root().x, testing::AllOf(testing::Gt(2), testing::Lt(3)));
    EXPECT_NEAR(container.LocalPosition().x, 5, 1e-3);
    StepSeconds(2);
    EXPECT_THAT(Root(), IsNear(OverHero(), 0.02f));
}

TEST_F(CameraRigTest, AWarpSnapsAtOnceAndASceneCanStopTheFollowing) {
    Get<Vector3Event>("run/events/camera_jump").Raise({9, 1, 9});
    // There is no step between the event and this check, so the jump has to happen inside Raise.
    EXPECT_EQ(Root(), Vec3(9, 1, 9) + Offset);

    Get<BooleanEvent>("run/events/camera_follow").Raise(false);
    Step(10);
    EXPECT_EQ(Root(), Vec3(9, 1, 9) + Offset);

    Get<BooleanEvent>("run/events/camera_follow").Raise(true);
    Step();
    const Vec3 underWay = Root();
    EXPECT_LT(underWay.x, 9);
    Get<Event>("run/events/room_left").Raise();
    Step(10);
    EXPECT_EQ(Root(), underWay);
}

TEST_F(CameraRigTest, TheLastHitHoldsItForTwoRealSecondsThatAnotherStartsAfresh) {
    Vector3Event& lastHit = Get<Vector3Event>("camera/last_hit");
    // With game time frozen, the rig can reach the hit only if it moves on unscaled time. The
    // hit's height of 7 must not show in the result.
    Time::SetScale(0);
    lastHit.Raise({-5, 7, 0});
    StepSeconds(1.5);
    EXPECT_THAT(Root(), IsNear(Vec3(-5, 0, 0) + Offset, 0.02f));

    Time::SetScale(1);
    lastHit.Raise({0, 7, -5});
    // By now 3.4 seconds have passed since the first hit but 1.9 since the second, so the rig
    // would be on its way back if the hold had not been restarted.
    StepSeconds(1.9);
    EXPECT_THAT(Root(), IsNear(Vec3(0, 0, -5) + Offset, 0.02f));
    // The hold runs out 0.1 seconds into this wait, which leaves 1.9 seconds for the glide back.
    StepSeconds(2);
    EXPECT_THAT(Root(), IsNear(OverHero(), 0.02f));
}

TEST_F(CameraRigTest, AnyDeathStopsItsTweensButOnlyTheHerosClearsTheOffset) {
    ActorEvent& died = Get<ActorEvent>("actors/events/hero_died");
    // The tween is tied to the rig and fails the test if its callback ever runs.
    const Tween pending = Tweens::DelayedCall(rig.Get(), 5, [] { ADD_FAILURE(); });
    died.Raise({SpawnDummy(), PellarinCurrentState::Die});
    EXPECT_FALSE(pending.IsActive());
    rig->SnapCameraToPlayer();
    EXPECT_EQ(Root(), Hero().Position() + Offset);

    died.Raise({Hero(), PellarinCurrentState::Die});
    rig->SnapCameraToPlayer();
    EXPECT_EQ(Root(), Hero().Position());
}

TEST_F(CameraRigTest, BlindnessDimsTheWorldAndItsEndBringsTheLightBack) {
    const auto unlit = [] { return ShaderGlobals().GetFloat("_FakePointLightUnlitMult"); };
    Get<Event>("run/events/room_spawned").Raise();
    EXPECT_EQ(ShaderGlobals().GetVector("_HeightFog"), Vec4(-2, -7, 0, 0));
    EXPECT_EQ(unlit(), 1);

    DamageConfig sand = RawDamage(1);
    sand.statusDamageEffectDatas = {{.type = StatusEffectType::Blind, .chance = 1, .duration = 1, .tickInterval = 1}};
    // The capture spawns one dummy when the lambda is built, so each retry strikes with the same
    // foe. The comma makes the lambda return the hero's blindness after the blow.
    ASSERT_TRUE(StepUntil([&, &foe = SpawnDummy()] { return Strike(foe, Hero(), sand), Hero().IsBlind(); }));
    StepSeconds(0.2);
    // Halfway through the fade from 1 to 0.12 the value is (1 + 0.12) / 2 = 0.56.
    EXPECT_NEAR(unlit(), 0.56f, 0.06f);
    StepSeconds(0.4);
    EXPECT_EQ(unlit(), 0.12f);
    SaveScreenshot("blinded");
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(unlit(), 1);
}

} // namespace Testing
