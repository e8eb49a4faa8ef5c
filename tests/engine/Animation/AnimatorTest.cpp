/*
 * Drives an Animator through content loaded from text and checks what a game object gets from it:
 * clip events, state changes, blended poses and root motion. Begin loads the content, spawns the
 * fighter or its steered variant and takes one step; a test then asks for states, moves time on
 * and reads the results. ClipEar records events and entries to idle, MotionEar sums root motion,
 * and the Hand child shows the pose. Clips run at 30 frames a second, so frame 6 falls at 0.2 s.
 */
#include "engine/Animation/Animator.h"

#include "engine/Reflection/Describe.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::IsNear;

class ClipEar : public Component {
public:
    void OnMark(int index) {
        marks.push_back(index);
        // The mark is stored first, because an answer may switch off or destroy the object that
        // this component sits on.
        if (answer) answer();
    }

    std::vector<int> marks;
    std::function<void()> answer;
    int idleEntries = 0;
};

class MotionEar : public Component, public IRootMotionReceiver {
public:
    void OnAnimatorMove() override { moved += GetComponent<Animator>()->DeltaPosition(); }

    Vec3 moved;
};

class CountIdleEntry : public AnimatorStateBehaviour {
public:
    void OnStateEnter(Animator& animator) override { ++animator.GetComponent<ClipEar>()->idleEntries; }
};

// Content refers to ClipEar and OnMark by name, so both are registered here for the loader and the
// clip events to find.
ENGINE_TYPE(ClipEar, Component) {
    METHOD(OnMark);
}
ENGINE_TYPE(MotionEar, Component) {}
ENGINE_TYPE(CountIdleEntry, AnimatorStateBehaviour) {}

class AnimatorTest : public Testing::EngineTest {
protected:
    void Begin(const std::string& name = "fighter") {
        Load(R"(
body: {type: ModelAsset, parts: {hand: {}}}
rest: {type: AnimationClip, rig: body, loop: true}
run: {base: rest, frames: 15, stance: {move: {hand: [0, 0, 4]}}, events: {frame: 6, calls: OnMark, index: 9}}
flinch: {base: rest, loop: false, frames: 6, stance: {move: {hand: [1, 0, 0]}}}
swing:
  base: rest
  loop: false
  stance: {move: {hand: [0, 2, 0]}}
  events: [{frame: 30, calls: OnMark, index: 3}, {frame: 0, calls: OnMark, index: 1}, {frame: 10, calls: OnMark, index: 2}]
dash: {base: rest, loop: false, keys: {frame: 30, travel: [0, 0, 3]}}
moves:
  type: AnimatorController
  start: idle
  states:
    idle:
      blendY: Pace
      blend: {still: {clip: rest}, ahead: {clip: run, at: [0, 1]}}
      behaviours: [{type: CountIdleEntry}]
    swing: {clip: swing, next: idle}
    dash: dash
  overlay: {flinch: flinch}
armed: {base: moves, states: {idle: {blend: {still: {clip: flinch}}}}}
fighter:
  rotation: 90
  Model: body
  Animator: moves
  ClipEar: {}
  children: {Hand: {PartFollower: hand}}
steered: {base: fighter, MotionEar: {}}
)");
        animator = &Spawn<Animator>(name);
        ear = animator->GetComponent<ClipEar>();
        Step();
        // Starting up has already entered idle once; clearing the count leaves only the entries
        // that a test causes.
        ear->idleEntries = 0;
    }

    // Read in local space, so the fighter's 90 degree rotation plays no part in the expected
    // values.
    Vec3 Hand() const { return animator->GetTransform().Find("Hand")->LocalPosition(); }

    static constexpr int Pace = Animator::ParameterId("Pace");

    Animator* animator = nullptr;
    ClipEar* ear = nullptr;
};

TEST_F(AnimatorTest, EachEventComesOnceAndInOrderAtAnyFrameRate) {
    // At 3 steps a second and speed 8, one step is 8/3 s of animation: the whole 1 s swing and its
    // three events at once. The content lists those events out of frame order (30, 0, 10), so they
    // must be sent by time.
    for (const auto& [rate, speed] : {std::pair{3, 8.0f}, {3, 1.0f}, {30, 1.0f}, {144, 1.0f}}) {
        Begin();
        animator->SetSpeed(speed);
        animator->CrossFade("swing", 0.1f);
        Step(2 * rate, 1.0 / rate);
        EXPECT_THAT(ear->marks, ElementsAre(1, 2, 3)) << rate;
        EXPECT_EQ(animator->CurrentState(), "idle");
        EXPECT_EQ(ear->idleEntries, 1);
    }
}

TEST_F(AnimatorTest, ALoopSendsItsEventsOnEveryLapOfALongFrame) {
    Begin();
    animator->SetFloat(Pace, 1);
    animator->SetSpeed(5);
    // 0.3 s at speed 5 is 1.5 s, three laps of the 0.5 s run, whose event at 0.2 s falls due at
    // 0.2, 0.7 and 1.2 s.
    Step(1, 0.3);
    EXPECT_THAT(ear->marks, ElementsAre(9, 9, 9));
    EXPECT_NEAR(animator->NormalizedTime(), 3, 0.05);
}

