#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>

#include "engine/Core/Random.h"
#include "framework/Namespaces.h"

namespace Velmora::inline Utils {

/// The source of every gameplay roll: the platform's strong random bytes, fetched a pool at a time. Thread-safe.
class CryptoRandom {
public:
    CryptoRandom() = default;
    explicit CryptoRandom(int /*ignoredSeed*/) {}
    explicit CryptoRandom(bool enableRandomPool) : isRandomPoolEnabled(enableRandomPool) {}
    /// Draws from `source` rather than from a generator of its own.
    explicit CryptoRandom(RandomSource& source) : rng(source) {}

    /// The shared one. It draws from `SystemRandom()`, which tests seed or script.
    static CryptoRandom& Instance();
    /// Reversed bounds are swapped; equal bounds give that value without a draw.
    static int Range(int minInclusive, int maxExclusive);
    /// Both bounds can come up.
    static float Range(float min, float max);
    /// In [0, 1], 1 included: never scale it into an index.
    static float Value();
    static std::int64_t NextLong(std::int64_t minInclusive, std::int64_t maxExclusive);
    static void NextChars(std::span<char> buffer);

    /// In [0, 2^31).
    int Next();
    /// In [0, maxValue).
    int Next(int maxValue);
    /// In [minValue, maxValue), without bias.
    int Next(int minValue, int maxValue);
    /// In [0, 1).
    double NextDouble();
    void NextBytes(std::span<std::byte> output);

    bool IsRandomPoolEnabled() const;
    /// Takes effect once the bytes already fetched are used up.
    void SetIsRandomPoolEnabled(bool enabled);

private:
    static constexpr std::size_t PoolSize = 512;

    std::optional<float> TakeScripted();
    std::uint32_t GetRandomUInt32();
    /// The next `count` unread bytes. The lock is held.
    std::span<const std::byte> Take(std::size_t count);
    void EnsureRandomBuffer(std::size_t requiredBytes);
    void InitBuffer();
    void Generate(std::span<std::byte> output);

    RandomSource ownGenerator;
    RandomSource& rng = ownGenerator;
    mutable std::mutex mutex;
    std::array<std::byte, PoolSize> buffer{};
    /// 0 until the first refill.
    std::size_t bufferLength = 0;
    std::size_t bufferPosition = 0;
    bool isRandomPoolEnabled = true;
};

} // namespace Velmora::inline Utils
