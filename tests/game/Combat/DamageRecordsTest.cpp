/*
 * Checks how an attack's config and the data of its source merge into one combined damage record.
 * The first test fills in the source by hand to pin down the arithmetic; the others take it from a
 * spawned hero whose stats were raised first, so that weapon and status bonuses show in the
 * result.
 */
#include "game/Combat/DamageData.h"
#include "tests/support/ArenaTest.h"

namespace Quorvane2 {
namespace {

class CombineTest : public Testing::ArenaTest {};

TEST_F(CombineTest, BonusesAddUpAboveAFloorAndTheFinalOneMultiplies) {
    struct Case {
        DamageType type;
        float bonus, weaponBonus, finalBonus, expected;
    };
    // Skill damage ignores the weapon bonus: 10 * 1.5 = 15. Weapon damage adds both and then
    // applies the final bonus: 10 * 1.75 * 2 = 35. A bonus of -2 would turn the damage negative
    // but is held at 1, whereas a final bonus of -1 may still bring it to 0.
    for (const Case& each : {Case{DamageType::Skill, 0.5f, 0.25f, 0, 15}, Case{DamageType::Weapon, 0.5f, 0.25f, 1, 35},
                             Case{DamageType::Weapon, -2, 0, 0, 1}, Case{DamageType::Weapon, 0, 0, -1, 0}}) {
        DamageConfig attack = RawDamage(10);
        attack.damageType = each.type;
        const DamageSourceData source{
            .damageBonus = each.bonus, .finalDamageBonus = each.finalBonus, .weaponDamageBonus = each.weaponBonus};
        EXPECT_FLOAT_EQ(CombinedDamageData::Combine(source, attack).damage, each.expected);
    }
    // A scale type outside the enum throws instead of falling back to a default.
    EXPECT_THROW(CombinedDamageData::Combine({}, {.damageScaleType = DamageScaleType(9)}), std::out_of_range);
}

TEST_F(CombineTest, OnlyInheritedDamageDrawsOnTheWeaponInThatHand) {
    Player& hero = SpawnHero();
    AddStat("MeleeWeaponCriticalChanceBonus", 0.25f);
    AddStat("MeleeCommitedBonus", 0.5f);
    AddStat("RangedWeaponDamageFlatBonus", 4);
    AddStat("RangedWeaponCriticalChanceBonus", 0.125f);
    // Handed in as the source's own chance, so what a result has above it came from the weapon's
    // stats.
    const float ownChance = hero.CriticalChanceBonus();
    const auto combine = [&](const DamageConfig& attack) {
        return CombinedDamageData::Combine({.damageSource = hero, .criticalChanceBonus = ownChance}, attack);
    };

    const auto melee = combine({.damage = 1.5f});
    EXPECT_FLOAT_EQ(melee.damage, 1.5f * static_cast<float>(hero.WeaponDamage()));
    EXPECT_FLOAT_EQ(melee.criticalChance, ownChance + 0.25f);
    EXPECT_FLOAT_EQ(melee.damageCommitedBonus, 0.5f);

    const auto ranged = combine({.damageType = DamageType::OffHand, .damage = 1.5f});
    // The flat bonus of 4 is all the ranged weapon damage this hero has, so 1.5 * 4 = 6.
    EXPECT_FLOAT_EQ(ranged.damage, 6);
    EXPECT_FLOAT_EQ(ranged.criticalChance, ownChance + 0.125f);

    EXPECT_FLOAT_EQ(combine(RawDamage(3)).criticalChance, ownChance);
}

TEST_F(CombineTest, TheSourceImprovesItsDamageOverTime) {
    Player& hero = SpawnHero(CharacterClass::Forester);
    AddStat("BonusDamageDot", 0.5f);
    AddStat("BurnDamageBonus", 0.5f);
    AddStat("BurnBonusDurationFlat", 1);
    AddStat("BleedStackBonus", 2);
    DamageConfig attack{.canOverrideDotDamageByWeapon = true};
    attack.statusDamageEffectDatas = {
        {.type = StatusEffectType::Burn, .duration = 2, .damageValue = 1, .dotEffectData = {.burnCanSpread = true}},
        {.type = StatusEffectType::Bleed, .damageValue = 0.1f},
        {.type = StatusEffectType::Slow, .damageValue = 0.3f}};

    const auto effects = CombinedDamageData::Combine(hero.GetDamageSourceData(), attack).statusEffectDatas;
    ASSERT_EQ(effects.size(), 3);
    // The general and the burn bonus add up, 1 + 0.5 + 0.5 = 2, on top of the weapon's damage.
    EXPECT_FLOAT_EQ(effects[0].damageValue, 2 * static_cast<float>(hero.WeaponDamage()));
    EXPECT_FLOAT_EQ(effects[0].duration, 3);
    EXPECT_FALSE(effects[0].dotEffectData.burnCanSpread) << "that is the source's to say";
    // Bleed gets the general bonus alone, 0.1 * 1.5, and no weapon damage. Slow is not damage over
    // time, so it keeps its 0.3.
    EXPECT_FLOAT_EQ(effects[1].damageValue, 0.15f);
    EXPECT_EQ(effects[1].stackIncrease, 3);
    EXPECT_FLOAT_EQ(effects[2].damageValue, 0.3f);
    EXPECT_EQ(effects[2].stackIncrease, 0);

    // Without a source no effect is carried over, not even the slow.
    EXPECT_THAT(CombinedDamageData::Combine({}, attack).statusEffectDatas, testing::IsEmpty());
}

} // namespace
} // namespace Quorvane2
