/*
 * Runs one damage-modifying passive at a time through the shared evaluation event and reads back
 * what it leaves in the hit's data. The YAML in `SetUp` gives the passives a common base, so its
 * 0.25 and 0.125 stand behind many of the expected numbers. `Evaluate` makes and raises the hit,
 * while `Afflict` puts ailments on the creep beforehand. Those ailments and any lost health stay
 * for the rest of a test, so the order of its statements matters.
 */
#include "game/Parameters/EvaluateDamageModifyPassive.h"
#include "tests/support/ArenaTest.h"

namespace Quorvane2 {
namespace {

using namespace Testing;

class DamagePassivesTest : public ArenaTest {
protected:
    static constexpr DamageType MeleeWeapon = DamageType::Melee | DamageType::Weapon;

    void SetUp() override {
        Load(R"(
rule: {abstract: true, base: items/kit/rule, value: 0.25, value2: 0.125}
by_hp: {base: rule, rule: ApplyDamageByCurrentHpEnemy}
sometimes: {base: by_hp, chance: 0.3, overrideDesc: true, descChanceFormat: "{0:0%}", desc: stat_Evade}
anyone: {base: by_hp, skipCheckOwner: true}
any_creep: {base: anyone, damageSourceType: Enemy}
longer: {base: rule, rule: ExtendDamageDotDuration}
butcher: {base: rule, rule: AxeBonusDamageWhenBleeding}
pain: {base: rule, rule: PainCycle}
finisher: {base: rule, rule: AxeApplyDamageByCurrentHpEnemy}
stacks: {base: rule, rule: DaggerRefreshLastStatusEffect, value: 2.5}
weakness: {base: rule, rule: WeaponBonusCriticalChanceByHp}
slayer: {base: rule, rule: NormalAttackInstantKill}
snare: {base: rule, rule: PetAttackCinchEnemyBonus}
boss_config: {base: arena/dummy_config, actorType: Boss}
)");
        SpawnHero();
        creep = SpawnDummy();
        boss = SpawnDummy({3, 0, 0});
        // `boss_config` exists only after the `Load` above. Taking the creep's team leaves the two
        // dummies differing by actor type and place, not by side.
        boss->SetConfig(Get<ActorConfig>("boss_config"), *creep->GetTeamConfig());
    }

    /// A hit of 100 by the hero, or by `source`, as the passive leaves it.
    CombinedDamageData Evaluate(const std::string& name, Actor& target, int attackId = 0,
                                DamageType damageType = MeleeWeapon, Actor* source = nullptr) {
        // A copy is attached, so whatever attaching changes stays off the loaded passive that
        // later calls fetch again.
        const Ref<Passive> passive = Get<Passive>(name).CreateCopy<Passive>();
        const CombinedDamageData hit{
            .damageSource = source ? source : &Hero(), .damageType = damageType, .damage = 100, .attackId = attackId};
        const auto data = New<EvaluateDamageData>(hit, target);
        auto& channel = Get<EvaluateDamageEvent>("actors/events/evaluate_damage");
        passive->Attach(Hero());
        // The same data goes out twice, the second time after `Detach`. A passive that went on
        // listening would act again and show in the result: `by_hp` would give 600 instead of 350.
        channel.Raise(data);
        passive->Detach();
        channel.Raise(data);
        return data->combinedDamageData;
    }

    void Afflict(StatusEffectType type) {
        // The strike does 0 damage and the effect has a chance of 1, so the ailment lands without
        // a scripted roll.
        DamageConfig attack = RawDamage(0);
        attack.statusDamageEffectDatas = {
            {.type = type, .chance = 1, .duration = 5, .tickInterval = 1, .damageValue = 1}};
        Strike(Hero(), *creep, attack);
    }

