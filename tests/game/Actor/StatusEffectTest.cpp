/*
 * Puts status effects on a dummy and checks how they are rolled, stacked, timed and ended. Most
 * tests go through Afflict, which makes the effect certain and tags it with a source id; that id
 * decides whether a damage-over-time effect joins a running one or starts beside it. The tests
 * then step time and read the outcome from health, animation or the list of running effects.
 * Expected values follow from the tick pace of each kind, so the waits are chosen to fall between
 * ticks or just around an expiry.
 */
#include "engine/Animation/Animator.h"
#include "game/Actor/States/CommonStates.h"
#include "tests/support/ArenaTest.h"

namespace Quorvane2 {
namespace {

using Testing::TrainingDummy;

class StatusEffectTest : public Testing::ArenaTest {
protected:
    using enum StatusEffectType;

    // Six units away, so that it can be credited as the source without being caught by a burn that
    // spreads.
    TrainingDummy& source = SpawnDummy({-6, 0, 0});
    TrainingDummy& carrier = SpawnDummy({0, 0, 0});

    void Afflict(StatusEffectData effect, int sourceId = 1, Actor* victim = nullptr) {
        // A chance above 1 is certain to land. The effect is a copy, so callers can reuse and
        // alter their own.
        effect.chance = 2;
        (victim ? victim : &carrier)
            ->TakeStatusEffect({.damageSource = source, .sourceAttackId = sourceId, .statusEffectDatas = {effect}});
    }
};

TEST_F(StatusEffectTest, OneRollServesAllTheEffectsOfAHit) {
    const CombinedDamageData hit{.staggerChance = 0.3f,
                                 .staggerDuration = 1,
                                 .statusEffectDatas = {{.type = Burn, .chance = 0.6f, .tickInterval = 1}}};
    for (const auto& [roll, staggers, burns] :
         {std::tuple(0.7f, false, false), {0.45f, false, true}, {0.1f, true, true}}) {
        carrier.ClearNegativeStatusEffects();
        // A single roll is scripted per hit and compared with both chances: 0.45 is under the
        // burn's 0.6 but over the stagger's 0.3, so only the burn lands.
        SystemRandom().Script({roll});
        carrier.TakeStatusEffect(hit);
        EXPECT_EQ(carrier.IsStaggering(), staggers);
        EXPECT_EQ(carrier.IsBurning(), burns);
    }
    // The carrier still burns from the last pass, but damage over time is not among the effects
    // that these two look up.
    EXPECT_FALSE(carrier.IsUnderStatusEffect(Burn));
    EXPECT_THROW(carrier.GetStatusEffectCount(Burn), std::out_of_range);
}

TEST_F(StatusEffectTest, DamageOverTimeTicksAtItsOwnPaceAndGrowsWithStacks) {
    struct Case {
        StatusEffectType type;
        float value;
        int stacks;
        float lost, seconds;
    };
    // Each has 4 ticks. The bleeds take 1% and 1.98% of what is left.
    for (const Case& each : {Case{Poison, 10, 1, 40, 0.9f}, Case{Poison, 10, 20, 80, 0.9f},
                             Case{Poison, 0.4f, 1, 4, 0.9f}, Case{Burn, 10, 1, 40, 1.5f}, Case{Burn, 10, 20, 96, 1.5f},
                             Case{Bleed, 0.01f, 1, 40, 3}, Case{Bleed, 0.01f, 20, 77, 3}}) {
        carrier.SetHp(1000);
        const float start = Time::Now();
        Afflict({.type = each.type,
                 .duration = 3,
                 .tickInterval = 1,
                 .damageValue = each.value,
                 .stackIncrease = each.stacks});
        ASSERT_TRUE(StepUntil([&] { return !carrier.IsPoisoning() && !carrier.IsBurning() && !carrier.IsBleeding(); }));
        EXPECT_EQ(carrier.HpLost(), each.lost);
        EXPECT_NEAR(Time::Now() - start, each.seconds, 0.08f);
    }
}

TEST_F(StatusEffectTest, OneSourceStacksAndOthersRunBeside) {
    StatusEffectData poison{.type = Poison, .duration = 4, .tickInterval = 1, .stackIncrease = 19};
    poison.dotEffectData.poisonDeBuffDamage = 0.2f;
    Afflict(poison);
    // Ticks have fallen at 0, 0.3 and 0.6 seconds by now. The next application from the same
    // source fills the remaining ticks up again and raises the stacks from 19 to 20, not 22.
    StepSeconds(0.7);
    poison.stackIncrease = 3;
    poison.dotEffectData.poisonDeBuffDamage = 0.1f;
    Afflict(poison);
    // A different source id, so this runs as a second poison.
    Afflict(poison, 2);
    ASSERT_EQ(carrier.Poison().size(), 2);
    EXPECT_EQ(carrier.Poison()[0]->Stack(), 20);
    EXPECT_EQ(carrier.Poison()[0]->RemainTick(), 4);

    Strike(source, carrier, {.extendDamageDotDuration = 0.6f});
    EXPECT_EQ(carrier.Poison()[0]->RemainTick(), 6);
    Step();
    // The first source's refresh carried the weaker 0.1, which must not lower the 0.2 it had set
    // before.
    EXPECT_EQ(carrier.PoisonDeBuffDamage(), 0.2f) << "the strongest counts";
}

TEST_F(StatusEffectTest, ABleedFeedsItsSource) {
    source.SetHp(10);
    carrier.SetHp(300);
    Afflict({.type = Bleed,
             .tickInterval = 1,
             .damageValue = 0.01f,
             .stackIncrease = 1,
             .dotEffectData = {.bleedHealForSource = 0.5f}});
    Step();
    // One tick of 1% takes 3 from 300, and half of that flows back to the source.
    EXPECT_EQ(carrier.Hp(), 297);
    EXPECT_FLOAT_EQ(source.Hp(), 11.5f);
}

TEST_F(StatusEffectTest, TheStrongestSlowSlowsTheWalkButNotAReaction) {
    Afflict({.type = Slow, .tickInterval = 1, .damageValue = 0.5f});
    Afflict({.type = Slow, .tickInterval = 2, .damageValue = 0.25f}, 2);
    StepSeconds(0.5);
    EXPECT_EQ(carrier.GetAnimator()->Speed(), 0.5f);
    // The progress follows the slow with the most time left, 1.5 of its 2 seconds, although the
    // other one sets the speed.
    EXPECT_NEAR(carrier.GetStatusEffectProgress(Slow), 0.75f, 0.02f);
    carrier.PlayAnimation("slash");
    EXPECT_EQ(carrier.GetAnimator()->Speed(), 1);
    // At 1.5 seconds the stronger slow has run out and the weaker remains, giving 1 - 0.25.
    StepSeconds(1);
    EXPECT_EQ(carrier.SlowFactor(), 0.75f);
    StepSeconds(0.6);
    EXPECT_EQ(carrier.SlowFactor(), 1);
}

TEST_F(StatusEffectTest, ASlowThatLandsTwiceAtOnceLastsAsLongAsOne) {
    // Neither strength nor time may add up: the factor stays 0.5 and not 0.25, and the slow is
    // gone after 1.1 seconds.
    for (int landings = 0; landings < 2; ++landings) Afflict({.type = Slow, .tickInterval = 1, .damageValue = 0.5f});
    StepSeconds(0.9);
    EXPECT_EQ(carrier.SlowFactor(), 0.5f);
    StepSeconds(0.2);
    EXPECT_FALSE(carrier.IsSlowing());
}

TEST_F(StatusEffectTest, TheStunMarkKeepsAboveTheHeadWhetherOrNotItShows) {
    const Transform& mark = *carrier.GetTransform().Find("Fx/Stun");
    Step();
    EXPECT_THAT(mark.Position(), Testing::IsNear(carrier.HeadPosition() + Axis::Up * 0.5f));
}

TEST_F(StatusEffectTest, TheLongerStaggerStaysAndEndsInARise) {
    Afflict({.type = Stagger, .tickInterval = 1.5f});
    StepSeconds(0.3);
    // Would end at 0.8 seconds, before the running stagger at 1.5, so it is dropped; the check at
    // 1.3 shows the longer one still in force.
    Afflict({.type = Stagger, .tickInterval = 0.5f});
    StepSeconds(1);
    EXPECT_TRUE(carrier.IsStaggering() && IsIn<StaggerState>(carrier));
    // Given at 1.3 seconds it lasts until 1.8, longer than the running one, so it takes over. The
    // carrier is therefore still staggered at 1.7 and rising at 2.0.
    Afflict({.type = Stagger, .tickInterval = 0.5f});
    StepSeconds(0.4);
    EXPECT_TRUE(carrier.IsStaggering());
    StepSeconds(0.3);
    EXPECT_EQ(carrier.GetAnimator()->CurrentState(), "rise");
    EXPECT_TRUE(StepUntil([&] { return carrier.IsIdle(); }, 2));
}

TEST_F(StatusEffectTest, ACinchRootsTheHeroAndABlindEndsItsAimAssist) {
    Player& hero = SpawnHero(CharacterClass::Forester, {0, 0, -5});
    Afflict({.type = Cinch, .tickInterval = 1}, 1, &hero);
    Afflict({.type = Blind, .tickInterval = 1}, 1, &hero);
    Steer({1, 0});
    StepSeconds(0.9);
    EXPECT_NEAR(hero.Position().x, 0, 0.01f);
    EXPECT_TRUE(hero.IsBlind());
    // The carrier stands 5 ahead, well within the range of 10, so the blindness is what leaves no
    // target.
    EXPECT_EQ(hero.GetAimedEnemy(Axis::Forward, 10, false), nullptr);
    StepSeconds(0.5);
    EXPECT_GT(hero.Position().x, 1);
    EXPECT_FALSE(hero.IsBlind());
}

TEST_F(StatusEffectTest, AFatalBurnSpreadsToThoseNearby) {
    TrainingDummy& near = SpawnDummy({1.5f, 0, 0});
    TrainingDummy& alight = SpawnDummy({-1.5f, 0, 0});
    const StatusEffectData smoulder{.type = Burn, .duration = 4, .tickInterval = 1, .stackIncrease = 1};
    Afflict(smoulder, 1, &alight);
    Afflict(smoulder);
    // Lets the smoulder on the neighbour use up some of its ticks, so that a refresh can be told
    // from a burn left alone.
    StepSeconds(1.2);

    // At 1 health the first tick of the wildfire is fatal, and it comes from another source id
    // than the smoulder.
    carrier.SetHp(1);
    StatusEffectData wildfire = smoulder;
    wildfire.damageValue = 5;
    wildfire.dotEffectData.burnCanSpread = true;
    Afflict(wildfire, 2);
    Step();

    EXPECT_FALSE(carrier.Alive() || carrier.IsBurning() || source.IsBurning());
    // The untouched neighbour catches a single burn with the wildfire's value of 5. The one
    // already alight gets no second burn; its own has its ticks filled up again.
    ASSERT_EQ(near.Burn().size(), 1);
    EXPECT_EQ(near.Burn()[0]->Value(), 5);
    ASSERT_EQ(alight.Burn().size(), 1);
    EXPECT_EQ(alight.Burn()[0]->RemainTick(), 4) << "its own burn is refreshed instead";
}

} // namespace
} // namespace Quorvane2
