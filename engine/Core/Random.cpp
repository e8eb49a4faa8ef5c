/*
 * Turns 32-bit words into fractions, ranges and points. The words come from a SplitMix generator
 * once there is a seed, and from the operating system before that. `Value` and the integer `Range`
 * take a scripted fraction first, and the other shapes are built on them, so a script steers those
 * too.
 */
#include "engine/Core/Random.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>

#include "engine/Core/Service.h"

namespace Engine {

namespace {

/// The most that the system hands out in one call that cannot be interrupted.
constexpr std::size_t SystemWordsPerCall = 256 / sizeof(std::uint32_t);

std::uint64_t NextSplitMix(std::uint64_t& state) {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

struct Dice {
    RandomSource engine;
    RandomSource system;
};

} // namespace

void RandomSource::Script(const std::vector<float>& fractions) {
    script.assign(fractions.begin(), fractions.end());
}

std::optional<float> RandomSource::TakeScripted() {
    if (script.empty()) return std::nullopt;
    const float fraction = script.front();
    script.pop_front();
    return fraction;
}

std::uint32_t RandomSource::Bits() {
    if (state) return static_cast<std::uint32_t>(NextSplitMix(*state) >> 32);
    if (systemBits.empty()) {
        systemBits.resize(SystemWordsPerCall);
        if (getrandom(systemBits.data(), systemBits.size() * sizeof(std::uint32_t), 0) < 0) {
            throw std::system_error(errno, std::generic_category(), "no random bytes from the system");
        }
    }
    // The system's words are fetched 64 at a time and used up from the back.
    const std::uint32_t bits = systemBits.back();
    systemBits.pop_back();
    return bits;
}

float RandomSource::Value() {
    if (const auto scripted = TakeScripted()) return *scripted;
    constexpr std::uint32_t Largest = (1u << 24) - 1; // every step is exact in a float
    return static_cast<float>(Bits() & Largest) / Largest;
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * Value();
}

int RandomSource::Range(int min, int max) {
    // Widened to 64 bits, since the distance between two ints can overflow an int.
    const std::int64_t span = std::abs(std::int64_t{max} - min);
    // Taken before the test for an empty range, so that such a call still uses up its scripted
    // fraction.
    const auto scripted = TakeScripted();
    if (span == 0) return min;
    const double fraction = scripted ? *scripted : Bits() / 4294967296.0;
    // A scripted 1 would land on `max`, hence the cap: for 3 to 7 it gives 4 steps, cut to 3, so
    // 6. With `max` below `min` the steps count downwards.
    const std::int64_t steps = std::min(static_cast<std::int64_t>(fraction * static_cast<double>(span)), span - 1);
    return static_cast<int>(max > min ? min + steps : min - steps);
}

Vec2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5. Scripts
    // supply the angle first, then this.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomSource::OnUnitSphere() {
    const float angle = Range(0.0f, 2 * Pi);
    // Equal bands of height have equal area on a sphere, so an even height gives an even spread.
    const float height = Range(-1.0f, 1.0f);
    const float radius = std::sqrt(1 - height * height);
    return {std::cos(angle) * radius, height, std::sin(angle) * radius};
}

Vec3 RandomSource::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

RandomSource& EngineRandom() {
    return Service<Dice>().engine;
}

RandomSource& SystemRandom() {
    return Service<Dice>().system;
}

} // namespace Engine
