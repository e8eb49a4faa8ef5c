/*
 * Publishes the frame's leading finger through a shared record, and turns stick input into a
 * direction relative to the camera. The handler places its record in the variable once and then
 * changes it in place, so readers of the variable see each update.
 */
#include "framework/Inputs/InputHandler.h"

#include "engine/Input/Input.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/Transform.h"

namespace Velmora::inline Inputs {

ENGINE_TYPE(InputHandler, BaseMono) {
    FIELD(inputHandlerDataVariable).Required();
    FIELD(ignoreStartedOverInterface);
    METHOD(OnStopInput);
}

ENGINE_TYPE(InputJoystick, BaseMono) {
    FIELD(mainCamera);
    METHOD(GetInput);
}

namespace {

// Compared with a squared length, so it stands for a stick length of 0.00001 and saves a square
// root.
constexpr float StillSquared = 1e-10f;

} // namespace

InputHandler::InputHandler() : data(New<InputHandlerData>()) {
    tick = true;
}

void InputHandler::Initialize() {
    BaseMono::Initialize();
    inputHandlerDataVariable->SetValue(data);
}

void InputHandler::Tick() {
    // Cleared before anything else, so a stopped handler or a frame without a usable finger leaves
    // no old finger behind.
    data->finger.reset();
    if (data->stopped) return;
    fingers.clear();
    for (const Finger& finger : Input::Fingers()) {
        if (!ignoreStartedOverInterface || !finger.startedOverInterface) fingers.push_back(finger);
    }
    if (!fingers.empty()) data->finger = fingers.front();
}

void InputHandler::OnStopInput() {
    data->stopped = true;
}

void InputJoystick::GetInput() {
    if (Stop) {
        Direction = Vec3(0);
        return;
    }
    if (glm::dot(Direction, Direction) < StillSquared) return;
    const Transform& camera = mainCamera->GetTransform();
    Vec3 forward = camera.Forward();
    // Dropping the height and normalising keeps a tilted camera from sending the direction into
    // the ground or shortening it: a forward of (0, -0.6, 0.8) becomes (0, 0, 1).
    forward.y = 0;
    cameraForward = Normalized(forward);
    Direction = camera.Right() * Direction.x + cameraForward * Direction.y;
}

} // namespace Velmora::inline Inputs
