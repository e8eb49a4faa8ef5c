#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/Math/Vectors.h"

namespace Engine {

/// A source of random numbers that a test can seed or script.
class RandomSource {
public:
    /// Draws from the operating system until it is seeded.
    RandomSource() = default;
    explicit RandomSource(std::uint64_t seed) { Seed(seed); }

    /// From here on the same seed gives the same numbers.
    void Seed(std::uint64_t seed) { state = seed; }

    /// Fixes the next draws, each as a fraction from 0 to 1 of whatever range it is asked for.
    void Script(const std::vector<float>& fractions);

    /// Takes the next scripted fraction, if one is left. For callers that turn `Bits` into ranges themselves.
    std::optional<float> TakeScripted();
    std::size_t ScriptedLeft() const { return script.size(); }

    /// 32 uniform bits. Never scripted.
    std::uint32_t Bits();

    /// From 0 to 1, both included.
    float Value();

    /// From `min` to `max`, both included.
    float Range(float min, float max);

    /// From `min` up to but not including `max`; `min` when they are equal.
    int Range(int min, int max);

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::optional<std::uint64_t> state;
    std::deque<float> script;
    std::vector<std::uint32_t> systemBits;
};

/// The engine's own dice. What is only for show keeps a `RandomSource` of its own, so that it never shifts a roll.
RandomSource& EngineRandom();

/// The operating system's random bytes, behind the framework's gameplay rolls.
RandomSource& SystemRandom();

} // namespace Engine
