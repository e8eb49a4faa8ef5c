#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Engine {

/// The number that is all of `text` but for white space around it. The locale plays no part.
template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\r\n";
    text = text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
    if (text.empty()) return std::nullopt;
    text.remove_prefix(text.find_first_not_of(WhiteSpace));
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace Engine