TEST_F(AnimatorTest, TheSourceStaysCurrentThroughAFadeButFallsSilent) {
    Begin();
    animator->Play("swing");
    Step(1, 0.3);
    animator->CrossFade("idle", 0.1f);
    EXPECT_EQ(ear->idleEntries, 0);

    // Half of the 0.1 s fade leaves half of the swing's height of 2. The swing also passes frame
    // 10 here (0.3 to 0.35 s), but as the source of a fade it must not send mark 2.
    Step(1, 0.05);
    EXPECT_EQ(animator->CurrentState(), "swing");
    EXPECT_EQ(animator->NextState(), "idle");
    EXPECT_THAT(Hand(), IsNear({0, 1, 0}));
    EXPECT_EQ(ear->idleEntries, 1);

    Step(1, 0.05);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_THAT(ear->marks, ElementsAre(1));
}

TEST_F(AnimatorTest, AStateThatIsCutShortNeverBecomesCurrentNorIsEnteredLate) {
    Begin();
    animator->Play("swing");
    animator->CrossFade("idle", 0.1f);
    animator->CrossFade("dash", 0.2f);
    for (int frame = 0; frame < 20; ++frame, Step()) ASSERT_NE(animator->CurrentState(), "idle");
    EXPECT_EQ(animator->CurrentState(), "dash");
    EXPECT_EQ(ear->idleEntries, 0);
}

TEST_F(AnimatorTest, PlayRestartsAtOnceAndAnUnknownStateChangesNothing) {
    Begin();
    animator->Play("dash");
    StepSeconds(1.5);
    // A clip that does not loop still counts on past its end: 1.5 s into a 1 s dash reads 1.5.
    EXPECT_NEAR(animator->NormalizedTime(), 1.5, 0.02);
    animator->Play("dash");
    EXPECT_EQ(animator->NormalizedTime(), 0);

    animator->Play("fly");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no state 'fly'")));
    EXPECT_EQ(animator->CurrentState(), "dash");
}

TEST_F(AnimatorTest, AHandlerMayChangeStateOrPutItsObjectAway) {
    const std::vector<std::function<void()>> answers{
        [&] { animator->Play("dash"); },
        [&] { animator->SetController(nullptr); },
        [&] { animator->GetSceneObject().SetActive(false); },
        [&] { animator->GetSceneObject().Destroy(); },
    };
    for (const auto& answer : answers) {
        Begin();
        int heard = 0;
        ear->answer = [&] { ++heard, answer(); };
        animator->SetSpeed(10);
        animator->Play("swing");
        // One step is 3 s of animation, so all three marks fall due together. The first answer
        // must stop the other two.
        Step(2, 0.3);
        EXPECT_EQ(heard, 1);
    }
}

TEST_F(AnimatorTest, ItPausesWhileDisabledAndStartsAfreshAfterItsObjectWasOff) {
    Begin();
    animator->Play("swing");
    animator->SetEnabled(false);
    StepSeconds(2);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->CurrentState(), "swing");
    // Not even the event at frame 0 has come: it waits for a step of the enabled animator, and is
    // not sent by Play.
    EXPECT_THAT(ear->marks, IsEmpty());

    animator->GetSceneObject().SetActive(false);
    animator->GetSceneObject().SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_THAT(Hand(), IsNear({0, 0, 0}));
}

TEST_F(AnimatorTest, BlendsByItsFloatsAddsTheOverlayAndTakesAnOverrideSet) {
    Begin();
    animator->SetFloat(Pace, 1, 0.1f, 0.1f);
    // With damping time and time step equal, the value covers 1 - 1/e of the way, which is 0.632.
    EXPECT_NEAR(animator->GetFloat(Pace), 0.632, 0.001);

    animator->SetFloat(Pace, 0.25f);
    animator->Play("flinch", 1);
    Step();
    // Pace 0.25 gives the run a quarter of its z of 4, and the overlay adds the flinch's x of 1 on
    // top.
    EXPECT_THAT(Hand(), IsNear({1, 0, 1}));
    StepSeconds(0.25);
    EXPECT_EQ(animator->CurrentState(1), "");
    EXPECT_THAT(Hand(), IsNear({0, 0, 1}));

    animator->SetController(Get<AnimatorController>("armed"));
    Step();
    // In the armed set the still clip is the flinch, weighted 0.75, while the run still gives z 1.
    // Pace therefore outlives the change of controller.
    EXPECT_THAT(Hand(), IsNear({0.75f, 0, 1}));
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectUnlessAComponentTakesIt) {
    Begin();
    animator->Play("dash");
    StepSeconds(1.5);
    // The dash travels 3 along z, which the 90 degree rotation turns into x. The extra half second
    // adds nothing.
    EXPECT_THAT(animator->GetTransform().Position(), IsNear({3, 0, 0}));

    Begin("steered");
    animator->Play("dash");
    StepSeconds(1.5);
    EXPECT_THAT(animator->GetTransform().Position(), IsNear({0, 0, 0}));
    EXPECT_THAT(animator->GetComponent<MotionEar>()->moved, IsNear({3, 0, 0}));
}

} // namespace
} // namespace Engine
