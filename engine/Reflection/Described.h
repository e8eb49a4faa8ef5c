#pragma once

#include <type_traits>

namespace Engine {

template <class T>
class TypeBuilder;

} // namespace Engine

/// In a class whose description lists private or protected members.
#define DESCRIBED(Class) friend void DescribeType(::Engine::TypeBuilder<Class>& type)

/// Beside an enumeration whose values combine: gives it `|`, `&` and `HasFlag`.
#define FLAG_OPERATORS(Enum)                                                 \
    constexpr Enum operator|(Enum a, Enum b) {                               \
        return static_cast<Enum>(static_cast<int>(a) | static_cast<int>(b)); \
    }                                                                        \
    constexpr Enum operator&(Enum a, Enum b) {                               \
        return static_cast<Enum>(static_cast<int>(a) & static_cast<int>(b)); \
    }                                                                        \
    constexpr bool HasFlag(Enum set, Enum flag) {                            \
        return (set & flag) == flag;                                         \
    }                                                                        \
    static_assert(std::is_enum_v<Enum>)
