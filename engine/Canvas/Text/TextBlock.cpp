/*
 * Sets parsed text in lines and turns it into quads. The constructor stores one advance per symbol
 * in ems, so later steps can try any size without measuring again. Fit calls Break at ever smaller
 * sizes, Break calls TakeLine until the symbols run out, and Place turns the chosen lines into
 * cells in the box's space. AddTo and LinkAt both start from Place, so what is drawn and what is
 * hit match.
 */
#include "engine/Canvas/Text/TextBlock.h"

#include "engine/Canvas/Drawing/CanvasMesh.h"

namespace Engine {
namespace {

constexpr float InlineSpriteEms = 1.2f;
constexpr float InlineSpriteAdvance = 1.35f;
constexpr float ShrinkStep = 0.95f;

/// Text measured to fit exactly must not wrap or shrink over a rounding error.
constexpr float FitTolerance = 0.01f;

} // namespace

TextBlock::TextBlock(std::string_view text, TextStyle& textStyle) : style(textStyle), markup(Markup::Parse(text)) {
    const std::vector<Markup::Symbol>& symbols = markup.symbols;
    const float tracking = style->letterSpacing + style->weight;
    for (std::size_t index = 0; index < symbols.size(); ++index) {
        const Markup::Symbol& symbol = symbols[index];
        const char32_t next =
            index + 1 < symbols.size() && symbols[index + 1].letter > ' ' ? symbols[index + 1].letter : 0;
        const float ems =
            symbol.sprite >= 0 ? InlineSpriteAdvance : style->font->Advance(symbol.letter, next) + tracking;
        advances.push_back(ems * symbol.scale);
    }
}

Vec2 TextBlock::Measure(float size, float maxWidth) const {
    // Lines are broken in ems: a width of 200 at size 20 is 10 ems, and an extent of 8 by 2.4 ems
    // comes back as 160 by 48.
    return Break(maxWidth / size).extent * size;
}

int TextBlock::LinkAt(const TextBox& box, Vec2 point) const {
    for (const Placed& each : Place(box)) {
        if (each.cell.Contains(point)) return each.symbol->link;
    }
    return -1;
}

void TextBlock::AddTo(CanvasMesh& mesh, const TextBox& box, const Color& color,
                      std::span<const Ref<Sprite>> sprites) const {
    const std::vector<Placed> placed = Place(box);
    if (placed.empty()) return;

    // Every outline lies under every face, so that no letter's outline cuts into its neighbour.
    const Color outline = style->outlineColor.WithAlpha(style->outlineColor.a * color.a);
    if (style->drop > 0) AddLetters(mesh, placed, outline, style->weight + style->outline, style->drop, false);
    if (style->outline > 0) AddLetters(mesh, placed, outline, style->weight + style->outline, 0, false);
    AddLetters(mesh, placed, color, style->weight, 0, true);

    for (const Placed& each : placed) {
        const int sprite = each.symbol->sprite;
        if (sprite < 0 || sprite >= std::ssize(sprites) || !sprites[sprite]) continue;
        const Vec2 half(each.size * InlineSpriteEms / 2);
        mesh.Use(sprites[sprite].Get(), nullptr);
        mesh.AddQuad(Rect::FromCorners(each.cell.Center() - half, each.cell.Center() + half),
                     Color::White().WithAlpha(color.a));
    }
}

TextBlock::Paragraphs TextBlock::Break(float maxWidth) const {
    Paragraphs broken;
    // TakeLine moves `next` on by at least one symbol, so this ends. A line break at the very end
    // adds no empty line.
    for (std::size_t next = 0; next < markup.symbols.size();) {
        const Line& line = broken.lines.emplace_back(TakeLine(next, maxWidth + FitTolerance, broken.splitsWord));
        broken.extent = {std::max(broken.extent.x, line.width), broken.extent.y + line.scale * style->lineHeight};
    }
    return broken;
}

// Spaces move the pen but not the line's end, so trailing ones don't count towards its width. With
// 0.5 ems a symbol and a limit of 2, "ab cd" overflows at d: the line goes back to "ab", 1 em
// wide, and `next` returns to c.
TextBlock::Line TextBlock::TakeLine(std::size_t& next, float maxWidth, bool& splitsWord) const {
    Line line{.begin = next, .end = next};
    std::optional<Line> upToLastSpace;
    std::size_t wordStart = next;
    for (float pen = 0; next < markup.symbols.size(); ++next) {
        const Markup::Symbol& symbol = markup.symbols[next];
        if (symbol.letter == '\n') {
            ++next;
            break;
        }
        pen += advances[next];
        const bool isEmpty = line.end == line.begin;
        if (symbol.letter == ' ') {
            if (!isEmpty) upToLastSpace = line;
            wordStart = next + 1;
        } else if (pen <= maxWidth || isEmpty) {
            // The first letter is taken even when it is too wide, or the line would never advance.
            // Its scale replaces the default 1, so a line of 50% letters is half as high.
            line = {line.begin, next + 1, pen, isEmpty ? symbol.scale : std::max(line.scale, symbol.scale)};
        } else if (upToLastSpace) {
            next = wordStart;
            return *upToLastSpace;
        } else {
            splitsWord = true;
            break;
        }
    }
    return line;
}

TextBlock::Paragraphs TextBlock::Fit(const TextBox& box) const {
    const Vec2 room{box.area.width > 0 ? box.area.width : Infinity, box.area.height > 0 ? box.area.height : Infinity};
    const float smallest = box.size * Clamp(box.minScale, 0.1f, 1.0f);
    // Each size breaks the lines anew, since smaller letters put more ems on a line. From 20 with
    // a minScale of 0.6 it tries 20, 19, 18.05 and so on down to 12, which is returned even if the
    // text still overflows.
    for (float size = box.size;; size = std::max(smallest, size * ShrinkStep)) {
        Paragraphs broken = Break(box.wrap ? room.x / size : Infinity);
        broken.size = size;
        if (broken.lines.empty() || !(size > smallest)) return broken;
        // The leading above the first line and below the last may stick out.
        const Vec2 needed = broken.extent - Vec2(0, style->lineHeight - 1) - FitTolerance;
        if (!broken.splitsWord && needed.x * size <= room.x && needed.y * size <= room.y) return broken;
    }
}

std::vector<TextBlock::Placed> TextBlock::Place(const TextBox& box) const {
    const Paragraphs broken = Fit(box);
    if (broken.lines.empty()) return {};
    const Vec2 align = AlignmentPoint(box.align);
    const float capHeight = style->font->CapHeight();
    std::vector<Placed> placed;
    // y points up, and an align.y of 1 is the top: with 60 to spare and 0.5, the text starts 30
    // below the upper edge.
    float top = box.area.Max().y - (box.area.height - broken.extent.y * broken.size) * (1 - align.y);
    for (const Line& line : broken.lines) {
        const float height = line.scale * style->lineHeight * broken.size;
        // Centres the capitals in the line: with a height of 24 and capitals of 14, the baseline
        // lies 19 below the top, which leaves 5 above and 5 below them.
        const float baseline = top - (height + capHeight * line.scale * broken.size) / 2;
        float pen = box.area.x + (box.area.width - line.width * broken.size) * align.x;
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const Markup::Symbol& symbol = markup.symbols[index];
            const float width = advances[index] * broken.size;
            // This points into `markup`, so a Placed must not outlive the block.
            placed.push_back({&symbol, {pen, top - height, width, height}, baseline, symbol.scale * broken.size});
            pen += width;
        }
        top -= height;
    }
    return placed;
}

void TextBlock::AddLetters(CanvasMesh& mesh, std::span<const Placed> placed, const Color& color, float spread,
                           float drop, bool face) const {
    Font& font = *style->font;
    const Vec4 edge{0.5f - spread / Font::FieldReach / 2, face ? 0 : 1, 0, 0};
    for (const Placed& each : placed) {
        if (each.symbol->sprite >= 0) continue;
        const Font::Glyph& glyph = font.GetGlyph(each.symbol->letter);
        if (!glyph.page) continue;
        const Color tagged = each.symbol->color.value_or(Color::White());
        // The alpha of a colour tag fades the outline as well as the face: 0.5 in the tag and 0.5
        // in `color` give 0.25.
        const Color shade = (face && each.symbol->color ? tagged : color).WithAlpha(tagged.a * color.a);
        const Vec2 pen{each.cell.x, each.baseline - drop * each.size};
        mesh.Use(glyph.page.Get(), &font.GetMaterial());
        mesh.AddQuad(Rect::FromCorners(pen + glyph.area.Min() * each.size, pen + glyph.area.Max() * each.size), shade,
                     glyph.uv, edge);
    }
}

} // namespace Engine
