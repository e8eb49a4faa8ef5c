/*
 * Measures and paints letters on demand and keeps the results. A letter's glyph is traced large
 * with SDL_ttf, turned into signed distances, halved in size and packed into a texture page; its
 * advance comes from text widths alone and touches no page. The font file is opened by the first
 * call that needs it.
 */
#include "engine/Canvas/Text/Font.h"

#include <SDL_ttf.h>

#include <filesystem>

#include "engine/Canvas/Text/DistanceField.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(Font, Asset) {
    FIELD(file).Required();
    FIELD(material).Required();
}

ENGINE_TYPE(TextStyle, Asset) {
    FIELD(font).Required();
    FIELD(size);
    FIELD(lineHeight);
    FIELD(letterSpacing);
    FIELD(weight);
    FIELD(outline);
    FIELD(drop);
    FIELD(outlineColor);
}

namespace {

/// Letters are traced at twice the size they are kept at, which smooths their fields.
constexpr int TracedEm = 96;
// Pages therefore hold 48 texels to the em.
constexpr int TracedPerTexel = 2;
// 0.22 * 96 is 21.12, so the margin is 22 pixels, enough for the field to run out before the
// picture ends.
constexpr int TracedMargin = static_cast<int>(Font::FieldReach * TracedEm) + 1;
constexpr int PageSize = 1024;

/// A letter's coverage with room around it, bottom row first.
struct Tracing {
    Vec2Int size;
    Vec2Int corner; ///< From the pen.
    std::vector<std::uint8_t> coverage;
};

} // namespace

