#pragma once

#include <optional>

#include "framework/Core/BaseMono.h"

namespace Engine {
class Renderer;
class Shader;
} // namespace Engine

namespace Velmora::inline Shaders {

/// Beside a camera: has a second one draw the scene's normals into the global texture "_CameraNormalsTexture".
class NormalsReplacementShader : public BaseMono {
public:
    void Initialize() override;

private:
    DESCRIBED(NormalsReplacementShader);

    Ref<Shader> normalsShader;
};

/// Floats up and down, out of step with its neighbours.
class WaterBob : public BaseMono {
public:
    WaterBob() { tick = true; }

    void Initialize() override;
    void Tick() override;

private:
    DESCRIBED(WaterBob);

    float height = 0.1f;
    float period = 1; ///< Radians a second.

    std::optional<Vec3> initialPosition;
    float offset = 0;
};

/// Makes a liquid's surface slosh when its object moves or turns, through "_WobbleX" and "_WobbleZ".
class Wobble : public BaseMono {
public:
    Wobble() { tick = true; }

    void Initialize() override;
    void Tick() override;

private:
    DESCRIBED(Wobble);

    float maxWobble = 0.03f; ///< The most that one tick adds.
    float wobbleSpeed = 1;   ///< Swings a second.
    float recovery = 1;

    Ref<Renderer> rend;
    float time = 0.5f;
    Vec3 lastPos;
    Vec3 lastRot;
    Vec2 wobbleAmountToAdd; ///< Along x and z.
};

} // namespace Velmora::inline Shaders
