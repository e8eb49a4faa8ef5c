/*
 * Evaluates keyed curves whose stretches are eased. Evaluate finds the two keys around a time, and
 * Eased bends the progress between them through one of the shape functions, mirrored for the "out"
 * and "in-out" forms. The shapes expect progress from 0 to 1.
 */
#include "engine/Math/Curve.h"

#include <algorithm>

#include "engine/Math/Scalars.h"

namespace Engine {

namespace {

// Each family is one curve that starts slowly; its "out" and "in-out" forms are made by mirroring.
using EaseShape = float (*)(float);

float SineShape(float t) {
    return 1 - std::cos(t * Pi / 2);
}
float QuadShape(float t) {
    return t * t;
}
float CubicShape(float t) {
    return t * t * t;
}
float QuintShape(float t) {
    return t * t * t * t * t;
}
float BackShape(float t) {
    constexpr float TenPercentOvershoot = 1.70158f;
    return t * t * (t + TenPercentOvershoot * (t - 1));
}
float ElasticShape(float t) {
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f);
}

/// Three hops, each twice as long as the last, and the rise of a fourth.
float BounceShape(float t) {
    float start = 0;
    float length = 1.0f / 11;
    for (int hop = 0; hop < 3 && t > start + length; ++hop) {
        start += length;
        length *= 2;
    }
    // Zero at both ends of a hop. The last starts at 7/11 and is 8/11 long, so `t` = 1 is its
    // middle, where 7.5625 * (4/11)² gives 1.
    return 7.5625f * (t - start) * (start + length - t);
}

float EaseOut(EaseShape shape, float t) {
    // OutQuad at 0.25 gives 1 - 0.75² = 0.4375.
    return 1 - shape(1 - t);
}
float EaseInOut(EaseShape shape, float t) {
    return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
}

} // namespace

float Eased(Ease ease, float t) {
    // Keeps the ends exact: OutElastic's formula would give about 1.0005 at 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return SineShape(t);
    case Ease::OutSine: return EaseOut(SineShape, t);
    case Ease::InOutSine: return EaseInOut(SineShape, t);
    case Ease::InQuad: return QuadShape(t);
    case Ease::OutQuad: return EaseOut(QuadShape, t);
    case Ease::InOutQuad: return EaseInOut(QuadShape, t);
    case Ease::InCubic: return CubicShape(t);
    case Ease::OutCubic: return EaseOut(CubicShape, t);
    case Ease::InOutCubic: return EaseInOut(CubicShape, t);
    case Ease::InQuint: return QuintShape(t);
    case Ease::OutQuint: return EaseOut(QuintShape, t);
    case Ease::InBack: return BackShape(t);
    case Ease::OutBack: return EaseOut(BackShape, t);
    case Ease::InOutBack: return EaseInOut(BackShape, t);
    case Ease::OutElastic: return EaseOut(ElasticShape, t);
    case Ease::OutBounce: return EaseOut(BounceShape, t);
    }
    return t;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key after `time`, which needs sorted keys. Of two keys at one time the later one
    // wins, which makes a jump.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    // Unclamped, or the overshoot of the back and elastic eases would be lost.
    return LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

} // namespace Engine
