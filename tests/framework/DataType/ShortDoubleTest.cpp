/*
 * Pins how ShortDouble prints, rounds and compares, and how InspectableType turns a name into a
 * type and back. SetUnit picks a unit table that all values share, so the printing test sets it
 * anew for each case.
 */
#include "framework/DataType/ShortDouble.h"

#include "engine/Reflection/Describe.h"
#include "framework/Core/Identity.h"
#include "framework/DataType/InspectableType.h"
#include "tests/support/EngineTest.h"

namespace Velmora {
namespace {

class ShortDoubleTest : public Testing::EngineTest {};

TEST_F(ShortDoubleTest, PrintsWithTheUnitOfTheChosenTable) {
    // Each row holds the table, the value and its text. The unit is chosen before rounding: 999999
    // is 999.999k and prints as 1000k, not 1m.
    const std::tuple<int, double, const char*> cases[] = {
        {0, 0, "0"},
        {0, 0.04, "0"},
        {0, 1e-7, "0"},
        {0, 999, "999"},
        {0, 1000, "1k"},
        {0, 1550, "1.6k"},
        {0, -1500, "-1.5k"},
        {0, 999999, "1000k"},
        {0, 1234567, "1.2m"},
        {0, 2.5e9, "2.5b"},
        {0, 1.5e15, "1.5aa"},
        {0, 3e18, "3ab"},
        {0, 2e93, "2bb"},
        {0, 1.7e308, "170dz"},
        {0, INFINITY, "Infinity or NaN"},
        {1, 2e14, "200T"},
        {1, 1.5e15, "1.5e15"},
        {1, 1.5e16, "1.5e16"},
        {1, 0, "0"},
        {2, 2e15, "2q"},
        {7, 2e68, "200Ce"},
        {2, NAN, "Infinity or NaN"},
    };
    for (const auto& [table, value, text] : cases) {
        ShortDouble::SetUnit(table);
        EXPECT_EQ(ShortDouble(value).ToString(), text);
    }
    EXPECT_EQ(ShortDouble::FindUnit(2e69).name, "(VeryBIG)");
    EXPECT_EQ(Unit0().units.back().name, "eu");
    EXPECT_EQ(Unit1().units.size(), 304u);
    // A given unit overrides the fitting one: 1234567 / 1000 = 1234.567, rounded to two decimals.
    EXPECT_EQ(ShortDouble(1234567).ToString(Unit0().units[1]), "1234.57k");
    EXPECT_EQ(ShortDouble(1500).ToString("0.#", {','}), "1,5k");
    EXPECT_EQ(ShortDouble(1500.5).ToString(FormatProvider{','}), "1500,5");
}

TEST_F(ShortDoubleTest, RoundsAndComparesAtTheEdges) {
    const ShortDouble nan = NAN;
    // A half goes to the even neighbour: 2.5 gives 2, and 7 / 2 = 3.5 gives 4.
    EXPECT_EQ(ShortDouble(2.5).Round().Value(), 2);
    EXPECT_EQ((ShortDouble(7) / ShortDouble(2)).Round().Value(), 4);
    EXPECT_FALSE(ShortDouble(0.3).True());
    EXPECT_TRUE(ShortDouble(0.31).True());
    // NaN is dropped by Max but kept by Min and Clamp, and it sorts below minus infinity.
    EXPECT_EQ(ShortDouble::Max(nan, 1).Value(), 1);
    EXPECT_TRUE(ShortDouble::Min(nan, 1).Equals(nan));
    EXPECT_TRUE(ShortDouble::Clamp(nan, 0, 1).Equals(nan));
    EXPECT_EQ(nan.CompareTo(-INFINITY), -1);
    EXPECT_EQ(nan.CompareToObject({}), 1);
    // A boxed double can be compared, while an int throws, and EqualsObject refuses even a double
    // of the same value.
    EXPECT_EQ(ShortDouble(1).CompareToObject(2.0), -1);
    EXPECT_THROW(nan.CompareToObject(2), std::invalid_argument);
    EXPECT_FALSE(ShortDouble(2).EqualsObject(2.0));
}

struct TypePicks : Asset {
    InspectableType<BaseSO> picked, nothing;
};

ENGINE_TYPE(TypePicks, Asset) {
    FIELD(picked);
    FIELD(nothing);
}

class InspectableTypeTest : public Testing::EngineTest {};

TEST_F(InspectableTypeTest, IsReadByNameAndSurvivesItsStoredForm) {
    // The quoted 'null' arrives as text and must leave the type empty.
    Load("picks: {type: TypePicks, picked: Identity, nothing: 'null'}");
    auto& picks = Get<TypePicks>("picks");
    EXPECT_EQ(picks.picked.ToString(), "Identity");
    EXPECT_EQ(picks.nothing.ToString(), "");

    InspectableType<BaseSO> made = ClassName::Of<Identity>();
    made.OnAssetSaving();
    made.OnAssetLoaded();
    EXPECT_EQ(ClassName(made), ClassName::Of<Identity>());
}

} // namespace
} // namespace Velmora
