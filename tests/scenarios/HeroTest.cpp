/*
 * Runs the same basic behaviour for each of the three hero classes: walking, being hit, dying,
 * rolling and healing. The fixture spawns the hero before a test's body starts, so tests begin
 * with the hero standing at the origin and measure movement from there. Screenshots taken along
 * the way carry the class's name, which keeps the heroes' pictures apart.
 */
#include "engine/Animation/Animator.h"
#include "game/Actor/Player/HeroClasses.h"
#include "game/Actor/Player/PlayerStates.h"
#include "game/Actor/States/CommonStates.h"
#include "game/Actor/States/DeadStates.h"
#include "game/Helper/SkillHelper.h"
#include "tests/support/ArenaTest.h"
#include "tests/support/Screenshot.h"

namespace Quorvane2 {
namespace {

using testing::Contains;
using Testing::IsNear;

class EveryHeroTest : public Testing::ArenaTest, public testing::WithParamInterface<CharacterClass> {
protected:
    // Spawned while the fixture is built. The arena base is complete by then, and the test
    // framework has already set the parameter.
    Player& hero = SpawnHero(GetParam());

    std::string_view Clip() const { return hero.GetAnimator()->CurrentState(); }
    void Snap(const std::string& moment) { Testing::SaveScreenshot(Any(GetParam()).ToString() + "_" + moment); }
};

INSTANTIATE_TEST_SUITE_P(Heroes, EveryHeroTest,
                         testing::Values(CharacterClass::VezaRozudora, CharacterClass::Flayer,
                                         CharacterClass::Forester));

TEST_P(EveryHeroTest, WalksTurnsAndIsStoppedByWalls) {
    // Has to stop the test when the list is empty, because the next line takes its first element.
    ASSERT_THAT(SkillHelper::GetAttachedEquipments(hero, {}), testing::SizeIs(1));
    const Weapon& weapon = *SkillHelper::GetAttachedEquipments(hero, {}).front();
    EXPECT_TRUE(weapon.IsShown());
    Snap("standing");

    Steer({-0.3f, 0}); // a slight push is still a full run
    StepSeconds(1);
    EXPECT_TRUE(hero.IsMoving());
    // One second at full speed covers RunSpeed units to the left; a run scaled by the push of 0.3
    // would fall far short.
    EXPECT_THAT(hero.Position(), IsNear(Vec3(-hero.RunSpeed(), 0, 0), 0.35f));
    EXPECT_THAT(hero.GetTransform().Forward(), IsNear(Axis::Left, 0.01f));
    EXPECT_LT(Distance(weapon.GetTransform().Position(), hero.LockPosition()), 1);
    Snap("running");

    StepSeconds(4);
    // After four more seconds the hero should be at the wall. A further second of steering must
    // not move it, and it must have stopped short of -15.
    const Vec3 atWall = hero.Position();
    StepSeconds(1);
    EXPECT_THAT(hero.Position(), IsNear(atWall, 0.05f));
    EXPECT_GT(atWall.x, -15);

    Steer({});
    Step(3);
    EXPECT_TRUE(hero.IsIdle());
    EXPECT_FALSE(hero.IsMoving());
}

TEST_P(EveryHeroTest, IsPushedKnockedDownAndPoisoned) {
    auto& enemy = SpawnDummy({0, 0, 2});
    DamageConfig push = RawDamage(7);
    push.damageForceData = {.type = DamageForceType::KnockBack, .duration = 0.25f, .force = 10};
    Strike(enemy, hero, push);
    EXPECT_THAT(FloatingTexts(), Contains("7"));
    Step(6);
    EXPECT_TRUE(hero.IsIdle()) << "a push does not take the controls away";
    // The reaction plays on layer 1, over the base layer, which is how the hero can flinch and
    // still be idle.
    EXPECT_EQ(hero.GetAnimator()->CurrentState(1), "hit_react");
    Snap("hit");
    StepSeconds(0.5);
    EXPECT_LT(hero.Position().z, -0.7f);

    push.damageForceData.type = DamageForceType::Knockdown;
    push.statusDamageEffectDatas = {
        {.type = StatusEffectType::Poison, .chance = 1, .duration = 0.6f, .tickInterval = 0.2f, .damageValue = 2}};
    Strike(enemy, hero, push);
    // Steers sideways during the knockdown. The push acts along z, so any change in x would come
    // from the controls.
    Steer({1, 0});
    StepSeconds(0.7);
    EXPECT_TRUE(IsIn<KnockdownState>(hero));
    EXPECT_TRUE(Clip().starts_with("knock_down"));
    EXPECT_NEAR(hero.Position().x, 0, 0.01f);
    Snap("down");

    ASSERT_TRUE(StepUntil([&] { return IsIn<PlayerMoveState>(hero); }, 2));
    // Two strikes of 7 and four poison ticks of 2 make 22; a duration of 0.6 at an interval of 0.2
    // counts as four ticks, not three.
    EXPECT_EQ(hero.MaxHp() - hero.Hp(), 7 + 7 + 4 * 2);
}

TEST_P(EveryHeroTest, DiesAndIsRevived) {
    auto& enemy = SpawnDummy({0, 0, 2});
    // The second round shows that a revived hero can die and be revived again in the same way.
    for (int life = 0; life < 2; ++life) {
        Strike(enemy, hero, RawDamage(9999));
        // Steering, healing and rolling are all tried on the dead hero and must neither raise nor
        // move it.
        Steer({1, 0});
        Tap("heal");
        Tap("roll");
        StepSeconds(1.5);
        EXPECT_FALSE(hero.Alive());
        EXPECT_EQ(Clip(), "die");
        EXPECT_THAT(hero.Position(), IsNear(Vec3(), 0.05f));
        EXPECT_EQ(enemy.GetNearestEnemy(10), nullptr);
        Snap("dead");

        Steer({});
        hero.Revive();
        EXPECT_EQ(hero.Hp(), hero.MaxHp());
        Step(15);
        Snap("revived");
        ASSERT_TRUE(StepUntil([&] { return hero.IsIdle(); }, 2));
        EXPECT_EQ(enemy.GetNearestEnemy(10), nullptr) << "enemies leave it alone at first";
        StepSeconds(4.5);
        // The hero can be found as a target again only after this further wait, and not as soon as
        // it is idle.
        EXPECT_EQ(enemy.GetNearestEnemy(10), &hero);
    }
}

TEST_P(EveryHeroTest, RollsAndHealsOnTheirCooldowns) {
    Steer({1, 0});
    Step();
    Press("roll");
    Step(12);
    Snap("rolling");
    Release("roll");
    Steer({});
    ASSERT_TRUE(StepUntil([&] { return hero.IsIdle(); }, 1));
    EXPECT_THAT(hero.Position(), IsNear(Vec3(4.6f, 0, 0), 0.3f));
    // This roll comes while the first is still cooling down and must leave the hero idle.
    Tap("roll");
    EXPECT_TRUE(hero.IsIdle());
    StepSeconds(hero.SkillRoll()->Cooldown());
    EXPECT_TRUE(hero.SkillRollAvailable());

    // Starting from 1 keeps the heal below the maximum, so its full size shows. With a maximum of
    // 100 the result is 51; had the second tap counted too, it would be higher.
    hero.ForceSetHP(1);
    Tap("heal");
    Tap("heal");
    EXPECT_EQ(hero.Hp(), 1 + hero.MaxHp() / 2);
    Step(15);
    Snap("healing");
}

} // namespace
} // namespace Quorvane2
