/*
 * Tests, sets and clears enumeration flags by casting to integers. For an enumeration of another
 * size, `Has` and `Is` answer false, while `Add` and `Remove` compile but throw when called.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <type_traits>

#include "engine/Reflection/TypeInfo.h"
#include "framework/Namespaces.h"

namespace Velmora::inline Utils {

/// Flag arithmetic on enumerations. All but the first work on 32-bit values only.
namespace EnumerationExtensions {

template <class T>
inline constexpr bool Is32BitEnum = std::is_enum_v<T> && sizeof(T) == sizeof(std::int32_t);

// Widens to 64 bits, so the size of the enumeration does not matter. One shared bit is enough: 6
// and 3 share 2.
template <class T>
constexpr bool HasAnyFlagInCommon(T type, T value) {
    return (static_cast<std::int64_t>(type) & static_cast<std::int64_t>(value)) != 0;
}

// Needs every bit of `value`: 6 has 2 but not 3. A `value` of 0 is always contained.
template <class T>
constexpr bool Has(T type, T value) {
    return Is32BitEnum<T> && (static_cast<int>(type) & static_cast<int>(value)) == static_cast<int>(value);
}

template <class T>
constexpr bool Is(T type, T value) {
    return Is32BitEnum<T> && type == value;
}

template <class T>
T Add(T type, T value) {
    if (Is32BitEnum<T>) return static_cast<T>(static_cast<int>(type) | static_cast<int>(value));
    throw std::invalid_argument("Could not append value from enumerated type '" + Types::ShortName(typeid(T)) + "'.");
}

template <class T>
T Remove(T type, T value) {
    if (Is32BitEnum<T>) return static_cast<T>(static_cast<int>(type) & ~static_cast<int>(value));
    throw std::invalid_argument("Could not remove value from enumerated type '" + Types::ShortName(typeid(T)) + "'.");
}

} // namespace EnumerationExtensions
} // namespace Velmora::inline Utils
