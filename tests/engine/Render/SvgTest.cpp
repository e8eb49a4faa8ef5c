/*
 * Checks that mistakes in SVG drawings are named with their line and that a drawing painted in
 * parts matches the whole. Most drawings go in through Load, as a file or as a field of YAML, and
 * Mistakes gives back the messages, which are compared in full. Damaged drawings go straight to
 * FindSvgMistake instead, where only the line is checked. The last test compares the pixels of
 * several sprites.
 */
#include <regex>

#include "engine/Render/Sprite.h"
#include "engine/Render/SvgSyntax.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

class SvgTest : public EngineTest {};

const std::string Sound = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<!-- a mark: <b> & all -->
<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8px" viewBox="0,0 8 8">
  <g fill='#fff' stroke="#000">
    <path d="M0 0H8V8Z"/>
    <rect width="2" height="2" fill="White" stroke="rgb(10%, 20, 30)" ></rect>
    <text>Q &amp; A &#233; &#x41;<![CDATA[ <raw> & ]]></text>
  </g>
</svg>
)svg";

// The shared endings of several messages. They are compared word for word, so they must change
// together with the reader's wording.
const std::string UnknownColour =
    "which is no colour that SVG knows: write #rgb, #rrggbb, rgb(r, g, b), a colour's name such as 'white', or 'none'";
const std::string BadBox = "where it must be four numbers, 'x y width height', with a width and a height above 0";

// The painter leaves out what it cannot read, so a slip in a drawing would only show as a missing shape. Each is named
// at the line that the designer mends.
TEST_F(SvgTest, AMalformedDrawingIsNamedAtItsOwnLine) {
    // `from` is a regular expression, so brackets in it need escaping, and only its first match is
    // replaced. A pattern that matches nothing gives back the sound drawing, and its case then
    // fails for want of a mistake.
    const auto changed = [](const std::string& from, const std::string& to) {
        return std::regex_replace(Sound, std::regex(from), to, std::regex_constants::format_first_only);
    };
    const std::pair<std::string, std::string> cases[] = {
        {changed("Z\"/>", "Z\""), "5: the <path> tag opened here is not closed with '>' or '/>'"},
        {changed("Z\"/>", "Z\">"), "5: the <path> opened here is never closed: </g> at line 8 comes first"},
        {changed("  </g>\n", ""), "4: the <g> opened here is never closed: </svg> at line 8 comes first"},
        {changed("Z\"/>", "Z/>"), "5: the value of 'd' runs into a '<': its closing quote is missing"},
        {changed("width=\"2\"", "width=2"), "6: the value of 'width' must be in quotes"},
        {changed("height=\"2\"", "height=\"2\"height=\"3\""),
         "6: the attribute 'height' of <rect> needs a space before it"},
        {changed("height=\"2\"", "height=\"2\" height=\"3\""), "6: <rect> gives the attribute 'height' twice"},
        {changed("fill='#fff'", "fill='#fff"), "4: the value of 'fill' runs into a '<': its closing quote is missing"},
        {Sound.substr(0, Sound.find("'#fff'") + 2), "4: the quote that begins the value of 'fill' is never closed"},
        {changed("fill='#fff'", "fill=#fff'"), "4: the value of 'fill' must be in quotes"},
        {changed("&amp;", "&"), "7: '&' must begin an entity such as '&amp;'"},
        {changed("</g>", "</g></g>"), "8: </g> closes nothing: the element open here is the <svg> of line 3"},
        {changed("</svg>", ""), "3: the <svg> opened here is never closed"},
        {changed("</svg>", "</svg><svg></svg>"), "9: <svg> comes after the <svg> element has closed"},
        {changed("</svg>", "</svg>>"), "9: there is text outside the <svg> element"},
        {changed("all -->", "all"), "2: the comment opened here is never closed"},
        {changed("<svg xmlns", "<g xmlns"), "3: the drawing must begin with <svg>, not <g>"},
        {changed("<rect", "< rect"), "6: '<' must begin a tag, a closing tag or a comment"},
        // Values that the painter would draw otherwise than meant, without a word.
        {changed("fill='#fff'", "fill='#zzz'"), "4: 'fill' of <g> is '#zzz', " + UnknownColour},
        {changed("\\(10%, 20, 30\\)", "(10, 20)"), "6: 'stroke' of <rect> is 'rgb(10, 20)', " + UnknownColour},
        {changed("0,0 8 8", ""), "3: the viewBox of <svg> is '', " + BadBox},
        {changed("0,0 8 8", "0 0 8 -8"), "3: the viewBox of <svg> is '0 0 8 -8', " + BadBox},
        {changed("width=\"8\"", "width=\"0\""),
         "3: the width of <svg> is '0', where it must be a number of pixels above 0"},
        {changed("8px", "tall"), "3: the height of <svg> is 'tall', where it must be a number of pixels above 0"},
    };
    for (const auto& [drawing, mistake] : cases) {
        Load(drawing, "test/icon.svg");
        // Exactly one message is accepted, so a slip must not set off others further down.
        EXPECT_THAT(Mistakes(), testing::ElementsAre("test/icon.svg:" + mistake)) << drawing;
    }
    // The unchanged drawing must pass, which shows that the mistakes above come from the slips and
    // not from the base.
    Load(Sound, "test/icon.svg");
    EXPECT_THAT(Mistakes(), testing::IsEmpty());
}

