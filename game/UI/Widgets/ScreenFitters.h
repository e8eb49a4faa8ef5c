#pragma once

#include "engine/Math/Vectors.h"
#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Engine {
class Camera;
}

// Both go by the size that the screen had when they started.
namespace Quorvane2::inline UI {

/// Scales a background from its design size to the screen's width, height, both, or with neither to its shape.
class ScaleObjectUI : public Behaviour {
public:
    void Setup();

protected:
    void OnEnable() override { Setup(); }
    void Start() override;

private:
    DESCRIBED(ScaleObjectUI);

    Vec2 defaultSize{1280, 720}; ///< In pixels.
    bool followWidth = false;
    bool followHeight = false;

    Vec2Int screenSize{0};
};

/// Enlarges a sprite that fills the height of an orthographic view until it covers the width too.
class FitSpriteOnScreen : public BaseMono {
public:
    void Setup();
    void DoEnable() override { Setup(); }

protected:
    void Start() override;

private:
    DESCRIBED(FitSpriteOnScreen);

    Ref<Camera> cameraView; ///< Its size cancels out of the scale.
    Vec2 defaultSpriteSize{16, 9};

    Vec2Int screenSize{0};
};

} // namespace Quorvane2::inline UI
