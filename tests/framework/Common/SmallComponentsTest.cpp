/*
 * Spawns small scene components from short asset texts and checks what each does to its object
 * over simulated time. Make loads one description under a fixed name and spawns it, while tests
 * that need several objects or a pool load their own text. Many checks turn on when something
 * happens: while the game is paused, on enabling or disabling without a frame between, or after an
 * object is reused.
 */
#include "engine/Audio/AudioSource.h"
#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Canvas/Widgets/InterfaceParticles.h"
#include "engine/Effects/ParticleSystem.h"
#include "engine/Effects/TrailRenderer.h"
#include "engine/Render/Camera.h"
#include "framework/Common/Placement.h"
#include "framework/Common/Sounds.h"
#include "framework/Common/StringFormat.h"
#include "framework/Common/Switches.h"
#include "framework/Common/Triggers.h"
#include "framework/Common/TweenAnimations.h"
#include "framework/Core/Ticker.h"
#include "framework/ObjectPooling/Pools.h"
#include "framework/Variables/MediaVariables.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmora;
using Testing::IsNear;

class SmallComponentsTest : public Testing::EngineTest {
protected:
    SceneObject& Make(const std::string& object) {
        // The name is the same each time, so a later call loads a new description under it.
        // Objects spawned earlier stay in the scene.
        Load("it: " + object);
        Get<Ticker>("shared/ticker").Validate();
        return Spawn("it");
    }
};

TEST_F(SmallComponentsTest, MotionsRunOnAPausedGameAndGoBackToRestWhenHidden) {
    using Reading = std::function<float(SceneObject&)>;
    const Reading width = [](SceneObject& it) { return it.GetTransform().LocalScale().x; };
    const Reading alpha = [](SceneObject& it) { return it.GetComponent<Image>()->GetColor().a; };
    const Reading across = [](SceneObject& it) { return it.GetComponent<RectTransform>()->AnchoredPosition().x; };
    // DeltaAngle gives a signed angle, so a tilt stored as 345 degrees reads as -15.
    const Reading tilt = [](SceneObject& it) { return DeltaAngle(0, it.GetTransform().LocalEulerAngles().z); };
    // The first two cases show that a pulse adds 0.2 to the resting scale and does not multiply
    // it: 2 becomes 2.2 and 1 becomes 1.2. With from set, the scale runs from 3 back to 1, and 3 -
    // 2 * 0.3 is 2.4. The restarting move is 0.05 s into its second pass of 0.25 s, a fifth of 80,
    // which is 16.
    const std::vector<std::tuple<std::string, Reading, float, float>> cases{
        // The value after 0.3 s, and at rest.
        {"scale: 2, PulseAnimation: {}", width, 2.2f, 2},
        {"PulseAnimation: {loopCount: 0}", width, 1.2f, 1},
        {"PulseAnimationVector3: {scale: [3, 1, 1], duration: 1, from: true}", width, 2.4f, 1},
        {"Image: {}, BlinkAnimation: {img: .}", alpha, 0.85f, 1},
        {"Image: {}, BlinkAnimation: {img: ., unscaledDeltaTime: false}", alpha, 1, 1},
        {"MoveRectTransformAnimation: {pos: [80, 0], duration: 0.25, loopType: Restart}", across, 16, 0},
        {"ShakeRotateAnimation: {duration: 0.2}", tilt, -15, 0},
    };
    for (const auto& [components, read, moving, resting] : cases) {
        SceneObject& it = Make("{RectTransform: {}, " + components + "}");
        // Game time stands still from here on while unscaled time runs. The blink that sets
        // unscaledDeltaTime to false therefore stays at alpha 1.
        Time::SetScale(0);
        StepSeconds(0.3);
        EXPECT_NEAR(read(it), moving, 0.01) << components;
        it.SetActive(false);
        // The frame after hiding gives the motion time to put the resting value back before it is
        // read.
        Step();
        EXPECT_NEAR(read(it), resting, 0.01) << components;
    }
}

