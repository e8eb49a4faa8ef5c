/*
 * Pins down the text that format patterns produce and the way translations are chosen, remembered
 * and checked. The localization tests load term tables from YAML under a terms path, and a table
 * that names no language counts as English.
 */
#include "engine/Math/Curve.h"
#include "engine/Text/Format.h"
#include "engine/Text/Localization.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;

TEST(FormatTest, FillsPatternsAsDesignersWriteThem) {
    // The rows fix the edge cases. In float, 0.15f * 100 is slightly above 15 and must still read
    // "15". Halves round away from zero, so 0.5 gives "1" and 12.5% gives "13%". A negative value
    // that rounds to zero loses its sign, and placeholders that cannot be filled stay as written.
    const std::vector<std::tuple<std::string, Any, std::string>> cases{
        {"{0}", 0.1f, "0.1"},
        {"{0}", 3.0f, "3"},
        {"{0}", 0.15f * 100, "15"},
        {"{0}", -0.00025, "-0.00025"},
        {"{0}", Ease::OutQuad, "OutQuad"},
        {"{0}", Infinity, "Infinity"},
        {"{0:0.##}", 2.005f, "2.01"},
        {"{0:0.##}", 1.5f, "1.5"},
        {"{0:0.#}", 9.96, "10"},
        {"{0:0.00}", -0.001f, "0.00"},
        {"{0:0}", 0.5f, "1"},
        {"{0:00}", 7, "07"},
        {"+{0:0%}", 0.125f, "+13%"},
        {"{0:0.#%}", 0.0f, "0%"},
        {"{0:#,0} gold", 1234567, "1,234,567 gold"},
        {"{0:F1}s", 2, "2.0s"},
        {"{0:D2}", 5, "05"},
        {"[{0,3}|{0,-3}]", "a", "[  a|a  ]"},
        {"{{{0}}}", 1, "{1}"},
        {"{ {1} {x} {0", 1, "{ {1} {x} {0"},
    };
    for (const auto& [pattern, value, text] : cases) EXPECT_EQ(Format(pattern, value), text) << pattern;
}

class LocalizationTest : public Testing::EngineTest {};

TEST_F(LocalizationTest, TheChosenLanguageFallsBackAndIsRemembered) {
    Load(R"(
one: {type: TermTable, terms: {T_HELLO: Hello, T_BYE: Goodbye}}
two: {type: TermTable, language: Pirate, terms: {T_HELLO: Ahoy}}
)",
         "terms/test.yaml");
    int refreshes = 0;
    Localization::OnRefresh().Add(nullptr, [&] { ++refreshes; });
    EXPECT_EQ(Localization::Translate("T_HELLO"), "Hello");
    Localization::SetCurrentLanguage("Pirate");
    // No table has this language, so the choice stays Pirate and no second refresh is sent.
    Localization::SetCurrentLanguage("Unheard of");
    EXPECT_EQ(refreshes, 1);
    // The choice has to come back from storage; Pirate lacks T_BYE, which therefore falls back to
    // English, and a term that no table has gives an empty text.
    Restart();
    EXPECT_EQ(Localization::Translate("T_HELLO"), "Ahoy");
    EXPECT_EQ(Localization::Translate("T_BYE"), "Goodbye");
    EXPECT_EQ(Localization::Translate("T_MISSING"), "");
}

TEST_F(LocalizationTest, TheCheckNamesEveryTermThatALanguageLacks) {
    Load(R"(
one: {type: TermTable, terms: {T_HELLO: Hello, T_BYE: Goodbye}}
two: {type: TermTable, language: French, terms: {T_HELLO: Ahoy, T_ARR: Arr}}
three: {type: TermTable, language: French, terms: {T_SHIP: Ship}}
)",
         "terms/test.yaml");
    // The tables of one language count together: French is spared T_ARR and T_SHIP though they
    // stand in different tables. The line given is that of a table that has the term, and counting
    // starts at 2 because the text opens with a line break.
    EXPECT_THAT(Mistakes(),
                testing::UnorderedElementsAre("terms/test.yaml:2: the term 'T_BYE' is missing from French",
                                              "terms/test.yaml:3: the term 'T_ARR' is missing from English",
                                              "terms/test.yaml:4: the term 'T_SHIP' is missing from English"));
}

} // namespace
