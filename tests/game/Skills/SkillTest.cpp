/*
 * Checks how skills count cooldowns, take bonuses from their owner's stats, start and stop, and
 * run sub-actions. Each test copies a loaded record, attaches the copy to the hero and drives it
 * by hand; UpdateCooldown takes seconds directly, while StepSeconds runs the scene for delays and
 * movement. State such as cooldown belongs to the copy, but a HealSkill's action is shared between
 * copies.
 */
#include "game/Skills/DashSkill.h"
#include "game/Skills/HealSkill.h"
#include "game/Skills/QuickActionSkill.h"
#include "game/SubActions/HealAction.h"
#include "tests/support/ArenaTest.h"
#include "tests/support/ProbeSkill.h"

namespace Quorvane2 {
namespace {

using testing::ElementsAre;
using Testing::ProbeSkill;

class SkillLifecycleTest : public Testing::ArenaTest {
protected:
    SkillLifecycleTest() {
        Load(R"(
plain: {type: ProbeSkill, cooldown: 4, rangeBonus: LootingBonus, bonusReduceCooldownSelector: ExpBonus}
cold: {base: plain, needCoolDownFirstTime: true}
delayed: {type: ProbeSkill, delayAttack: 0.5}
partial:
  type: ProbeSkill
  skillPartialActions: [{type: SkillPartialAction, index: 2}]
sip: {type: HealAction, healType: FixedAmount, amount: 10, interval: 5}
lucky_sip: {base: sip, triggerFlag: LootingBonus}
quick: {type: QuickActionSkill, duration: 2, durationBonus: LootingBonus, actions: sip}
shared_heal: {type: HealSkill, healAction: sip}
dash: {type: DashSkill, animationDash: roll, dashSpeed: 15, dashDistance: 3}
)");
        SpawnHero();
    }

