/*
 * Checks text from the parser up to the label: markup turned into symbols, the distance field of a
 * glyph bitmap, line breaking and kerning, and then labels that shrink, translate themselves and
 * find links. The parser and distance tests need no engine; those on LabelTest run in the canvas
 * fixture, because they use a style or a scene object.
 */
#include "engine/Canvas/Text/DistanceField.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Text/Localization.h"
#include "tests/engine/Canvas/CanvasTest.h"

namespace Testing {
namespace {

using namespace Engine;

class LabelTest : public CanvasTest {};

std::u32string LettersOf(const Markup& markup) {
    std::u32string letters;
    // A sprite has no letter to compare, so it is shown as '@' here.
    for (const Markup::Symbol& symbol : markup.symbols) letters += symbol.sprite >= 0 ? U'@' : symbol.letter;
    return letters;
}

TEST(MarkupTest, TagsVanishAndAllElseIsText) {
    // Closing tags vanish even when nothing was opened, while unknown names, an invalid colour and
    // a sprite of -1 stay as text. A stray byte and a sequence cut short each give one replacement
    // character.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"5<sprite=0> <color=#FF000080>é€</color>", U"5@ é€"},
        {"a < b > c <b> <color=red> <sprite=-1> <", U"a < b > c <b> <color=red> <sprite=-1> <"},
        {"</color></size></link><>", U"<>"},
        {"a\r\nb", U"a\nb"},
        {"\x80x\xE2\x82", U"\uFFFDx\uFFFD"},
    };
    for (const auto& [text, letters] : cases) EXPECT_TRUE(LettersOf(Markup::Parse(text)) == letters) << text;
}

TEST(MarkupTest, ColoursNest) {
    const Markup markup = Markup::Parse("<color=#ff0000>a<color=#000000>b</color><size=50%>c</color>d");
    EXPECT_EQ(markup.symbols[1].color, Color::Black());
    // Closing the inner colour brings back the red around it. The size tag was opened inside the
    // red but is not closed with it, so d has no colour and is still at half scale.
    EXPECT_EQ(markup.symbols[2].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(markup.symbols[3].color, std::nullopt);
    EXPECT_EQ(markup.symbols[3].scale, 0.5f);
}

TEST(DistanceFieldTest, MeasuresStraightToTheNearestCoveredPixel) {
    std::vector<std::uint8_t> coverage(std::size_t{9} * 9);
    coverage[1 * 9 + 1] = 255;
    const std::vector<float> distances = SignedDistances(coverage, 9);
    EXPECT_GT(distances[1 * 9 + 1], 0);
    // The covered pixel is at column 1, row 1. Column 4, row 5 is 3 across and 4 down from it,
    // hence 5 away; outside the shape the sign is negative.
    EXPECT_FLOAT_EQ(distances[5 * 9 + 4], -5);
    EXPECT_FLOAT_EQ(distances[1 * 9 + 8], -7);
}

TEST_F(LabelTest, WrapsAtSpacesAndSplitsOnlyWordsThatCannotFit) {
    TextStyle& style = Get<TextStyle>("ui/styles/body");
    const auto lines = [&](std::string_view text, float width) {
        // Turns a measured height back into a number of lines at size 20.
        return RoundToInt(TextBlock(text, style).Measure(20, width).y / 20 / style.lineHeight);
    };
    const float twoWords = TextBlock("bog raider", style).Measure(20).x;
    EXPECT_EQ(lines("bog raider   ", twoWords), 1);
    EXPECT_EQ(lines("bog raider", twoWords - 1), 2);
    EXPECT_EQ(lines("bog raider bog raider bog", twoWords), 3);
    EXPECT_EQ(lines("a\n\nb", twoWords), 3);
    // No letter fits a width of 1, yet each line still takes one, so three letters make three
    // lines.
    EXPECT_EQ(lines("bog", 1), 3);
    EXPECT_LT(TextBlock("AV", style).Measure(20).x,
              TextBlock("A", style).Measure(20).x + TextBlock("V", style).Measure(20).x)
        << "pairs are kerned";
}

TEST_F(LabelTest, ShrinksToFitButNoFurtherThanAllowed) {
    Show("Name: {RectTransform: {size: [100, 30]}, Label: {text: Bow, size: 30, minScale: 0.5}}");
    Label& label = The<Label>("Name");
    EXPECT_EQ(label.FittedSize(), 30);
    label.SetText("Longbow");
    EXPECT_THAT(label.FittedSize(), testing::AllOf(testing::Lt(25), testing::Gt(20)));
    label.SetText("Longbow of the thousand weeping willows");
    // The floor is minScale times the size: 0.5 * 30 = 15, however long the text is.
    EXPECT_EQ(label.FittedSize(), 15);
}

TEST_F(LabelTest, FollowsTheLanguageAndFillsItsSlots) {
    Load(R"(
english: {type: TermTable, language: English, terms: {LABEL_TEST: "{0} beats {1} {2}"}}
french: {type: TermTable, language: French, terms: {LABEL_TEST: "{1} perd contre {0}"}}
label: {RectTransform: {}, Label: LABEL_TEST}
)",
         "terms/label_test.yaml");
    Label& label = Spawn<Label>("terms/label_test/label");
    label.SetParameter("0", "{1}");
    label.SetParameter("1", "Bob");
    // A parameter's value is not searched for slots again, so "{1}" stays as it is, and so does
    // the slot {2}, which has no value.
    EXPECT_EQ(label.Text(), "{1} beats Bob {2}");

    label.GetSceneObject().SetActive(false);
    // The label is inactive during this change and must catch up when it is activated; the next
    // change reaches it while active.
    Localization::SetCurrentLanguage("French");
    label.GetSceneObject().SetActive(true);
    EXPECT_EQ(label.Text(), "Bob perd contre {1}");
    Localization::SetCurrentLanguage("English");
    EXPECT_EQ(label.Text(), "{1} beats Bob {2}");

    label.SetTerm("Unknown {1}");
    EXPECT_EQ(label.Text(), "Unknown Bob");
    label.SetText("LABEL_TEST");
    Localization::Refresh();
    // Text set directly is not a term, even if it spells the name of one, so a refresh must not
    // translate it.
    EXPECT_EQ(label.Text(), "LABEL_TEST");
}

TEST_F(LabelTest, FindsTheLinkUnderAPoint) {
    Show(
        R"(Terms: {RectTransform: {size: [400, 100]}, Label: {text: "<link=\"a\">first</link>\nplain\n<link>second</link>"}})");
    const Label& label = The<Label>("Terms");
    EXPECT_EQ(label.LinkAt({640, 388}), 0);
    EXPECT_EQ(label.LinkAt({640, 360}), -1);
    EXPECT_EQ(label.LinkAt({640, 332}), 1);
    // This point is on the line of the first link but left of its letters, which shows that a link
    // covers its text and not the whole line.
    EXPECT_EQ(label.LinkAt({500, 388}), -1);
    EXPECT_EQ(label.Links()[0].id, "a");
    EXPECT_EQ(label.Links()[1].text, "second");
}

} // namespace
} // namespace Testing
