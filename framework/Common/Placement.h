#pragma once

#include <optional>

#include "framework/Core/BaseMono.h"
#include "framework/Variables/MediaVariables.h"

namespace Engine {
class Canvas;
}

// Small components that keep an object placed or turned.
namespace Velmora::inline Common {

class KeepFollow : public BaseMono {
public:
    KeepFollow() { tick = true; }

    void DoEnable() override { Follow(); }
    void Tick() override { Follow(); }
    void Follow();

private:
    DESCRIBED(KeepFollow);

    Ref<Transform> target;
    bool flatRotation = false; ///< Takes only the target's heading.
};

/// Faces the way the camera does.
class Billboard : public BaseMono {
public:
    Billboard() { lateTick = true; }

    void LateTick() override;

private:
    DESCRIBED(Billboard);

    Ref<CameraVariable> mainCamera;
};

class Rotator : public BaseMono {
public:
    enum class Space { Self, World };

    Rotator() { tick = true; }

    void DoEnable() override;
    void Tick() override;

private:
    DESCRIBED(Rotator);

    float speed = 0; ///< Degrees a second.
    Vec3 axis;
    Space space = Space::Self;
    bool unscaleTime = false;
    bool resetOnEnable = false;
    std::optional<Quat> firstRotation;
};

/// Gives a canvas the camera that the variable holds at the moment this is enabled.
class CanvasCameraBinder : public BaseMono {
public:
    void DoEnable() override;

private:
    DESCRIBED(CanvasCameraBinder);

    Ref<CameraVariable> cameraVariable;
    Ref<Canvas> canvas;
};

} // namespace Velmora::inline Common
