#pragma once

#include <cmath>
#include <cstdint>

#include "engine/Math/Vectors.h"

namespace Engine {

/// Repeatable randomness by place: one seed always dresses a level the same way, and editing one corner of it
/// leaves the rest alone.
class PlaceNoise {
public:
    explicit PlaceNoise(int seed = 0) : seed(Scramble(std::uint32_t(seed) + 0x9e3779b9u)) {}

    /// Another noise, unrelated to this one.
    PlaceNoise Fork(int salt) const { return PlaceNoise(int(seed ^ Scramble(std::uint32_t(salt)))); }
    PlaceNoise Fork(Vec2Int place) const { return Fork(place.x).Fork(place.y); }

    /// In [0, 1), unrelated from place to place.
    float At(int x, int y) const {
        return float(Scramble(Scramble(seed + std::uint32_t(x)) + std::uint32_t(y)) >> 8) / float(1 << 24);
    }

    /// The next of a series of draws in [0, 1).
    float Next() { return At(draws++, 0); }
    float Next(float min, float max) { return min + (max - min) * Next(); }

    /// In [0, 1), rolling smoothly with hills about `size` metres apart.
    float Smooth(Vec2 point, float size) const {
        const int x = int(std::floor(point.x / size));
        const int y = int(std::floor(point.y / size));
        const float u = Ease(point.x / size - float(x));
        const float v = Ease(point.y / size - float(y));
        return LerpUnclamped(LerpUnclamped(At(x, y), At(x + 1, y), u), LerpUnclamped(At(x, y + 1), At(x + 1, y + 1), u),
                             v);
    }

private:
    static float Ease(float t) { return t * t * (3 - 2 * t); }

    static std::uint32_t Scramble(std::uint32_t bits) {
        bits = (bits ^ (bits >> 16)) * 0x7feb352du;
        bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
        return bits ^ (bits >> 16);
    }

    std::uint32_t seed;
    int draws = 0;
};

} // namespace Engine
