#include "tests/support/GameTest.h"

namespace {

class ValueRangesTest : public Testing::GameTest {};

// A value that no game can use is named where the designer wrote it, with its range, whether the entry gives it or a
// base takes it as a parameter. Written rightly, the same entry passes.
TEST_F(ValueRangesTest, AValueOutsideItsRangeIsNamedAtTheDesignersLine) {
    const auto combo = [](const std::string& cooldown) {
        return "{base: enemies/kit/detail, aiTemplate: enemies/raider,\n  skillCombos: {skillName: w, cooldown: " +
               cooldown + ", skills: enemies/moves/slash}}";
    };
    const auto warning = [](const std::string& seconds) {
        return "{base: skills/base/enemy_melee, animation: slash, meleeHitsData: {attackIndicatorData:\n"
               "  {attackIndicatorTemplate: {base: skills/indicators/smash, with: {seconds: " +
               seconds + "}}}}}";
    };
    const auto drop = [](const std::string& chance) {
        return "{base: loot/chests/chest_loot,\n  allDrops: [{type: ArrowBundle, value: 1, chance: " + chance + "}]}";
    };
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {combo("-8"), combo("0"), "test.yaml:2: cooldown must be 0 or more, not -8"},
        {warning("-0.5"), warning("0.5"), "test.yaml:2: duration must be 0 or more, not -0.5"},
        {drop("1.5"), drop("1"), "test.yaml:2: chance must be from 0 to 1, not 1.5"},
    };
    for (const auto& [wrong, right, mistake] : cases) {
        Load("entry: " + wrong);
        EXPECT_THAT(Mistakes(), testing::ElementsAre(mistake)) << wrong;
        Load("entry: " + right);
        EXPECT_THAT(Mistakes(), testing::IsEmpty()) << right;
    }
}

} // namespace
