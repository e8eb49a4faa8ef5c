#pragma once

#include "engine/Math/Curve.h"
#include "framework/Core/BaseMono.h"

namespace Engine {
class LineRenderer;
}

namespace Velmora::inline Utils {

/// A damped spring that pulls a value towards a target.
class Spring {
public:
    void Update(float deltaTime) {
        velocity += (strength * (target - value) - velocity * damper) * deltaTime;
        value += velocity * deltaTime;
    }
    void Reset() { velocity = value = 0; }

    float Value() const { return value; }
    void SetValue(float newValue) { value = newValue; }
    void SetTarget(float newTarget) { target = newTarget; }
    void SetDamper(float newDamper) { damper = newDamper; }
    void SetStrength(float newStrength) { strength = newStrength; }
    void SetVelocity(float newVelocity) { velocity = newVelocity; }

private:
    float strength = 0;
    float damper = 0;
    float target = 0;
    float velocity = 0;
    float value = 0;
};

/// A rope that whips when it is shot and then settles straight, while its hook eases to the target.
class GrapplingRope : public BaseMono {
public:
    void Initialize() override { spring = Spring(); }

    /// Once a frame while the rope is out.
    void DrawRopeWithSpring(const Vec3& grapplePos, const Vec3& originalPos);

    /// Lays the rope out with its wave scaled by `value`.
    void DrawRope(const Vec3& currentPos, const Vec3& originalPos, float value);

    /// Pulls the rope in.
    void ResetRope(const Vec3& originalPos);

    void Validate(Validation& check) const override;

private:
    DESCRIBED(GrapplingRope);

    int segment = 1;
    float damper = 0;
    float strength = 0;
    float velocity = 0;  ///< The spring's kick when the rope is shot.
    float waveCount = 0; ///< Half waves along the rope.
    float waveHeight = 0;
    Curve affectCurve; ///< The wave's height from the origin (0) to the hook (1).
    Ref<LineRenderer> lineRenderer;

    Spring spring;
    Vec3 currentPosition;
};

} // namespace Velmora::inline Utils