// Owns the open SDL_ttf font. Each instance pairs one TTF_Init with one TTF_Quit, which the
// library counts, so several fonts can be open together.
class Font::Face {
public:
    explicit Face(const std::string& path) {
        TTF_Init();
        font = TTF_OpenFont(path.c_str(), TracedEm);
        if (!font) {
            // The destructor does not run when the constructor throws, so the library is released
            // here.
            TTF_Quit();
            throw std::runtime_error("cannot read the font " + path);
        }
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    ~Face() {
        // The font must be closed before the library is.
        TTF_CloseFont(font);
        TTF_Quit();
    }

    /// What the letter adds in front of the next, which takes in their kerning. The bars keep overhangs out of it.
    int Advance(char32_t letter, char32_t next) const {
        const Uint16 follower = next ? Provided(next) : '|';
        const Uint16 with[] = {'|', Provided(letter), follower, '|', 0};
        const Uint16 without[] = {'|', follower, '|', 0};
        // Both texts share the follower and the bars, so the difference is the letter's own
        // advance and its kerning. Widths of 150 and 90 give 60 pixels, or 0.625 em. At the end of
        // a line a bar stands in for the follower.
        return Width(with) - Width(without);
    }

    int Top(char32_t letter) const {
        int top = 0;
        TTF_GlyphMetrics(font, Provided(letter), nullptr, nullptr, nullptr, &top, nullptr);
        return top;
    }

    Tracing Trace(char32_t letter) const {
        Vec2Int min, max;
        TTF_GlyphMetrics(font, Provided(letter), &min.x, &max.x, &min.y, &max.y, nullptr);
        // A letter without ink, such as a space, gives an empty tracing, which Paint takes as
        // nothing to draw.
        if (min.x >= max.x || min.y >= max.y) return {};
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> drawn(
            TTF_RenderGlyph_Shaded(font, Provided(letter), {255, 255, 255, 255}, {0, 0, 0, 255}), &SDL_FreeSurface);
        if (!drawn) return {};

        // Rounded up to an even size, since Paint averages blocks of two by two: a letter 51 wide
        // becomes 51 + 44 = 95, then 96.
        Tracing tracing{.size = (max - min + 2 * TracedMargin + 1) / TracedPerTexel * TracedPerTexel,
                        .corner = min - TracedMargin};
        tracing.coverage.resize(static_cast<std::size_t>(tracing.size.x) * tracing.size.y);
        // Where the pen lies on the drawn surface: further right if the letter reaches left of it,
        // and down by the ascent, or by the letter's top if that is higher.
        const Vec2Int penOnSurface{std::max(0, -min.x), std::max(TTF_FontAscent(font), max.y)};
        for (int y = 0; y < tracing.size.y; ++y) {
            // The surface runs downwards and the tracing upwards. With the baseline at 70, height
            // 0 reads row 69. Places off the surface stay 0, which forms the margin.
            const int row = penOnSurface.y - 1 - (tracing.corner.y + y);
            if (row < 0 || row >= drawn->h) continue;
            const std::uint8_t* pixels =
                static_cast<const std::uint8_t*>(drawn->pixels) + std::ptrdiff_t{row} * drawn->pitch;
            for (int x = 0; x < tracing.size.x; ++x) {
                const int column = penOnSurface.x + tracing.corner.x + x;
                if (column >= 0 && column < drawn->w) tracing.coverage[y * tracing.size.x + x] = pixels[column];
            }
        }
        return tracing;
    }

private:
    Uint16 Provided(char32_t letter) const {
        // SDL_ttf takes 16-bit letters here, so one above that range, such as an emoji, becomes a
        // question mark too.
        return letter < 0xFFFE && TTF_GlyphIsProvided(font, letter) ? letter : '?';
    }

    int Width(const Uint16* text) const {
        int width = 0;
        TTF_SizeUNICODE(font, text, &width, nullptr);
        return width;
    }

    TTF_Font* font = nullptr;
};

// Defined here, where Face is complete, as its unique_ptr requires.
Font::Font() = default;
Font::~Font() = default;

float Font::Advance(char32_t letter, char32_t next) {
    // The letter fills the upper 32 bits and its follower the lower, so each ordered pair has its
    // own key.
    const std::uint64_t pair = std::uint64_t{letter} << 32 | next;
    if (const auto known = advances.find(pair); known != advances.end()) return known->second;
    return advances[pair] = static_cast<float>(GetFace().Advance(letter, next)) / TracedEm;
}

const Font::Glyph& Font::GetGlyph(char32_t letter) {
    if (const auto known = glyphs.find(letter); known != glyphs.end()) return known->second;
    // Stored only once painted, so a failure leaves no entry. References handed out earlier
    // survive later insertions, as unordered_map does not move its elements.
    return glyphs[letter] = Paint(letter);
}

float Font::CapHeight() {
    return static_cast<float>(GetFace().Top('H')) / TracedEm;
}

void Font::Validate(Validation& check) const {
    check.Require(std::filesystem::exists(file), "file", "is not installed");
}

Font::Face& Font::GetFace() {
    if (!face) face = std::make_unique<Face>(file);
    return *face;
}

Font::Glyph Font::Paint(char32_t letter) {
    const Tracing tracing = GetFace().Trace(letter);
    // Returns before Reserve, so a blank letter takes no room and its page stays empty.
    if (tracing.coverage.empty()) return {};
    const std::vector<float> distances = SignedDistances(tracing.coverage, tracing.size.x);
    const Vec2Int size = tracing.size / TracedPerTexel;
    // Must come before EditAlpha, because it may begin a new page.
    const Vec2Int place = Reserve(size);
    const std::span<std::uint8_t> alpha = page->EditAlpha();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Doubling the whole index gives row 2y and column 2x of the tracing.
            const float* lower = &distances[std::size_t(y * tracing.size.x + x) * TracedPerTexel];
            const float* upper = lower + tracing.size.x;
            const float ems = (lower[0] + lower[1] + upper[0] + upper[1]) / 4 / TracedEm;
            // The edge becomes 0.5; a point 0.11 em inside becomes 0.75, and one 0.22 em inside
            // becomes 1.
            const Color32 field = Color::White().WithAlpha(0.5f + ems / FieldReach / 2);
            alpha[std::size_t(place.y + y) * PageSize + place.x + x] = field.a;
        }
    }
    const auto scaled = [](Vec2 corner, Vec2 extent, float unit) {
        return Rect::FromCorners(corner / unit, (corner + extent) / unit);
    };
    // The area is in ems, from traced pixels; the uv is a fraction of the page, from texels.
    return {page.Get(), scaled(tracing.corner, tracing.size, TracedEm), scaled(place, size, PageSize)};
}

Vec2Int Font::Reserve(Vec2Int size) {
    // Letters stand side by side on shelves. At x 1000 a letter 40 wide does not fit in 1024, so
    // the pen returns to 0 and rises by the shelf's height. No gap is added, as each letter brings
    // its own margin.
    if (pen.x + size.x > PageSize) pen = {0, pen.y + std::exchange(shelfHeight, 0)};
    if (!page || pen.y + size.y > PageSize) {
        // Glyphs painted earlier still refer to the page they are on.
        page = New<AlphaTexture>(Vec2Int(PageSize));
        pen = {0, 0};
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(pen, {pen.x + size.x, pen.y});
}

void TextStyle::Validate(Validation& check) const {
    check.Require(size > 0, "size", "must be above 0");
    // Kept below FieldReach, 0.22, beyond which the field cannot tell one distance from another.
    check.Require(weight + outline <= 0.2f, "outline", "must, with the weight, be at most 0.2");
}

} // namespace Engine
