#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Math/Shapes.h"
#include "engine/Render/Material.h"
#include "engine/Render/Texture.h"

namespace Engine {

/// A typeface. Its letters are kept as distance fields, so one picture of each serves every size and outline.
/// Lengths are in ems. Measuring paints nothing, and a letter that it lacks is a question mark.
class Font : public Asset {
public:
    /// How far a field reaches on either side of a letter's edge, where its value is a half.
    static constexpr float FieldReach = 0.22f;

    struct Glyph {
        Ref<Texture> page; ///< Empty for a letter that leaves no mark.
        Rect area;         ///< From the pen, on the baseline.
        Rect uv;
    };

    Font();
    ~Font() override;

    /// How far the pen moves from one letter to the next, which is 0 at the end of a line.
    float Advance(char32_t letter, char32_t next);
    const Glyph& GetGlyph(char32_t letter);
    float CapHeight();

    Material& GetMaterial() const { return *material; }

    void Validate(Validation& check) const override;

private:
    DESCRIBED(Font);
    class Face;

    Face& GetFace();
    Glyph Paint(char32_t letter);

    /// Finds room on the current page, or begins another.
    Vec2Int Reserve(Vec2Int size);

    std::string file; ///< A TrueType file, by its full path.
    Ref<Material> material;

    std::unique_ptr<Face> face;
    std::unordered_map<std::uint64_t, float> advances;
    std::unordered_map<char32_t, Glyph> glyphs;
    Ref<AlphaTexture> page;
    Vec2Int pen;
    int shelfHeight = 0;
};

/// How letters are set and dressed. Lengths other than the size are in ems, so they scale with the text.
class TextStyle : public Asset {
public:
    Ref<Font> font;
    float size = 22;
    float lineHeight = 1.25f;
    float letterSpacing = 0;
    float weight = 0;  ///< Thickens the strokes on each side.
    float outline = 0; ///< With the weight, at most 0.2.
    float drop = 0;    ///< The outline is drawn again this much lower, as a shadow.
    Color outlineColor = Color::Black();

    void Validate(Validation& check) const override;
};

} // namespace Engine