TEST_F(SmallComponentsTest, AFollowerTakesOnlyTheHeadingAndARotatorRestartsFromItsFirstPose) {
    SceneObject& it = Make(R"({children: {
        Leader: {position: [1, 2, 3], rotation: [40, 0, 0], Rotator: {speed: 90, axis: [0, 1, 0], space: World, resetOnEnable: true}},
        Follower: {KeepFollow: {target: ../Leader, flatRotation: true}}}})");
    const Transform& follower = *it.GetTransform().Find("Follower");
    StepSeconds(1);
    EXPECT_THAT(follower.Position(), IsNear(Vec3(1, 2, 3)));
    // A quarter turn in one second brings the leader's heading to the right. The leader is also
    // pitched by 40 degrees, which flatRotation keeps out of the follower.
    EXPECT_THAT(follower.Forward(), IsNear(Axis::Right));
    it.SetActive(false);
    it.SetActive(true);
    // No frame is stepped after the object is shown again, so the rotator's reset and the
    // follower's update must both happen during activation.
    EXPECT_THAT(follower.Forward(), IsNear(Axis::Forward));
}

TEST_F(SmallComponentsTest, ADelayedDespawnCountsFromEachSpawn) {
    Load(
        "it: {DelayDespawn: {delay: 1}, ParticleReset: {}, ParticleSystem: {loop: true, rate: 5}, children: {Off: "
        "{DisableOnPlay: {}}}}");
    Pools& pools = Get<Pools>("shared/pools");
    SceneObject& it = pools.Spawn(Ref<SceneObject>(Get<SceneObject>("it")));
    EXPECT_FALSE(it.GetTransform().Find("Off")->GetSceneObject().ActiveSelf());
    StepSeconds(0.6);
    EXPECT_TRUE(it.GetComponent<ParticleSystem>()->IsPlaying());
    pools.Despawn(it);
    // The returned object is ignored because the pool is expected to hand out the one just
    // despawned, which the checks below read through it.
    pools.Spawn(Ref<SceneObject>(Get<SceneObject>("it")));
    StepSeconds(0.6);
    // By now 1.2 s have passed since the first spawn but 0.6 s since the second. A timer left over
    // from the first would already have despawned the object. At 1.1 s the new delay of 1 s is
    // over.
    EXPECT_TRUE(it.ActiveSelf());
    StepSeconds(0.5);
    EXPECT_FALSE(it.ActiveSelf());
}

TEST_F(SmallComponentsTest, SoundsPauseWithTheGameAndPlayOnceWhenAsked) {
    SceneObject& it = Make(R"({AudioSource: {clip: sounds/music/home}, AudioMuteOnPause: {audioSource: .},
        PlayAudioRandom: {audioSource: ., audioClips: sounds/music/home, playOneTime: true}})");
    for (const float scale : {0.0f, 1.0f}) {
        Time::SetScale(scale);
        Step();
        EXPECT_EQ(it.GetComponent<AudioSource>()->IsPlaying(), scale > 0);
    }
    // Two random numbers are scripted to count the draws. The first call uses one, and the second
    // takes none because playOneTime is set, so one is left.
    EngineRandom().Script({0, 0});
    it.GetComponent<PlayAudioRandom>()->PlayOneShot();
    it.GetComponent<PlayAudioRandom>()->PlayOneShot();
    EXPECT_EQ(EngineRandom().ScriptedLeft(), 1u);
}

TEST_F(SmallComponentsTest, ATriggerTellsItsSubscribersWhoCameAndWent) {
    SceneObject& it = Make(R"({layer: Zone, SphereCollider: {isTrigger: true}, Trigger: {},
        children: {Visitor: {layer: Hitbox_1, SphereCollider: {}}}})");
    std::string seen;
    it.GetComponent<Trigger>()->onTriggerEnter.Add(nullptr, [&](Collider&) { seen += "in "; });
    it.GetComponent<Trigger>()->onTriggerExit.Add(nullptr, [&](Collider&) { seen += "out"; });
    // The visitor starts inside the zone, so these frames report the entry. Moving it to 9 then
    // causes the exit, and the exact string also rules out repeated events.
    Step(2);
    it.GetTransform().Find("Visitor")->SetPosition({9, 0, 0});
    Step(2);
    EXPECT_EQ(seen, "in out");
}

