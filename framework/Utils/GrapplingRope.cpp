/*
 * Draws a rope whose hook end eases towards its target while a spring value scales the wave along
 * it. `DrawRopeWithSpring` is meant for once a frame, as it advances by the frame time. An empty
 * line marks a new throw, so `ResetRope` comes before each one.
 */
#include "framework/Utils/GrapplingRope.h"

#include "engine/Core/Time.h"
#include "engine/Effects/LineRenderer.h"
#include "engine/Reflection/Describe.h"

namespace Velmora::inline Utils {

ENGINE_TYPE(GrapplingRope, BaseMono) {
    FIELD(segment);
    FIELD(damper);
    FIELD(strength);
    FIELD(velocity);
    FIELD(waveCount).AtLeast(0);
    FIELD(waveHeight);
    FIELD(affectCurve);
    FIELD(lineRenderer).Required();
}

void GrapplingRope::DrawRopeWithSpring(const Vec3& grapplePos, const Vec3& originalPos) {
    constexpr float HookEaseRate = 12;
    // Only the first draw after a reset gives the spring its push; `DrawRope` then fills the line,
    // so this test must come before it.
    if (lineRenderer->PositionCount() == 0) spring.SetVelocity(velocity);
    spring.SetStrength(strength);
    spring.SetDamper(damper);
    spring.Update(Time::DeltaTime());
    // At 60 frames a second this covers a fifth of the remaining distance each frame.
    currentPosition = Lerp(currentPosition, grapplePos, Time::DeltaTime() * HookEaseRate);
    DrawRope(currentPosition, originalPos, spring.Value());
}

void GrapplingRope::DrawRope(const Vec3& currentPos, const Vec3& originalPos, float value) {
    if (lineRenderer->PositionCount() == 0) lineRenderer->SetPositionCount(segment + 1);
    for (int index = 0; index <= segment; ++index) {
        const float along = static_cast<float>(index) / static_cast<float>(segment);
        const float height = waveHeight * value * affectCurve.Evaluate(along);
        // Each unit of `waveCount` is half a turn, so 2 makes one full turn along the rope.
        const float phase = along * waveCount * Pi;
        const Vec3 wave(height * std::cos(phase), height * std::sin(phase), 0);
        lineRenderer->SetPosition(index, Lerp(originalPos, currentPos, along) + wave);
    }
}

void GrapplingRope::ResetRope(const Vec3& originalPos) {
    spring.Reset();
    currentPosition = originalPos;
    lineRenderer->SetPositionCount(0);
}

void GrapplingRope::Validate(Validation& check) const {
    // `DrawRope` divides by `segment`.
    check.Require(segment >= 1, "segment", "must be at least 1");
}

} // namespace Velmora::inline Utils
