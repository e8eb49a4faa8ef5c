#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

#include "game/Namespaces.h"

namespace Quorvane2::inline Utils {

/// Adds to a saved counter, stopping at the ends of its type: a save can hold any number.
template <std::signed_integral T>
constexpr T SaturatedSum(T counter, std::int64_t amount) {
    T sum{};
    if (!__builtin_add_overflow(counter, amount, &sum)) return sum;
    return amount < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

} // namespace Quorvane2::inline Utils