    Ref<TrainingDummy> creep;
    Ref<TrainingDummy> boss;
};

TEST_F(DamagePassivesTest, OnlyTheRightKindsOfHitQualify) {
    // The creep has 1000 health, so the hit grows by 0.25 × 1000: 100 + 250 = 350.
    EXPECT_EQ(Evaluate("by_hp", *creep).damage, 350);
    EXPECT_EQ(Evaluate("by_hp", Hero()).damage, 100);
    // Skipping the owner check is not enough for a hit dealt by the creep. The passive must also
    // name Enemy as its source type, as `any_creep` does.
    EXPECT_EQ(Evaluate("anyone", *boss, 0, MeleeWeapon, creep.Get()).damage, 100);
    EXPECT_EQ(Evaluate("any_creep", *boss, 0, MeleeWeapon, creep.Get()).damage, 350);

    // A roll equal to the chance still succeeds: 0.3 passes and 0.31 fails. Each `Evaluate` uses
    // up one number, as the raise after `Detach` draws none.
    EngineRandom().Script({0.3f, 0.31f});
    EXPECT_EQ(Evaluate("sometimes", *creep).damage, 350);
    EXPECT_EQ(Evaluate("sometimes", *creep).damage, 100);
    EXPECT_EQ(Get<Passive>("sometimes").GetDesc(), "30% chance to evade");
}

TEST_F(DamagePassivesTest, WeaponRulesGoByTheAttackAndTheTargetsRank) {
    EXPECT_EQ(Evaluate("longer", *creep, 1515).extendDotDuration, 0.25f);
    EXPECT_EQ(Evaluate("longer", *creep, 1415).extendDotDuration, 0);
    EXPECT_EQ(Evaluate("finisher", *creep, 1416).damage, 350);
    // Against a boss the smaller `value2` applies: 100 + 0.125 × 1000 = 225.
    EXPECT_EQ(Evaluate("finisher", *boss, 1416).damage, 225);
    EXPECT_EQ(Evaluate("finisher", *creep, 1415).damage, 100);

    EXPECT_TRUE(Evaluate("slayer", *creep).instantKill);
    EXPECT_FALSE(Evaluate("slayer", *creep, 0, DamageType::Ranged | DamageType::Weapon).instantKill);
    EXPECT_FALSE(Evaluate("slayer", *boss).instantKill);
    // A boss is not killed outright; its hit is scaled by `value` instead, 100 × 0.25 = 25.
    EXPECT_EQ(Evaluate("slayer", *boss).damage, 25);

    EXPECT_EQ(Evaluate("weakness", *creep).criticalChance, 0);
    // Leaves 250 of 1000 health, low enough for the bonus of `value2`.
    creep->ApplyTrueDamage(750, ActorType::Player);
    EXPECT_EQ(Evaluate("weakness", *creep).criticalChance, 0.125f);
}

TEST_F(DamagePassivesTest, AilmentRulesReadTheTargetsState) {
    EXPECT_EQ(Evaluate("pain", *creep).damageBonus, 0);
    EXPECT_EQ(Evaluate("butcher", *creep, 1415).damageBonus, 0);
    EXPECT_EQ(Evaluate("snare", *creep).damageBonus, 0);

    Afflict(StatusEffectType::Bleed);
    EXPECT_EQ(Evaluate("pain", *creep).damageBonus, 0.25f);
    EXPECT_EQ(Evaluate("butcher", *creep, 1415).damageBonus, 0.25f);
    EXPECT_EQ(Evaluate("butcher", *creep, 1515).damageBonus, 0);
    Afflict(StatusEffectType::Poison);
    EXPECT_EQ(Evaluate("pain", *creep).damageBonus, 0.5f);
    Afflict(StatusEffectType::Burn);
    // Three ailments give 1, not 0.75: the bonus went 0.25, 0.5, 1 and is no flat step for each
    // ailment.
    EXPECT_EQ(Evaluate("pain", *creep).damageBonus, 1);
    Afflict(StatusEffectType::Cinch);
    EXPECT_EQ(Evaluate("snare", *creep).damageBonus, 0.25f);

    // The count is read first because the test does not fix how many stacks `Afflict` leaves. A
    // `value` of 2.5 then adds two whole stacks.
    const int stacks = creep->Poison().front()->Stack();
    Evaluate("stacks", *creep, 1515);
    EXPECT_EQ(creep->Poison().front()->Stack(), stacks + 2);
}

} // namespace
} // namespace Quorvane2
