#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// What keeps a drawing from being read as it was written, at its line, counted from 1.
struct SvgMistake {
    int line = 1;
    std::string message;
};

/// The first mistake that makes `svg` other than well-formed XML with an `svg` element at its root, or that gives a
/// colour, the viewBox or the size a value that cannot be drawn as meant; none when it is sound. The painter forgives
/// such mistakes by leaving shapes out or guessing, so they are found here instead.
std::optional<SvgMistake> FindSvgMistake(std::string_view svg);

} // namespace Engine
