/*
 * Fights out single attacks against training dummies and checks when they land, whom they hit and
 * for how much. Dummies record the hits they take and the ones they deal, so they serve as targets
 * and, once they learn a skill, as attackers. Input goes through the same buttons a player uses,
 * and time is stepped by hand, which makes hit windows and charge times measurable. Many tests end
 * with Leftovers, which has to come back empty once an attack is over.
 */
#include "engine/Animation/Animator.h"
#include "game/Skills/Indicator/MaterialIndicators.h"
#include "game/Skills/Indicator/SkillIndicator.h"
#include "game/Skills/RangedChargeSkills.h"
#include "tests/support/CombatTest.h"

namespace {

using namespace Quorvane2;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

class FightTest : public Testing::CombatTest {
protected:
    /// No hit of the hero's is critical.
    Player& SpawnSteadyHero(CharacterClass heroClass = CharacterClass::VezaRozudora) {
        Player& hero = SpawnHero(heroClass);
        // The tests compare exact damage such as 17, 17, 26, which a random critical hit would
        // upset.
        AddStat("CriticalChanceBonus", -10);
        return hero;
    }

    /// Taps until the dummy has taken that many hits.
    bool Mash(const std::string& button, const Testing::TrainingDummy& dummy, std::size_t hits) {
        // Gives up after 200 taps. The count must match exactly: if one tap took it from 2 to 4
        // when 3 were wanted, the loop would stop and the result would be false.
        for (int taps = 0; taps < 200 && dummy.hits.size() < hits; ++taps) Tap(button);
        return dummy.hits.size() == hits;
    }
};

// The parameter is the number of frames in a second, so the same swing is tried at coarse and fine
// steps.
class SwingTest : public FightTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(FramesASecond, SwingTest, testing::Values(30, 60, 144));

TEST_P(SwingTest, HitsOnceAndOnlyOnItsFrames) {
    Player& hero = SpawnSteadyHero();
    auto& ahead = SpawnDummy({0, 0, 1.6f});
    auto& behind = SpawnDummy({0, 0, -3});
    Step();

    float hitFrame = -1;
    Press("attack");
    for (int frame = 0; frame < GetParam(); ++frame) {
        // The loop adds up to one second at every rate: 30 steps of 1/30 or 144 steps of 1/144.
        Step(1, 1.0 / GetParam());
        Release("attack");
        // Noted once, after the step in which the first hit shows. A normalized time of 0.3 gives
        // 6, inside the accepted 5 to 7.1; without a hit the value stays -1 and fails.
        if (hitFrame < 0 && !ahead.hits.empty()) hitFrame = hero.GetAnimator()->NormalizedTime() * 20;
    }
    EXPECT_THAT(hitFrame, AllOf(Ge(5), Le(7.1f)));
    EXPECT_THAT(Damages(ahead), ElementsAre(17));
    EXPECT_THAT(behind.hits, IsEmpty());
    EXPECT_GT(ahead.Position().z, 1.9f) << "it is pushed away";
    EXPECT_THAT(Leftovers(), IsEmpty());
}

TEST_F(FightTest, AFighterWhoArrivesAfterTheWindowIsNotHit) {
    SpawnSteadyHero();
    Tap("attack");
    StepSeconds(0.36);
    // At 1.3 the dummy is nearer than the 1.6 at which a swing lands in the test above, so its
    // late arrival, not its distance, is what spares it.
    auto& late = SpawnDummy(Hero().Position() + Vec3(0, 0, 1.3f));
    StepSeconds(0.5);
    EXPECT_THAT(late.hits, IsEmpty());
}

TEST_F(FightTest, EveryWeaponLandsItsComboOnAFoeThatItHasToCloseOn) {
    const struct {
        CharacterClass heroClass;
        std::string item;
        std::vector<int> damages;
    } cases[] = {{CharacterClass::VezaRozudora, "", {17, 17, 26}},
                 {CharacterClass::Flayer, "", {24, 24, 36}},
                 {CharacterClass::Flayer, "items/weapons/viper_fang", {14, 14, 21}},
                 {CharacterClass::Forester, "", {16, 16, 16}}};
    for (const auto& [heroClass, item, damages] : cases) {
        SCOPED_TRACE(damages[0]);
        // Each case starts afresh, so that no hero, item or dummy of the last one affects its
        // damage.
        Restart();
        SpawnSteadyHero(heroClass);
        if (!item.empty()) Equip(item);
        // About 3.1 away on the diagonal, nearly twice the 1.6 used for a swing on the spot.
        auto& dummy = SpawnDummy({-2.2f, 0, 2.2f});
        Step();
        ASSERT_TRUE(Mash("attack", dummy, 3));
        EXPECT_EQ(Damages(dummy), damages);
        EXPECT_THAT(Leftovers(6), IsEmpty());
    }
}

TEST_F(FightTest, ARollCutsASwingShortMovesTheHeroAndSpendsItsCharge) {
    Player& hero = SpawnSteadyHero();
    auto& dummy = SpawnDummy({0, 0, 1.6f});
    Tap("attack");
    // The direction is set before the roll is tapped, and the swing is still under way at that
    // moment; the dummy in reach must stay unhurt.
    Steer({-1, 0});
    Tap("roll");
    Steer({});
    StepSeconds(0.7);
    EXPECT_THAT(dummy.hits, IsEmpty());
    EXPECT_NEAR(Length(hero.Position()), 4.5f, 0.6f);
    EXPECT_FALSE(hero.SkillRoll()->Available());
    EXPECT_THAT(Leftovers(), IsEmpty());
    // By the time Leftovers has returned the charge is back, so this check and the one before that
    // call cannot change places.
    EXPECT_TRUE(hero.SkillRoll()->Available());
}

TEST_F(FightTest, AnArrowFindsItsMarkSparesItsShooterAndStopsAtAWall) {
    Player& hero = SpawnSteadyHero();
    EquipBow("items/weapons/hunting_bow");
    auto& first = SpawnDummy({-3, 0, 3});
    // Stands on the same line as the first dummy, twice as far out, so an arrow that went through
    // the first would reach it.
    auto& second = SpawnDummy({-6, 0, 6});
    Step();
    Tap("attack_range");
    EXPECT_THAT(Leftovers(), IsEmpty());
    EXPECT_THAT(Damages(first), ElementsAre(16));
    EXPECT_THAT(second.hits, IsEmpty());
    EXPECT_EQ(hero.Hp(), hero.MaxHp());

    AddStat("PenetrateRate", 2);
    Tap("attack_range");
    StepSeconds(1);
    EXPECT_THAT(first.hits, SizeIs(2));
    EXPECT_THAT(second.hits, SizeIs(1));

    // The wall stands halfway to the first dummy, whose count must therefore stay at 2 although
    // arrows now pierce.
    AddWall({-1.5f, 0, 1.5f}, {3, 0.2f});
    Tap("attack_range");
    EXPECT_THAT(Leftovers(), IsEmpty());
    EXPECT_THAT(first.hits, SizeIs(2));
}

TEST_F(FightTest, ALongbowHitsHarderTheLongerItIsHeld) {
    SpawnSteadyHero();
    EquipBow("items/weapons/heron_longbow");
    AddStat("LimitChargeWeapon", 1);
    auto& dummy = SpawnDummy({-3, 0, 0});
    auto& behind = SpawnDummy({-10, 0, 0});
    // The three holds give 22, 44 and 88, each twice the one before.
    for (const double held : {0.05, 1.15, 3.0}) {
        Press("attack_range");
        StepSeconds(held);
        EXPECT_THAT(Missiles(), IsEmpty());
        Release("attack_range");
        StepSeconds(1.5);
    }
    EXPECT_THAT(Damages(dummy), ElementsAre(22, 44, 88));
    EXPECT_THAT(behind.hits, SizeIs(2)) << "only a full draw pierces";

    Press("attack_range");
    StepSeconds(0.5);
    // The roll comes while the button is still down, so the arrow is let go by the roll and not by
    // a release.
    Tap("roll");
    EXPECT_THAT(Missiles(), SizeIs(1)) << "a roll lets the arrow go";
    EXPECT_THAT(Leftovers(), IsEmpty());
}

TEST_F(FightTest, EveryEnemyAttackWarnsFirstAndThenLands) {
    const struct {
        std::string base;
        float distance;
    } cases[] = {{"melee", 1.8f}, {"thrust", 2.6f}, {"smash", 2.4f}, {"ranged", 6}, {"lob", 6}};
    for (const auto& [base, distance] : cases) {
        SCOPED_TRACE(base);
        Load("attack: {base: skills/base/enemy_" + base + "}");
        Player& hero = SpawnHero();
        auto& enemy = SpawnDummy({0, 0, distance});
        enemy.SetAimedEnemy(&hero);
        enemy.UseSkill(Learn(enemy, "attack"));

        // Either kind of indicator counts as the warning, since the loop runs through different
        // attacks.
        ASSERT_TRUE(
            StepUntil([] { return FindObjectOfType<AttackIndicator>() || FindObjectOfType<SkillIndicator>(); }));
        const float warned = Time::Now();
        ASSERT_TRUE(StepUntil([&] { return hero.Hp() < hero.MaxHp(); }, 4));
        // The clock starts when the warning appears, so this is the time the player has to react:
        // more than 0.6 s.
        EXPECT_GT(Time::Now() - warned, 0.6f);
        StepSeconds(1);
        enemy.StopCurrentSkill();
        EXPECT_THAT(enemy.dealt, SizeIs(1));
        EXPECT_THAT(Leftovers(), IsEmpty());
    }
}

TEST_F(FightTest, AnAttackerThatDiesOfItsOwnBlowLeavesNothingBehind) {
    Load("attack: {base: skills/base/enemy_melee}");
    Player& hero = SpawnHero();
    AddStat("DamageReflection", 10);
    // With 1 health, the damage reflected by its own blow is enough to kill it while its skill is
    // still running.
    auto& enemy = SpawnDummy({0, 0, 1.5f}, {.maxHp = 1});
    enemy.UseSkill(Learn(enemy, "attack"));
    ASSERT_TRUE(StepUntil([&] { return !enemy.Alive(); }, 2));
    EXPECT_LT(hero.Hp(), hero.MaxHp());
    EXPECT_THAT(Leftovers(), IsEmpty());
}

TEST_F(FightTest, AnAutomaticChargeReleasesOnTimeUnlessItIsStopped) {
    Load(R"(
charge:
  base: skills/base/ranged
  type: RangedAutoChargeSkill
  animation: bow_charge
  releaseAnim: bow_release
  holdDuration: 1
  missileData: {base: skills/missiles/orb}
)");
    Player& hero = SpawnHero();
    auto& charge = Learn(hero, "charge");
    hero.UseSkill(charge);
    const float began = Time::Now();
    ASSERT_TRUE(StepUntil([&] { return !Missiles().empty(); }));
    // Accepts 1.04 to 1.20 s, so the missile has to come shortly after the hold of 1 s has run
    // out.
    EXPECT_NEAR(Time::Now() - began, 1.12f, 0.08f);

    StepSeconds(2);
    hero.UseSkill(charge);
    StepSeconds(0.5);
    // Stopped halfway through the hold. The wait below is expected to run its full length without
    // the release animation starting.
    hero.StopCurrentSkill();
    EXPECT_FALSE(StepUntil([&] { return hero.GetAnimator()->CurrentState() == "bow_release"; }, 2));
}

} // namespace