    template <class T = ProbeSkill>
    Ref<T> Attached(const std::string& name) {
        // The loaded record stays untouched, so several calls with one name give independent
        // skills.
        const Ref<T> skill = Get<T>(name).template CreateCopy<T>();
        skill->Attach(&Hero());
        return skill;
    }
};

TEST_F(SkillLifecycleTest, TheCooldownCountsFromTheEndOfAUse) {
    const auto skill = Attached("plain");
    skill->UpdateCooldown(0);
    ASSERT_TRUE(skill->Available());

    skill->Use();
    skill->Use();
    // These 3 seconds pass while the skill is in use and do not count. After Stop, one second of
    // four leaves a ratio of 0.75, so the ratio measures what remains.
    skill->UpdateCooldown(3);
    skill->Stop();
    skill->Stop();
    EXPECT_THAT(skill->log, ElementsAre("perform", "stop"));

    skill->UpdateCooldown(1);
    EXPECT_EQ(skill->CooldownRatio(), 0.75f);
    EXPECT_FALSE(skill->Available());
    // Two and a half cooldowns are worth 10 seconds, yet just one charge is gained.
    skill->ReduceCooldownPercent(2.5f);
    EXPECT_EQ(skill->ChargeCount(), 1);
    EXPECT_EQ(skill->ElapsedTime(), 0) << "the surplus is lost";

    const auto cold = Attached("cold");
    cold->UpdateCooldown(3.9f);
    EXPECT_FALSE(cold->Available());
    // Ids are handed out in sequence as copies are made, so this holds only while no other skill
    // is copied between the two.
    EXPECT_EQ(cold->SourceAttackId(), skill->SourceAttackId() + 1);
}

TEST_F(SkillLifecycleTest, AnOwnersCooldownBonusLengthensAFreshCopysFirstWait) {
    AddStat("ExpBonus", 0.5f);
    const auto skill = Attached("plain");
    EXPECT_EQ(skill->ElapsedTime(), 4) << "ready at the plain cooldown when it was made";
    // With the bonus the cooldown is 4 × 1.5 = 6. The copy starts with 4 elapsed, reaches 5.5 and
    // is still waiting, then reaches 6.
    skill->UpdateCooldown(0);
    skill->UpdateCooldown(1.5f);
    EXPECT_FALSE(skill->Available()) << "the bonus came after";
    skill->UpdateCooldown(0.5f);
    EXPECT_TRUE(skill->Available());
}

TEST_F(SkillLifecycleTest, TheOwnersStatsScaleIt) {
    AddStat("LootingBonus", 0.5f);
    AddStat("ExpBonus", 1);
    const auto skill = Attached("plain");
    EXPECT_EQ(skill->Range(), 15);
    EXPECT_EQ(skill->Cooldown(), 8);
    // Taking off 80% would go below 2 from either 4 or 8, so the result is held at half the plain
    // cooldown.
    skill->SetCooldownBonus(-0.8f);
    EXPECT_EQ(skill->Cooldown(), 2);
    skill->Detach();
    EXPECT_EQ(skill->Cooldown(), 4);
}

TEST_F(SkillLifecycleTest, ARollsBonusIsCappedAndMakesItBothFasterAndLonger) {
    AddStat("DashDistanceBonus", 0.5f);
    const auto roll = Attached<DashSkill>("dash");
    // The bonus of 0.5 counts as 0.3: 15 × 1.3 = 19.5 and 3 × 1.3 = 3.9. Speed and distance grow
    // together, so the roll still takes 0.2 seconds.
    EXPECT_FLOAT_EQ(roll->DashSpeed(), 19.5f);
    EXPECT_FLOAT_EQ(roll->DashDistance(), 3.9f);

    const Vec3 start = Hero().Position();
    roll->Use();
    roll->OnBeginMove(0);
    StepSeconds(0.5);
    EXPECT_NEAR(Distance(Hero().Position(), start), 3.9f, 0.35f);

    // The cap applies to the summed stat when it is read: 0.5 - 0.7 = -0.2, and 3 × 0.8 = 2.4.
    // Capping each addition would have given 1.8.
    AddStat("DashDistanceBonus", -0.7f);
    EXPECT_FLOAT_EQ(roll->DashDistance(), 2.4f) << "a loss has no floor";
}

TEST_F(SkillLifecycleTest, ADelayedUseIsNotOverBeforeItBeginsAndCanBeCalledOff) {
    const auto skill = Attached("delayed");
    skill->Use();
    StepSeconds(0.4);
    EXPECT_FALSE(skill->IsFinalStopConditionMet());
    // Stopping within the delay logs a stop without a perform, and the second that follows shows
    // that the pending start is gone.
    skill->Stop();
    StepSeconds(1);
    skill->Use();
    StepSeconds(0.6);
    EXPECT_THAT(skill->log, ElementsAre("stop", "perform"));
    EXPECT_TRUE(skill->IsFinalStopConditionMet());
}

TEST_F(SkillLifecycleTest, AQuickSkillWaitsItsPlainDurationAndOwnsItsActions) {
    AddStat("LootingBonus", 0.5f);
    Hero().ForceSetHP(10);
    const auto skill = Attached<QuickActionSkill>("quick");
    skill->Use();
    Attached<QuickActionSkill>("quick")->Use();
    // Both copies heal 10 within the same moment, so each has its own action with its own
    // interval.
    EXPECT_EQ(Hero().Hp(), 30);
    EXPECT_EQ(skill->Duration(), 3);

    // The bonus raises Duration to 3, but the skill ends after the plain 2 seconds.
    StepSeconds(2.1);
    EXPECT_FALSE(skill->Performing());
    skill->Use();
    EXPECT_EQ(Hero().Hp(), 30) << "its action's interval has not passed";
}

TEST_F(SkillLifecycleTest, HealSkillsShareOneAction) {
    Hero().ForceSetHP(10);
    Attached<HealSkill>("shared_heal")->Use();
    Attached<HealSkill>("shared_heal")->Use();
    // One heal, not two: the first use starts the action's 5-second interval, which blocks the
    // second skill as well.
    EXPECT_EQ(Hero().Hp(), 20);
}

TEST_F(SkillLifecycleTest, ASubActionRollsAgainstAStatAndReportsAMissingRecord) {
    EXPECT_TRUE(Get<HealAction>("sip").CanTrigger(nullptr));
    const auto& lucky = Get<HealAction>("lucky_sip");
    AddStat("LootingBonus", 0.5f);
    // A roll succeeds when it is below the stat, so 0.49 passes and 0.5 fails. The call with no
    // actor must fail without drawing a number, or it would use up the 0.49.
    EngineRandom().Script({0.49f, 0.5f});
    EXPECT_FALSE(lucky.CanTrigger(nullptr));
    EXPECT_TRUE(lucky.CanTrigger(&Hero()));
    EXPECT_FALSE(lucky.CanTrigger(&Hero()));

    const auto skill = Attached("partial");
    EXPECT_EQ(SubAction::Get<Ref<Skill>>(*skill), skill);
    EXPECT_FALSE(SubAction::TryGet<HealActionData>(*skill));
    EXPECT_THAT(TakeErrors(), ElementsAre("Invalid cast sub action target"));
}

} // namespace
} // namespace Quorvane2
