/*
 * Feeds keys, on-screen controls and pointers into Input and checks the actions and fingers that
 * come out of each frame. Input gathers changes between frames, and a step turns them into events,
 * so how calls are grouped between steps decides what is heard. The fixture writes down what the
 * attack action raises, and NextFrame steps once and hands that over. The pointer tests read the
 * finger list and the pointer events instead.
 */
#include "engine/Input/Input.h"

#include "engine/Core/Frame.h"
#include "engine/Input/InputAction.h"
#include "engine/Input/OnScreenControl.h"
#include "engine/Reflection/Describe.h"
#include "tests/support/EngineTest.h"

namespace Engine {

// The using declarations make these two members of the base public, so that tests can press the
// control and set its repeat.
class ProbeControl : public OnScreenControl {
public:
    using OnScreenControl::RepeatWhileHeld;
    using OnScreenControl::SendValueToControl;
};

ENGINE_TYPE(ProbeControl, OnScreenControl) {}

namespace {

class InputTest : public Testing::EngineTest {
protected:
    InputTest() {
        Load("button: {ProbeControl: screen/attack}");
        Attack().started.Add(nullptr, [this] { heard += "started "; });
        Attack().performed.Add(nullptr, [this] { heard += "performed "; });
        Attack().canceled.Add(nullptr, [this] { heard += "canceled "; });
    }

    InputAction& Attack() { return Get<InputAction>("input/attack"); }

    /// What the attack action raises up to the end of the next frame.
    std::string NextFrame() {
        Step();
        // Taking the text also empties it, so each call tells of its own frame alone.
        return std::exchange(heard, {});
    }

