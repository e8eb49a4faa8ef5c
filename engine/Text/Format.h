#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/Core/Any.h"

namespace Engine {

/// Fills a designer's pattern: "{0}", "{1:0.##}", "{0:0%}", "{0,3}", with "{{" and "}}" for braces.
/// It never fails: a lone brace, or a slot that has no argument, stays as it is written.
std::string FormatWith(std::string_view pattern, std::span<const Any> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    const std::array<Any, sizeof...(Args)> boxed{Any(arguments)...};
    return FormatWith(pattern, boxed);
}

/// A number by a picture of "0", "#", ".", "," and "%" with any text around it, or by a letter and a count of digits:
/// "F1", "N0", "P0", "D2". Halves round away from zero. The locale plays no part.
std::string FormatNumber(double value, std::string_view picture);
std::string FormatNumber(float value, std::string_view picture);

} // namespace Engine
