/*
 * Plays touches and stick pushes into the input components and compares what they publish. The
 * touch tests share one scene, a button and a handler, and step frames after a press or release
 * before they read the handler's record. The stick test needs no frames and calls GetInput by
 * hand.
 */
#include "engine/Render/Camera.h"
#include "engine/Scene/Scene.h"
#include "framework/Inputs/InputHandler.h"
#include "tests/engine/Canvas/CanvasTest.h"

namespace Velmora {
namespace {

class InputHandlerTest : public Testing::CanvasTest {
protected:
    // The variable is dereferenced only after the spawn and one frame, since the handler puts its
    // record there when it starts.
    InputHandlerData& ShowHandler() {
        Show("Button: {base: ui/kit/button, with: {label: OK}, RectTransform: {anchor: TopLeft, size: 200}}",
             "touch: {type: InputHandlerDataVariable}\n"
             "handler: {InputHandler: {inputHandlerDataVariable: touch, initOnStart: true}}");
        Spawn("handler");
        Step();
        return *Get<InputHandlerDataVariable>("touch").Value();
    }
};

TEST_F(InputHandlerTest, PublishesTheFirstFingerThatBeganOnTheWorld) {
    InputHandlerData& data = ShowHandler();
    EXPECT_EQ(&data, FindObjectsOfType<InputHandler>().front()->Data().Get())
        << "the variable holds the handler's own record";
    Testing::Touch second{*this, 1};
    finger.Press("Button");
    Step();
    EXPECT_FALSE(data.finger) << "a finger that began on the interface is never the world's";
    second.PressAt({900, 300});
    Step();
    ASSERT_TRUE(data.finger);
    EXPECT_EQ(data.finger->id, 1);
    finger.Release();
    second.Release();
    Step(2);
    EXPECT_FALSE(data.finger);
}

TEST_F(InputHandlerTest, AfterStoppingItNeverHoldsAFingerAgain) {
    InputHandlerData& data = ShowHandler();
    finger.PressAt({900, 300});
    Step();
    ASSERT_TRUE(data.finger);
    FindObjectsOfType<InputHandler>().front()->OnStopInput();
    Step();
    EXPECT_TRUE(data.stopped);
    EXPECT_FALSE(data.finger);
}

TEST_F(InputHandlerTest, AStickTurnsIntoADirectionOnTheGroundAsTheCameraSeesIt) {
    Load("eye: {Camera: {}, InputJoystick: {mainCamera: .}}");
    InputJoystick& stick = Spawn<InputJoystick>("eye");
    Camera& eye = *stick.GetComponent<Camera>();
    // GetInput replaces Direction in place, turning the push on the screen into a direction on the
    // ground, so each call has to set it afresh.
    const auto turn = [&](Vec3 pitchYaw, Vec3 pushed) {
        eye.GetTransform().SetEulerAngles(pitchYaw);
        stick.Direction = pushed;
        stick.GetInput();
        return stick.Direction;
    };
    // Yaw 90 turns forward (0, 0, 1) into (1, 0, 0); the downward part from pitch 45 is dropped
    // and the rest brought back to length 1.
    EXPECT_THAT(turn({45, 90, 0}, {0, 1, 0}), Testing::IsNear({1, 0, 0})) << "up is the camera's flattened forward";
    EXPECT_THAT(turn({45, 90, 0}, {1, 0, 0}), Testing::IsNear({0, 0, -1}));
    EXPECT_THAT(turn({90, 0, 0}, {1, 1, 0}), Testing::IsNear({1, 0, 0})) << "looking straight down, up adds nothing";
    EXPECT_EQ(stick.CameraForward(), Vec3(0));
    EXPECT_EQ(turn({0, 0, 0}, Vec3(0)), Vec3(0));
    stick.Stop = true;
    EXPECT_EQ(turn({0, 0, 0}, {1, 0, 0}), Vec3(0));
}

} // namespace
} // namespace Velmora