    std::string heard;
};

TEST_F(InputTest, APressAndReleaseInOneFrameIsHeldForThatFrame) {
    // Two whole presses arrive before one step and none is lost: the first is held for a frame,
    // the next frame ends it and begins the second, and the third frame ends that.
    for (const bool down : {true, false, true, false}) Input::SetKey("J", down);
    EXPECT_EQ(NextFrame(), "started performed ");
    EXPECT_TRUE(Attack().IsPressed());
    EXPECT_EQ(NextFrame(), "canceled started performed ");
    EXPECT_EQ(NextFrame(), "canceled ");
    EXPECT_EQ(NextFrame(), "");
}

TEST_F(InputTest, AReleaseAndPressInOneFrameFiresAgain) {
    Input::SetControl("screen/attack", 1.0f);
    NextFrame();
    Input::SetControl("screen/attack", 0.0f);
    Input::SetControl("screen/attack", 1.0f);
    // The button ends as it began, at 1, so comparing its value from frame to frame would miss the
    // release.
    EXPECT_EQ(NextFrame(), "canceled started performed ");
}

TEST_F(InputTest, AButtonIsHeldWhileAnyOfItsControlsIs) {
    Input::SetKey("J", true);
    Input::SetControl("screen/attack", 1.0f);
    EXPECT_EQ(NextFrame(), "started performed ");
    // The screen control still holds the action, so letting go of the key raises nothing.
    Input::SetKey("J", false);
    EXPECT_EQ(NextFrame(), "");
    Input::SetControl("screen/attack", 0.0f);
    EXPECT_EQ(NextFrame(), "canceled ");
}

TEST_F(InputTest, KeysAddUpToAStickNoLongerThanOne) {
    const InputAction& move = Get<InputAction>("input/move");
    Input::SetKey("W", true);
    Input::SetKey("Right", true);
    Step();
    // Up and right add up to (1, 1), of length 1.41, which is scaled back to length 1.
    EXPECT_THAT(move.ReadValue(), Testing::IsNear(Vec2(0.7071f), 1e-3f));
    // S cancels W, which leaves the push to the right at its full length.
    Input::SetKey("S", true);
    Step();
    EXPECT_EQ(move.ReadValue(), Vec2(1, 0));
}

TEST_F(InputTest, ADisabledActionIsCanceledAndDeaf) {
    Input::SetKey("J", true);
    NextFrame();
    Attack().Disable();
    // Neither change is heard while the action is disabled; the one event is the cancel of the
    // press it held. As the key is down when the action is enabled again, that starts a new press
    // at once, unlike a key pressed under a hidden control.
    Input::SetKey("J", false);
    Input::SetKey("J", true);
    EXPECT_EQ(NextFrame(), "canceled ");
    Attack().Enable();
    EXPECT_EQ(NextFrame(), "started performed ");
}

TEST_F(InputTest, HidingAControlReleasesItAndSilencesItsKeysUntilPressedAgain) {
    auto& button = Spawn<ProbeControl>("button");
    button.SendValueToControl(1.0f);
    EXPECT_EQ(NextFrame(), "started performed ");
    // Hiding the control lets go of the press it sent. It also mutes the J key bound to the same
    // action, although the key is no part of the control.
    button.GetSceneObject().SetActive(false);
    EXPECT_EQ(NextFrame(), "canceled ");
    Input::SetKey("J", true);
    EXPECT_EQ(NextFrame(), "");
    button.GetSceneObject().SetActive(true);
    EXPECT_EQ(NextFrame(), "") << "a key that went down while it was hidden waits to be pressed again";
    Input::SetKey("J", false);
    Input::SetKey("J", true);
    EXPECT_EQ(NextFrame(), "started performed ");
}

TEST_F(InputTest, AHeldButtonRepeatsWhileItsControlAsksWhoeverHoldsIt) {
    auto& button = Spawn<ProbeControl>("button");
    // Holds for 0.55 s, lets go for 0.2 s and returns how often the action was performed. The
    // second wait gives a stray repeat time to show up.
    const auto pressesWhileHeld = [&](const std::function<void(bool)>& hold) {
        hold(true);
        StepSeconds(0.55);
        hold(false);
        StepSeconds(0.2);
        const std::string heard = std::exchange(this->heard, {});
        int presses = 0;
        for (std::size_t at = heard.find("performed"); at != std::string::npos; at = heard.find("performed", at + 1)) {
            ++presses;
        }
        // The last event must be the cancel, so no repeat may follow the release.
        EXPECT_TRUE(heard.ends_with("canceled ")) << heard;
        return presses;
    };
    const auto byKey = [](bool down) { Input::SetKey("J", down); };
    const auto byControl = [&](bool down) { button.SendValueToControl(down ? 1.0f : 0.0f); };
    EXPECT_EQ(pressesWhileHeld(byKey), 1);

    // The repeat is set on the control but lands on the action, so it works for the key as well. A
    // fifth press would be due at 0.6 s, after the release at 0.55 s.
    button.RepeatWhileHeld(0.15f);
    EXPECT_FLOAT_EQ(Attack().RepeatSeconds(), 0.15f);
    EXPECT_EQ(pressesWhileHeld(byKey), 4) << "at 0, 0.15, 0.3 and 0.45 s";
    EXPECT_EQ(pressesWhileHeld(byControl), 4);

    // A repeat of 0 turns it off again, and a hold counts as one press.
    button.RepeatWhileHeld(0);
    EXPECT_EQ(pressesWhileHeld(byControl), 1);
}

TEST_F(InputTest, ATouchReachesItsActionInTheSameFrame) {
    // The callback runs after the frame's pointers are read and before actions are worked out, so
    // a control set in it still counts in this frame.
    Input::OnPointersRead().Add(nullptr, [] {
        if (!Input::PointerEvents().empty()) Input::SetControl("screen/attack", 1.0f);
    });
    Input::Pointer({0, PointerPhase::Down, {5, 5}});
    EXPECT_EQ(NextFrame(), "started performed ");
}

TEST_F(InputTest, LosingTheFocusReleasesEverything) {
    Input::SetKey("J", true);
    Input::Pointer({3, PointerPhase::Down, {5, 5}});
    NextFrame();
    // Finger 4 comes down in the very frame that loses the focus, while finger 3 was there before.
    // Both are reported as lifted without a tap, and are gone from the list one step later.
    Input::Pointer({4, PointerPhase::Down, {9, 9}});
    Frame::OnFocus().Invoke(false);
    EXPECT_EQ(NextFrame(), "canceled ");
    ASSERT_EQ(Input::Fingers().size(), 2u);
    for (const Finger& finger : Input::Fingers()) EXPECT_TRUE(finger.up && !finger.tap && !finger.touching);
    Step();
    EXPECT_TRUE(Input::Fingers().empty());
}

TEST_F(InputTest, FingersKnowWhereTheyBeganAndWhetherTheyTapped) {
    Input::SetInterfaceTest([](Vec2 point) { return point.x < 100; });
    Input::Pointer({1, PointerPhase::Down, {50, 0}});
    Input::Pointer({2, PointerPhase::Down, {500, 0}});
    // The finger lifts 3 units from where it came down, within the same frame, which is a tap. It
    // still reports down for that frame.
    Input::Pointer({2, PointerPhase::Up, {503, 0}});
    Step();
    ASSERT_EQ(Input::Fingers().size(), 2u);
    EXPECT_TRUE(Input::PrimaryWentDown());
    EXPECT_TRUE(Input::Fingers()[1].down && Input::Fingers()[1].tap && !Input::Fingers()[1].startedOverInterface);

    // Finger 1 has moved 350 units, too far for a tap. It lifts outside the interface, but what
    // counts is that it began at x = 50, inside it.
    Input::Pointer({1, PointerPhase::Up, {400, 0}});
    Step();
    ASSERT_EQ(Input::Fingers().size(), 1u);
    EXPECT_FALSE(Input::PrimaryWentDown());
    EXPECT_TRUE(Input::Fingers()[0].up && !Input::Fingers()[0].tap && Input::Fingers()[0].startedOverInterface);
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnoredUntilTheFirstLifts) {
    EXPECT_TRUE(Input::MultiTouch());
    Input::SetMultiTouch(false);
    Input::Pointer({1, PointerPhase::Down, {10, 0}});
    Input::Pointer({2, PointerPhase::Down, {500, 0}});
    Step();
    ASSERT_EQ(Input::Fingers().size(), 1u);
    EXPECT_EQ(Input::Fingers()[0].id, 1);

    // The refused finger stays refused: its move raises no event either. Finger 3 is accepted
    // because finger 1 lifts before it in the same frame's queue.
    Input::Pointer({2, PointerPhase::Move, {520, 0}});
    Input::Pointer({1, PointerPhase::Up, {10, 0}});
    Input::Pointer({3, PointerPhase::Down, {300, 0}});
    Step();
    EXPECT_THAT(Input::PointerEvents(),
                testing::ElementsAre(testing::Field(&PointerChange::id, 1), testing::Field(&PointerChange::id, 3)));
    // Finger 1 is still listed for the frame of its lift, beside the new finger 3.
    ASSERT_EQ(Input::Fingers().size(), 2u);
    EXPECT_TRUE(Input::Fingers()[1].down && Input::Fingers()[1].id == 3) << "one that comes down once it has lifted";

    Input::SetMultiTouch(true);
    Input::Pointer({4, PointerPhase::Down, {600, 0}});
    Step();
    EXPECT_EQ(Input::Fingers().size(), 2u);
}

TEST_F(InputTest, SwitchingMultiTouchOffLeavesNoFingerDown) {
    Input::Pointer({1, PointerPhase::Down, {10, 0}});
    Input::Pointer({2, PointerPhase::Down, {500, 0}});
    Step();
    Input::SetMultiTouch(false);
    // Finger 2 was down before the switch, so it is followed until it lifts; dropping it would
    // leave it down for good. Finger 3 is refused because finger 1 still holds.
    Input::Pointer({2, PointerPhase::Move, {510, 0}});
    Input::Pointer({3, PointerPhase::Down, {300, 0}});
    Input::Pointer({2, PointerPhase::Up, {520, 0}});
    Step();
    EXPECT_THAT(Input::PointerEvents(), testing::ElementsAre(testing::Field(&PointerChange::phase, PointerPhase::Move),
                                                             testing::Field(&PointerChange::phase, PointerPhase::Up)))
        << "the later finger is heard to its lift, and a new one waits while the first is down";
    ASSERT_EQ(Input::Fingers().size(), 2u);
    EXPECT_TRUE(Input::Fingers()[1].up && Input::Fingers()[1].position == Vec2(520, 0));

    Input::Pointer({1, PointerPhase::Up, {10, 0}});
    Step();
    // The first step reports the lift and the second takes the finger off the list.
    Step();
    EXPECT_TRUE(Input::Fingers().empty());
    Input::Pointer({4, PointerPhase::Down, {50, 0}});
    Step();
    ASSERT_EQ(Input::Fingers().size(), 1u);
    EXPECT_EQ(Input::Fingers()[0].id, 4);
    // Leaves multi-touch on, the state the test before this one expects at its start.
    Input::SetMultiTouch(true);
}

} // namespace
} // namespace Engine
