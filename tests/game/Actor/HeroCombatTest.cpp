/*
 * Plays out fights between one hero and a training dummy and compares health, bonuses and
 * cooldowns with worked numbers. A test swaps the hero's class stats for a bare set with 100
 * health, grants by name the stats under study, then lets blows pass either way through Strike.
 * Stats add up, so one is withdrawn by adding its negative. Time moves only when a test steps or
 * skips it, which is why the order of buff, wait and blow decides each outcome.
 */
#include "engine/Navigation/NavMeshAgent.h"
#include "framework/Events/Events.h"
#include "game/Actor/Player/HeroClasses.h"
#include "game/Actor/States/CommonStates.h"
#include "game/GamePlay/Rewards/RewardConfig.h"
#include "game/Skills/LeftyCount.h"
#include "tests/support/ArenaTest.h"

namespace Quorvane2 {
namespace {

using Testing::TrainingDummy;

class HeroCombatTest : public Testing::ArenaTest {
protected:
    // Built anew with the fixture for every test, within reach of a hero at the origin. It deals
    // the blows in Hurt and Shove and takes them in the tests of the hero's own attacks.
    TrainingDummy& enemy = SpawnDummy({0, 0, 1.5f});

    /// A hero without the stats that its class starts with.
    template <class Class>
    Class& SpawnPlain(CharacterClass heroClass) {
        // The bare stats replace those of the class before health is set, so that 100 is both the
        // maximum and the current value. The cast to a reference throws std::bad_cast if the class
        // asked for does not match the hero spawned.
        Player& hero = SpawnHero(heroClass);
        const auto plain = New<Parameters>();
        plain->Initialize(100);
        hero.SetParameters(plain.Get());
        hero.ForceSetHP(100);
        return dynamic_cast<Class&>(hero);
    }
    Huntress& SpawnHuntress() { return SpawnPlain<Huntress>(CharacterClass::VezaRozudora); }

    void Hurt(float damage) { Strike(enemy, Hero(), RawDamage(damage)); }
    void Shove(DamageForceData force) { Strike(enemy, Hero(), {.damageForceData = force}); }

