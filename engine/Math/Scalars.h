#pragma once

#include <cmath>
#include <limits>
#include <numbers>

namespace Engine {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Unlike `std::clamp`, defined when `min` is above `max`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// From `from` to `to` as `t` goes from 0 to 1, and no further. For numbers, vectors and colours.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Where `value` lies between the bounds, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// 1 for zero as well.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

/// The one conversion to an integer: towards zero and clamped; NaN gives 0, and either infinity the lowest integer.
int ToInt(double value);

/// The one rounding: halves go to the even neighbour.
double RoundHalfEven(double value);

inline int RoundToInt(double value) {
    return ToInt(RoundHalfEven(value));
}
inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

/// Equal but for the error of a few float operations.
bool Approximately(float a, float b);

/// `value` wrapped into 0 to `length`.
float Repeat(float value, float length);
float PingPong(float value, float length);

/// The shortest turn between two angles, from -180 to 180 degrees.
float DeltaAngle(float from, float to);

float MoveTowards(float current, float target, float maxStep);
float SmoothStep(float from, float to, float t);

/// Follows `target` like a critically damped spring, reaching it in about `smoothTime`. Safe when `deltaTime` is 0.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);

} // namespace Engine
