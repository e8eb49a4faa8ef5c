#pragma once

#include <vector>

#include "engine/Input/Finger.h"
#include "framework/Core/BaseMono.h"
#include "framework/Variables/InputHandlerData.h"

namespace Engine {
class Camera;
}

namespace Velmora::inline Inputs {

/// Publishes, every frame, the first finger that touches the world rather than the interface.
class InputHandler : public BaseMono {
public:
    InputHandler();

    /// Makes the variable hold this handler's own record.
    void Initialize() override;
    void Tick() override;

    /// From now on the record holds no finger.
    void OnStopInput();

    const Ref<InputHandlerData>& Data() const { return data; }

private:
    DESCRIBED(InputHandler);

    Ref<InputHandlerDataVariable> inputHandlerDataVariable;
    Ref<InputHandlerData> data;
    bool ignoreStartedOverInterface = true; ///< Leaves out fingers that came down on the interface.
    std::vector<Finger> fingers;
};

/// Turns a stick's direction into one on the ground, as the main camera sees it. The owner writes the stick as
/// (x, y, 0) into `Direction` before each call of `GetInput`, which rewrites it in place.
class InputJoystick : public BaseMono {
public:
    Vec3 Direction{0};
    bool Stop = false;

    void GetInput();

    Vec3 CameraForward() const { return cameraForward; }

private:
    DESCRIBED(InputJoystick);

    Ref<Camera> mainCamera;
    Vec3 cameraForward{0};
};

} // namespace Velmora::inline Inputs
