#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/Canvas/Placement.h"
#include "engine/Canvas/Text/Font.h"
#include "engine/Canvas/Text/Markup.h"
#include "engine/Render/Sprite.h"

namespace Engine {

class CanvasMesh;

/// The box that text is set in. A side of 0 puts no limit on it.
struct TextBox {
    Rect area;
    Alignment align = Alignment::Center;
    float size = 1; ///< Of an em.
    bool wrap = true;
    float minScale = 1; ///< How far the text may shrink to fit.
};

/// One text in one style, measured once, and then cheap to break into lines and to draw in any box.
class TextBlock {
public:
    TextBlock() = default;
    TextBlock(std::string_view text, TextStyle& style);

    /// The room it takes at that size when its lines are at most `maxWidth` long.
    Vec2 Measure(float size, float maxWidth = Infinity) const;

    /// The size it has in that box, once shrunk to fit.
    float FittedSize(const TextBox& box) const { return Fit(box).size; }

    const std::vector<TextLink>& Links() const { return markup.links; }

    /// The index of the link at that point, or -1.
    int LinkAt(const TextBox& box, Vec2 point) const;

    /// `sprites` are what the sprite tags stand for.
    void AddTo(CanvasMesh& mesh, const TextBox& box, const Color& color, std::span<const Ref<Sprite>> sprites) const;

private:
    /// In ems.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float scale = 1; ///< Of its largest symbol.
    };

    struct Paragraphs {
        std::vector<Line> lines;
        Vec2 extent; ///< In ems.
        bool splitsWord = false;
        float size = 1;
    };

    /// The room that a symbol has on its line.
    struct Placed {
        const Markup::Symbol* symbol = nullptr;
        Rect cell;
        float baseline = 0;
        float size = 0;
    };

    Paragraphs Break(float maxWidth) const;
    Line TakeLine(std::size_t& next, float maxWidth, bool& splitsWord) const;
    Paragraphs Fit(const TextBox& box) const;
    std::vector<Placed> Place(const TextBox& box) const;

    /// Draws every letter `spread` ems thicker and `drop` ems lower. Only the face takes the colours of the tags.
    void AddLetters(CanvasMesh& mesh, std::span<const Placed> placed, const Color& color, float spread, float drop,
                    bool face) const;

    Ref<TextStyle> style;
    Markup markup;
    std::vector<float> advances; ///< In ems, one for each symbol.
};

} // namespace Engine
