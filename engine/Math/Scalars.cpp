/*
 * Rounds, wraps and blends single numbers.
 */
#include "engine/Math/Scalars.h"

#include <algorithm>

namespace Engine {

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN fails every comparison, so Clamp would let it through to the cast, which is undefined
    // for it.
    if (std::isnan(value)) return 0;
    if (std::isinf(value)) return Limits::min();
    return static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

bool Approximately(float a, float b) {
    // The margin scales with the larger value, so a tiny number does not count as equal to 0.
    return std::abs(b - a) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // For length 1, 1.5 is on its way back: 1 - |1.5 - 1| = 0.5.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

} // namespace Engine