TEST_F(SmallComponentsTest, ASignFacesTheWayOfTheCameraAndACanvasTakesTheCameraOfTheMoment) {
    Load(R"(
eye: {type: CameraVariable}
lens: {rotation: [0, 90, 0], Camera: {}}
sign: {Billboard: {mainCamera: eye}}
panel: {active: false, RectTransform: {}, Canvas: {}, CanvasCameraBinder: {cameraVariable: eye, canvas: .}}
)");
    Get<Ticker>("shared/ticker").Validate();
    const Transform& sign = Spawn("sign").GetTransform();
    SceneObject& panel = Spawn("panel");
    Step();
    // The sign was spawned while the variable held no camera, and it must keep its own rotation
    // instead of failing.
    EXPECT_THAT(sign.Forward(), IsNear(Axis::Forward)) << "no camera, no turn";

    auto& lens = Spawn<Camera>("lens");
    Get<CameraVariable>("eye").SetValue(&lens);
    Step();
    // The sign copies the camera's direction and does not turn towards its position: a camera
    // turned by 90 degrees looks right, and so does the sign.
    EXPECT_THAT(sign.Forward(), IsNear(Axis::Right));
    // The panel was spawned inactive, before there was a camera. The canvas gets the variable's
    // value on activation, with no frame between.
    panel.SetActive(true);
    EXPECT_EQ(panel.GetComponent<Canvas>()->WorldCamera(), &lens);
}

TEST_F(SmallComponentsTest, APooledTrailForgetsItsPathAndInterfaceSparksStartWithTheirObject) {
    SceneObject& streak = Make("{TrailRenderer: {time: 5}, TrailRendererReset: {}}");
    for (const float x : {0.0f, 1.0f, 2.0f}) {
        streak.GetTransform().SetPosition({x, 0, 0});
        Step();
    }
    // Makes sure that a trail exists, since the zero below would otherwise prove nothing.
    ASSERT_GT(streak.GetComponent<TrailRenderer>()->PositionCount(), 0);
    streak.SetActive(false);
    EXPECT_EQ(streak.GetComponent<TrailRenderer>()->PositionCount(), 0);

    SceneObject& burst = Make(R"({active: false, RectTransform: {}, ActiveUIEffectOnEnable: {}, children: {
        Sparks: {RectTransform: {}, InterfaceParticles: {}, children: {Dots: {ParticleSystem: {burst: 1, lifetime: 1}}}}}})");
    // The object is still inactive, so the search has to include inactive children to find the
    // particles.
    const auto& sparks = *burst.GetComponentInChildren<InterfaceParticles>(Inactive::Include);
    EXPECT_FALSE(sparks.IsPlaying());
    burst.SetActive(true);
    EXPECT_TRUE(sparks.IsPlaying());
}

TEST_F(SmallComponentsTest, AFormatTextFillsInItsValue) {
    Load(R"(label: {type: StringFormat, format: "x{0} left"})");
    EXPECT_EQ(Get<StringFormat>("label").Format(12), "x12 left");
    EXPECT_EQ(Get<StringFormat>("label").Format(std::string("none")), "xnone left");
}

TEST_F(SmallComponentsTest, AHandDragsAlongItsPathOverAndOverEvenInAPause) {
    SceneObject& guide = Make(R"({RectTransform: {}, DragToMove: {path: [./A, ./B], hand: ./Hand}, children: {
        A: {RectTransform: {at: [-100, 0]}}, B: {RectTransform: {at: [100, 40]}}, Hand: {RectTransform: {at: [7, 7]}}}})");
    const auto at = [&](const char* name) { return guide.GetTransform().Find(name)->Position(); };
    const Vec3 start = at("A"), end = at("B");
    // The hand is authored at 7, 7, and spawning alone has moved it to A.
    EXPECT_THAT(at("Hand"), IsNear(start)) << "it starts on the first point";
    Time::SetScale(0);
    StepSeconds(1);
    EXPECT_THAT(at("Hand"), IsNear((start + end) / 2.0f, 0.5f));
    StepSeconds(1.5);
    // Half the path in 1 s makes a pass of 2 s. After 2.5 s the hand is a quarter into the next
    // pass, counted from A again. Had it travelled back from B, it would be at three quarters.
    EXPECT_THAT(at("Hand"), IsNear(Lerp(start, end, 0.25f), 0.5f)) << "a new pass";
    guide.GetComponent<DragToMove>()->SetEnabled(false);
    const Vec3 stopped = at("Hand");
    StepSeconds(0.5);
    // Disabling leaves the hand where it is and does not send it back to the start.
    EXPECT_THAT(at("Hand"), IsNear(stopped));
}

} // namespace
