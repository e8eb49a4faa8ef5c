#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math/Color.h"

namespace Engine {

struct TextLink {
    std::string id;
    std::string text;
};

/// UTF-8 text with its tags read: `<color=#rrggbb[aa]>`, `<size=80%>` and `<link=id>`, each closed like `</color>`,
/// and `<sprite=0>`. Anything else between angle brackets is text, and a broken byte is one unknown letter.
struct Markup {
    /// One letter or inline sprite.
    struct Symbol {
        char32_t letter = 0;
        int sprite = -1;
        int link = -1;
        float scale = 1;
        std::optional<Color> color;
    };

    static Markup Parse(std::string_view text);

    std::vector<Symbol> symbols;
    std::vector<TextLink> links;
};

} // namespace Engine
