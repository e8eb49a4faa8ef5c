/*
 * Goes through the shipped hero and enemy controllers and checks that each listed attack opens the
 * way to the next skill, ends, and leads back to locomotion.
 */
#include "engine/Animation/AnimatorController.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class ShippedMovesTest : public Testing::EngineTest {};

// A fighter whose attack never ends, or never hands back to locomotion, stands frozen for good.
TEST_F(ShippedMovesTest, EveryAttackAllowsTheNextThenEndsThenReturnsToLocomotion) {
    const std::map<std::string, std::vector<std::string>> attacks{
        {"hero",
         {"sword_1", "sword_2", "sword_3", "axe_1", "axe_2", "axe_3", "dagger_1", "dagger_2", "dagger_3", "spin",
          "roll", "heal", "bow_shot", "bow_release", "staff_cast", "staff_release"}},
        {"enemy", {"slash", "backslash", "thrust", "smash", "leap", "shoot", "throw", "cast"}},
    };
    for (const auto& [controller, states] : attacks) {
        for (const std::string& name : states) {
            const auto* found = Get<AnimatorController>("clips/controllers/" + controller).FindState(name);
            // Stops here on an unknown name, as the next line reads through the pointer.
            ASSERT_TRUE(found) << name;
            const AnimatorState& state = found->second;
            const AnimationEvent* chain = state.clip->FindEvent("OnCanMoveNextSkill");
            const AnimationEvent* end = state.clip->FindEvent("OnEndAttack");
            // Both events have to exist before their times are compared, and the chance to chain
            // must come strictly before the end.
            EXPECT_TRUE(chain && end && chain->time < end->time) << name;
            EXPECT_EQ(state.next, "locomotion") << name;
        }
    }
}

} // namespace
} // namespace Engine
