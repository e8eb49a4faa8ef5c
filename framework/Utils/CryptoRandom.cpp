/*
 * Turns 32-bit draws from a `RandomSource` into buffered bytes, and those into integers, fractions
 * and ranges. The static functions go through the shared instance, the others work on their own
 * object. Number draws pass through `GetRandomUInt32`, which locks and then calls `Take`, which
 * refills the buffer when it runs short. `Take` and the helpers below it expect the lock to be
 * held already; the mutex is not recursive, so they must not lock again.
 */
#include "framework/Utils/CryptoRandom.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/Core/Service.h"

namespace Velmora::inline Utils {
namespace {

// How many values a 32-bit draw can have, one more than 32 bits can hold.
constexpr std::int64_t DrawCount = std::int64_t{1} << 32;

struct SharedDice {
    CryptoRandom instance{SystemRandom()};
};

} // namespace

CryptoRandom& CryptoRandom::Instance() {
    return Service<SharedDice>().instance;
}

// `Range(5, 2)` draws as `Range(2, 5)` does and gives 2, 3 or 4.
int CryptoRandom::Range(int minInclusive, int maxExclusive) {
    const auto [low, high] = std::minmax(minInclusive, maxExclusive);
    return Instance().Next(low, high);
}

float CryptoRandom::Range(float min, float max) {
    const auto [low, high] = std::minmax(min, max);
    return low + (high - low) * Value();
}

float CryptoRandom::Value() {
    if (const auto scripted = Instance().TakeScripted()) return *scripted;
    // The largest double, 1 - 2^-32, has more digits than a float keeps and rounds up to 1.
    return static_cast<float>(Instance().NextDouble());
}

std::int64_t CryptoRandom::NextLong(std::int64_t minInclusive, std::int64_t maxExclusive) {
    if (maxExclusive < minInclusive) throw std::out_of_range("minValue");
    // Unsigned subtraction wraps, so the span is right across zero and even for the full 64-bit
    // range, where a signed one could overflow: -3 to 4 gives 7.
    const auto low = static_cast<std::uint64_t>(minInclusive);
    const std::uint64_t span = static_cast<std::uint64_t>(maxExclusive) - low;
    if (span == 0) return minInclusive;

    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() / span * span;
    std::uint64_t draw = 0;
    do {
        draw = std::uint64_t{Instance().GetRandomUInt32()} << 32;
        draw |= Instance().GetRandomUInt32();
    } while (draw >= limit);
    return static_cast<std::int64_t>(low + draw % span);
}

void CryptoRandom::NextChars(std::span<char> buffer) {
    for (char& character : buffer) character = static_cast<char>(Instance().Next() % 256);
}

int CryptoRandom::Next() {
    return static_cast<int>(GetRandomUInt32() & 0x7FFFFFFF);
}

int CryptoRandom::Next(int maxValue) {
    if (maxValue < 0) throw std::out_of_range("maxValue");
    return Next(0, maxValue);
}

int CryptoRandom::Next(int minValue, int maxValue) {
    if (maxValue < minValue) throw std::out_of_range("minValue");
    const std::int64_t span = std::int64_t{maxValue} - minValue;
    if (span == 0) return minValue;
    if (const auto scripted = TakeScripted()) {
        // A scripted 0.5 over a span of 10 gives offset 5; a scripted 1 would give 10, outside the
        // range, and is held at 9.
        const auto offset = static_cast<std::int64_t>(*scripted * static_cast<float>(span));
        return static_cast<int>(minValue + std::min(offset, span - 1));
    }

    // Draws past the last whole multiple of the span would favour the low values.
    const std::int64_t limit = span * (DrawCount / span);
    // For a span of 10 the limit is 4294967290, so the six highest draws are thrown back. The
    // limit is above half of `DrawCount` for any span, so few repeats are to be expected.
    std::int64_t draw = 0;
    do {
        draw = GetRandomUInt32();
    } while (draw >= limit);
    return static_cast<int>(minValue + draw % span);
}

double CryptoRandom::NextDouble() {
    return GetRandomUInt32() / static_cast<double>(DrawCount);
}

void CryptoRandom::NextBytes(std::span<std::byte> output) {
    const std::scoped_lock lock(mutex);
    // The size check below reads `bufferLength`, so the first fill must come before it. Requests
    // as long as the buffer or longer go straight to the source and leave the unread bytes alone.
    if (isRandomPoolEnabled && bufferLength == 0) InitBuffer();
    if (isRandomPoolEnabled && output.size() < bufferLength) {
        std::ranges::copy(Take(output.size()), output.begin());
    } else {
        Generate(output);
    }
}

bool CryptoRandom::IsRandomPoolEnabled() const {
    const std::scoped_lock lock(mutex);
    return isRandomPoolEnabled;
}

void CryptoRandom::SetIsRandomPoolEnabled(bool enabled) {
    const std::scoped_lock lock(mutex);
    isRandomPoolEnabled = enabled;
}

std::optional<float> CryptoRandom::TakeScripted() {
    const std::scoped_lock lock(mutex);
    return rng.TakeScripted();
}

// Puts the first byte lowest: bytes 1, 2, 0, 0 give 513. The lock covers the whole loop because
// the span points into the buffer, which another thread's refill would overwrite.
std::uint32_t CryptoRandom::GetRandomUInt32() {
    const std::scoped_lock lock(mutex);
    std::uint32_t draw = 0;
    int shift = 0;
    for (const std::byte part : Take(sizeof draw)) {
        draw |= std::to_integer<std::uint32_t>(part) << shift;
        shift += 8;
    }
    return draw;
}

std::span<const std::byte> CryptoRandom::Take(std::size_t count) {
    EnsureRandomBuffer(count);
    bufferPosition += count;
    return std::span(buffer).subspan(bufferPosition - count, count);
}

void CryptoRandom::EnsureRandomBuffer(std::size_t requiredBytes) {
    if (bufferLength == 0) InitBuffer();
    if (bufferLength < requiredBytes) throw std::out_of_range("requiredBytes: cannot be greater than random buffer");
    // A rest that is too short is dropped, not joined to the new bytes: at position 510 of 512, a
    // request for four bytes skips the last two.
    if (bufferLength - bufferPosition < requiredBytes) InitBuffer();
}

void CryptoRandom::InitBuffer() {
    // Without the pool the buffer holds a single draw, so the source is asked anew for each
    // number.
    bufferLength = isRandomPoolEnabled ? PoolSize : sizeof(std::uint32_t);
    Generate(std::span(buffer).first(bufferLength));
    bufferPosition = 0;
}

void CryptoRandom::Generate(std::span<std::byte> output) {
    std::uint32_t bits = 0;
    for (std::size_t index = 0; index < output.size(); ++index) {
        // One source draw serves four bytes, lowest first; six bytes take two draws and drop the
        // upper half of the second.
        bits = index % sizeof bits == 0 ? rng.Bits() : bits >> 8;
        output[index] = static_cast<std::byte>(bits);
    }
}

} // namespace Velmora::inline Utils