// A damaged file is outside input: whatever it holds, reading it ends with a line inside the drawing.
TEST_F(SvgTest, ADamagedDrawingIsReadSafely) {
    Engine::RandomSource random(7);
    // Mostly characters that carry meaning in markup, with a line break and a byte that never
    // occurs in valid UTF-8.
    const std::string noise = "<>/=\"'&;!?-[]#\n x\xff";
    int mistakes = 0;
    for (int attempt = 0; attempt < 2000; ++attempt) {
        const std::string drawing = Damaged(Sound, random, attempt, noise);
        if (const std::optional<Engine::SvgMistake> mistake = Engine::FindSvgMistake(drawing)) {
            ++mistakes;
            EXPECT_THAT(mistake->line, testing::AllOf(testing::Ge(1), testing::Le(10))) << drawing;
        }
    }
    // Guards the loop itself: if the damage seldom led to a mistake, the check on lines would
    // hardly run.
    EXPECT_GT(mistakes, 1000);
}

// Written in place, a drawing's line is counted from the first line of its field.
TEST_F(SvgTest, ADrawingWrittenInPlaceIsNamedAtItsLineOfTheField) {
    Load(R"(flat: {type: Sprite, svg: '<svg width="2" height="2"><rect width="2">'}
block:
  type: Sprite
  svg: |
    <svg width="2" height="2">
      <rect width="2" height="2">
    </svg>
)");
    EXPECT_THAT(Mistakes(), testing::ElementsAre(
                                "test.yaml:1: the <rect> opened here is never closed",
                                "test.yaml:6: the <rect> opened here is never closed: </svg> at line 3 comes first"));
}

// A large drawing is painted in parts, each with a texture of its own, so that the whole is never in memory at once.
TEST_F(SvgTest, ADrawingPaintedInPartsGivesThePixelsOfTheWhole) {
    // The circle spans x 1 to 11 and the stroke x 2 to 15, so both cross the cut at x 8, where
    // parts would show a seam.
    const std::string shapes = R"(<circle cx="6" cy="4" r="5" fill="#c33"/><path d="M2 7L15 1" stroke="#36c"/>)";
    Load(fmt::format(R"(
whole: {{type: Sprite, resolution: 1.25, svg: '<svg width="16" height="8">{0}</svg>'}}
left: {{base: whole, viewBox: [0, 0, 8, 8]}}
right: {{base: whole, viewBox: [8, 0, 8, 8]}}
scaled: {{type: Sprite, resolution: 1.25, svg: '<svg width="16" height="8" viewBox="0,0 16,8">{0}</svg>', viewBox: [8, 0, 8, 8]}}
beyond: {{base: whole, viewBox: [10, 0, 8, 8]}}
)",
                     shapes));
    EXPECT_THAT(Mistakes(),
                testing::ElementsAre("test.yaml:6: the viewBox must be the x, y, width and height of a part within "
                                     "the drawing's 16 by 8"));
    const Picture& whole = Get<Sprite>("whole").Pixels();
    // At resolution 1.25 the whole is 20 by 10 pixels and a part of 8 by 8 units is 10 by 10. The
    // right half begins at 8 * 1.25 = 10, hence the offset.
    for (const auto& [part, offset] : {std::pair("left", 0), std::pair("right", 10), std::pair("scaled", 10)}) {
        const Picture& painted = Get<Sprite>(part).Pixels();
        // The size is asserted first, since the loops below read ten by ten pixels from the part.
        ASSERT_EQ(painted.size, Vec2Int(10, 10)) << part;
        int unlike = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const Color32 a = painted.At(x, y), b = whole.At(x + offset, y);
                // A pixel counts as unlike when its worst channel, alpha included, is off by more
                // than 1, which leaves room for rounding.
                unlike +=
                    std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) > 1;
            }
        EXPECT_EQ(unlike, 0) << part;
    }
}

} // namespace
} // namespace Testing