    // Carries both the melee and the weapon flag, which plain RawDamage lacks; life steal and
    // crown flames depend on that difference. The attack id picks out talents tied to one weapon,
    // and 0 matches neither the sword nor the dagger.
    static DamageConfig Swing(float damage, int attackId = 0) {
        DamageConfig attack = RawDamage(damage);
        attack.damageType = DamageType::Melee | DamageType::Weapon;
        attack.attackId = attackId;
        return attack;
    }
};

TEST_F(HeroCombatTest, HitPointsKeepTheirShareAndSeveralThingsShieldThem) {
    Player& hero = SpawnHuntress();
    Hurt(50);
    // Health is at 50 of 100 here. Raising the maximum to 200 keeps the half, hence 100.
    AddStat("MaxHpFlat", 100);
    EXPECT_EQ(hero.Hp(), 100);

    // From here two blows of 50 must cost nothing: the first after the mission is completed, the
    // second under invincibility. Health is read once, after both.
    Get<IntegerEvent>("run/events/mission_completed").Raise(1);
    Hurt(50);
    hero.OnRoomStart();
    hero.SetInvincible(true);
    Hurt(50);
    hero.SetInvincible(false);
    EXPECT_EQ(hero.Hp(), 100);

    // God mode does not stop damage but leaves the last point: 5000 against 100 ends at 1.
    hero.SetGodMode(true);
    Hurt(5000);
    EXPECT_EQ(hero.Hp(), 1);
}

TEST_F(HeroCombatTest, AKnockDownIsShorterAndLeavesAMomentOfImmunityAndTheStagger) {
    Player& hero = SpawnHuntress();
    Strike(enemy, hero, {.staggerChance = 1, .staggerDuration = 2.5f});
    // The stagger of 2.5 seconds is already running underneath. The knock-down asks for 0.4
    // seconds and gets 1, and the knock-back that follows does not displace it.
    Shove({.type = DamageForceType::Knockdown, .duration = 0.4f});
    EXPECT_FLOAT_EQ(hero.DamageForce().duration, 1);
    Shove({.type = DamageForceType::KnockBack, .duration = 1});
    EXPECT_TRUE(hero.IsKnockingDown());

    // The second passes and the knock-down is over, yet a new one does not take hold. The stagger
    // from the start still has about 1.4 seconds left, so the hero goes back to it before becoming
    // idle.
    StepSeconds(1.1);
    Shove({.type = DamageForceType::Knockdown, .duration = 1});
    EXPECT_FALSE(hero.DamageForce().IsRunning());
    EXPECT_TRUE(StepUntil([&] { return IsIn<StaggerState>(hero); }, 1.4));
    EXPECT_TRUE(StepUntil([&] { return hero.IsIdle(); }, 2));
}

TEST_F(HeroCombatTest, WalkingOvercomesAPullThatAllowsIt) {
    Player& hero = SpawnHuntress();
    enemy.Warp({0, 0, 4});
    Steer({0, -1});
    // The stick stays held away from the enemy in both passes. At 0.45 seconds the pull of 0.5 is
    // still on: walking at 3.5 brings the hero to about -1.58, while the inescapable pull drags it
    // to about 0.8 the other way.
    for (const bool inescapable : {false, true}) {
        hero.Warp({});
        Shove({.type = DamageForceType::Pull, .duration = 0.5f, .force = 0.5f, .preventPullEscape = inescapable});
        StepSeconds(0.45);
        EXPECT_NEAR(hero.Position().z, inescapable ? 0.8f : -3.5f * 0.45f, 0.2f);
    }
}

TEST_F(HeroCombatTest, WeaponHitsAndKillsFeedTheHero) {
    Player& hero = SpawnHuntress();
    hero.ForceSetHP(10);
    AddStat("LifeSteal", 0.1f);
    Strike(hero, enemy, RawDamage(50));
    EXPECT_EQ(hero.Hp(), 10) << "not a weapon's hit";
    // A tenth of 2 is 0.2, yet the hero gains a whole point; a tenth of 50 gives 5.
    Strike(hero, enemy, Swing(2));
    Strike(hero, enemy, Swing(50));
    EXPECT_EQ(hero.Hp(), 10 + 1 + 5);

    // Cancels the life steal, so the killing blow of 5000 feeds the hero through the kill bonuses
    // alone.
    AddStat("LifeSteal", -0.1f);
    AddStat("LifeStealByEnemyHpDie", 0.01f);
    AddStat("HealPercentHpWhenKilledEnemy", 0.2f);
    AddStat("HealRefreshmentBonus", 3);
    AddStat("EnchantmentGuarding", 2);
    // Puts the heal skill at the start of its cooldown, so that the elapsed time of 1 read below
    // comes from the kill.
    hero.SkillHeal()->SetCooldown(0, 0);
    Strike(hero, enemy, Swing(5000));
    EXPECT_FLOAT_EQ(hero.Hp(), 16 + 10 + 20);
    EXPECT_EQ(hero.SkillHeal()->ElapsedTime(), 1);
    EXPECT_EQ(hero.DamageReduction(), 0.15f);
}

TEST_F(HeroCombatTest, BuffsCountWhileTheyLastAndOverwriteOneAnother) {
    Player& hero = SpawnHuntress();
    hero.BuffDefense({{8}});
    // The later call replaces the first even though it is shorter. Were the 8 seconds kept, the
    // damage reduction would not be 0 after the four-second wait.
    hero.BuffDefense({{1}});
    hero.BuffMushroom({{1}});
    hero.BuffFlameGod({{1}});
    hero.BuffBloodEcho({{1}});
    hero.Collect(RewardType::StrengthPotion, 5);
    EXPECT_FLOAT_EQ(hero.RunSpeed(), 1.5f * hero.Config().runSpeed);
    // The buffs cut 200 to 80, leaving 20 health, and a quarter of those 80 goes back to the
    // enemy.
    Hurt(200);
    EXPECT_EQ(hero.Hp(), 20);
    EXPECT_EQ(enemy.HpLost(), 20) << "the echo of a quarter of 80";

    hero.Collect(RewardType::Apple, 1);
    StepSeconds(4);
    EXPECT_NEAR(hero.Hp(), 50, 0.3f);
    // One sum checks that both bonuses have lapsed. The weapon bonus outlives them and is gone
    // after the next heavy blow.
    EXPECT_EQ(hero.DamageReduction() + hero.MoveSpeedBonus(), 0);
    EXPECT_EQ(hero.WeaponDamageBonus(), 0.5f);
    Hurt(500);
    EXPECT_EQ(hero.WeaponDamageBonus(), 0);
}

TEST_F(HeroCombatTest, TheBloodEchoHealsOnlyWhileItLasts) {
    Player& hero = SpawnHuntress();
    hero.ForceSetHP(50);
    AddStat("BloodEchoHealBonus", 0.1f);
    hero.BuffBloodEcho({{1}});
    // Waits well past the one second of the buff: a heal that ran on at 10 a second would reach 80
    // instead of 60.
    StepSeconds(3);
    EXPECT_NEAR(hero.Hp(), 60, 0.3f) << "a tenth of the maximum in the one second the echo lasts";
}

TEST_F(HeroCombatTest, ALevelUpHealsInFull) {
    SpawnHuntress().ForceSetHP(1);
    Get<Event>("events/hero_level_up").Raise();
    EXPECT_EQ(Hero().Hp(), 100);
}

TEST_F(HeroCombatTest, TheHuntressHasASecondWindEveryNinetySeconds) {
    Huntress& hero = SpawnHuntress();
    AddStat("SecondWindBonus", 2);
    const auto& agent = *hero.GetComponent<NavMeshAgent>();
    for (int wind = 0; wind < 2; ++wind) {
        // Each wind needs its 90 seconds, so the skip comes before the blow. The third blow below
        // has no skip before it and kills.
        Time::Skip(90);
        Hurt(500);
        EXPECT_EQ(hero.Hp(), 50);
        // While the wind blows, the agent's avoidance priority is held at 0; death has to give the
        // normal value back.
        EXPECT_EQ(agent.avoidancePriority, 0);
    }
    Hurt(500);
    EXPECT_FALSE(hero.Alive());
    EXPECT_EQ(agent.avoidancePriority, hero.Config().avoidancePriorityNormal) << "a wind cut short lets go too";
}

TEST_F(HeroCombatTest, TheHuntressTalentsTurnOnHalfHerHealth) {
    Huntress& hero = SpawnHuntress();
    AddStat("HuntressHighHpReductionBonus", 0.25f);
    AddStat("SwordLifeStealLowHpBonus", 0.5f);
    // At full health a quarter is taken off: 80 becomes 60 and leaves 40, which is below half, so
    // the low-health talent applies to the swings that follow.
    Hurt(80);
    EXPECT_EQ(hero.Hp(), 40);
    Strike(hero, enemy, Swing(8));
    // Half of 8 is 4, times 1.25 is 5. The plain swing before it heals nothing, since its id is
    // not the sword's.
    Strike(hero, enemy, Swing(8, AttackIds::Sword));
    EXPECT_EQ(hero.Hp(), 40 + 4 * 1.25f);
}

TEST_F(HeroCombatTest, CrownFlamesAreSpentInTurnByMeleeWeaponHits) {
    Huntress& hero = SpawnHuntress();
    hero.BuffCrownFlame({2, {.type = StatusEffectType::Burn}, nullptr});
    hero.BuffCrownFlame({1, {.type = StatusEffectType::Poison}, nullptr});
    std::vector<StatusEffectType> added;
    for (const DamageConfig& attack : {Swing(1), RawDamage(1), Swing(1), Swing(1), Swing(1)}) {
        // Combining the hero's data with an attack is enough to spend a charge; no blow is struck.
        // Two burns come before the one poison, and the raw hit in between uses up neither.
        const auto effects = CombinedDamageData::Combine(hero.GetDamageSourceData(), attack).statusEffectDatas;
        added.push_back(effects.empty() ? StatusEffectType::None : effects[0].type);
    }
    using enum StatusEffectType;
    EXPECT_THAT(added, testing::ElementsAre(Burn, None, Burn, Poison, None));
}

TEST_F(HeroCombatTest, TheFlayerHasOneLastVengeance) {
    Flayer& hero = SpawnPlain<Flayer>(CharacterClass::Flayer);
    AddStat("LastVengeance", 2);
    // Health enough to take both returned blows in full, 200 each, so that the loss reads exactly
    // 400.
    enemy.stats.maxHp = 1e6;
    enemy.SetHp(1e6);
    Hurt(200);
    Hurt(200);
    Shove({.type = DamageForceType::Knockdown, .duration = 1});
    EXPECT_EQ(hero.Hp(), 1);
    EXPECT_TRUE(hero.IsIdle());
    EXPECT_EQ(enemy.HpLost(), 400);
    EXPECT_EQ(hero.FinalDamageBonus(), 1);

    // The vengeance lasts 2 seconds. Just after it a single point of damage is fatal, as the hero
    // was left at 1.
    StepSeconds(2.1);
    Hurt(1);
    EXPECT_FALSE(hero.Alive());
}

TEST_F(HeroCombatTest, TheFlayersDaggerKillsHastenTheRoll) {
    Flayer& hero = SpawnPlain<Flayer>(CharacterClass::Flayer);
    AddStat("FlayerKillEnemyBuff", 1);
    AddStat("DaggerDashCoolDownChance", 1);
    AddStat("DaggerDashCoolDown", 0.25f);
    hero.SkillRoll()->SetCooldown(0, 0);
    Strike(hero, enemy, Swing(5000));
    // The first dummy is dead, so a second is needed. Only this kill hastens the roll: 1 - 0.25
    // leaves 0.75, where two counted kills would leave 0.5.
    Strike(hero, SpawnDummy(), Swing(5000, AttackIds::Dagger));
    EXPECT_FLOAT_EQ(hero.SkillRoll()->CooldownRatio(), 0.75f);
    EXPECT_EQ(hero.WeaponDamageBonus(), 0.3f);
}

TEST_F(HeroCombatTest, TheForesterIsShieldedWhileALeftyIsOut) {
    // Set before the hero exists, this count must not shield it: the reduction is still 0 after
    // the spawn, and the increment below brings the 0.25.
    LeftyCount() = 3;
    Forester& hero = SpawnPlain<Forester>(CharacterClass::Forester);
    AddStat("LeftyReductionForOwner", 0.25f);
    EXPECT_EQ(hero.DamageReduction(), 0);
    ++LeftyCount();
    EXPECT_EQ(hero.DamageReduction(), 0.25f);
}

TEST_F(HeroCombatTest, EveryTenMetresWalkedRollOnceForSouls) {
    Player& hero = SpawnHuntress();
    SystemRandom().Script({0.9f, 0.9f, 0.9f});
    // Distance covered before the stat is granted uses no roll and is not saved up. The next 25
    // metres use one roll and leave 15; the calls with 0 and 4 use one more between them and leave
    // 9, too little for a third.
    hero.UpdateMoveDistance(25);
    AddStat("MoveToClaimSoulFragment", 3);
    hero.UpdateMoveDistance(25);
    EXPECT_EQ(SystemRandom().ScriptedLeft(), 2);
    hero.UpdateMoveDistance(0);
    hero.UpdateMoveDistance(4);
    EXPECT_EQ(SystemRandom().ScriptedLeft(), 1);
}

} // namespace
} // namespace Quorvane2
