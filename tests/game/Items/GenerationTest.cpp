/*
 * Checks how items and gems are drawn from weighted tables, and how the profile stores what it is
 * given. Most tests load a small catalogue, queue the exact random draws with Script, and compare
 * the outcome by asset id. Draws are used up in the order in which the generator asks for them, so
 * a roll added, dropped or moved changes the results that follow. The last tests use the shipped
 * catalogue through a loaded profile instead.
 */
#include "engine/Render/Sprite.h"
#include "game/Items/EquipmentManager.h"
#include "game/Items/GemCombineData.h"
#include "game/Items/GemReforgeData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Profile.h"

namespace Quorvane2 {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class GenerationTest : public EngineTest {
protected:
    using enum CharacterClass;
    using enum EquipmentRank;

    void SetUp() override {
        // `${name}` is filled in by each heir, so `fire` holds fire1 and fire2. Neither family has
        // a Tier3 passive although that tier can be rolled, and the rank tables list Epic alone,
        // which gives the tests their gaps to fall into.
        Load(R"(
family:
  abstract: true
  type: EnchantmentGroup
  enchantmentPassivesData:
    - {tier: Tier1, passive: {type: ParameterModifyPassive, id: "${name}1"}}
    - {tier: Tier2, passive: {type: ParameterModifyPassive, id: "${name}2"}}
fire: {base: family, weight: 3, with: {name: fire}}
ice: {base: family, weight: 1, with: {name: ice}}
sword: {type: WeaponData, id: sword, characterClass: VezaRozudora, uniqueEnchantmentGroups: [fire, ice], specialUniqueDesc: [x, y]}
maker:
  type: EquipmentManager
  enchantmentManager:
    enchantmentGroups: [fire, ice]
    enchantRandomWeights: [{tier: Tier1, weight: 1}, {tier: Tier2, weight: 1}, {tier: Tier3, weight: 2}]
  rangedEquipments: {type: WeaponData, id: bow, isRangedWeapon: true, isUniversalClass: true, characterClass: Flayer}
  meleeEquipments: [sword, {type: WeaponData, id: axe, characterClass: Flayer}]
  armorEquipments: {type: ArmorData, id: mail, characterClass: VezaRozudora}
  artifactEquipments: {type: ArtifactData, id: charm, isUniversalClass: true}
  enchantmentByRankRates: {rank: Epic, statNumRates: [{value: 1, weight: 1}, {value: 3, weight: 1}]}
  gemSlotByRankRates: {rank: Epic, statNumRates: [{value: 1, weight: 1}, {value: 2, weight: 1}]}
  uniqueEnchantByRankRate: [0, 0, 0.5]
  uniqueEnchantmentWeightByRanks: {rank: Epic, enchantmentRandomWeight: [{tier: Tier1, weight: 1}, {tier: Tier2, weight: 1}]}
gems:
  type: GemGroupManager
  gemGroups: [{gemsData: [items/gems/ruby_1, items/gems/ruby_2]}, {gemsData: items/gems/opal_1, weight: 3000}]
reforge:
  type: GemReforgeData
  gemGroupManager: gems
  reforgeRates: {reforgeType: Elite, reforgeRates: [{tier: Tier1, weight: 1}, {tier: Tier2, weight: 1}]}
combine: {type: GemCombineData, gemCombineRates: {tier: Tier2, rate: 0.5}}
)");
        // Both managers are initialized before any draw. A test that loads another maker has to
        // initialize it again.
        Maker().Initialize();
        Get<GemGroupManager>("gems").Initialize();
    }

    // Draws left over mean that a roll was skipped, so this check pins down the number of rolls as
    // well as their results.
    void TearDown() override { EXPECT_EQ(SystemRandom().ScriptedLeft(), 0) << "fewer draws than expected"; }

    EquipmentManager& Maker() { return Get<EquipmentManager>("maker"); }
    // A missing asset gets a readable name, so that an expected null can be compared like any
    // other id.
    static std::string IdOf(const BaseSO* asset) { return asset ? asset->Id() : "nothing"; }

    static std::vector<std::string> Ids(const Passives& passives) {
        std::vector<std::string> ids;
        for (const auto& passive : passives) ids.push_back(passive->Id());
        return ids;
    }
};

TEST_F(GenerationTest, DrawsSocketsThenEnchantmentsThenTheUniqueEffectThenTheSpecial) {
    // Families weigh 3 to 1, so 0.74 is still fire (0.74 * 4 = 2.96). Tiers weigh 1, 1 and 2, so
    // 0.3 is the second (0.3 * 4 = 1.2) and 1 is the third, which yields no passive. That is why
    // three enchantments leave two. A chance of 0.5 is met by a draw of exactly 0.5, and the last
    // draw picks the second special description.
    SystemRandom().Script({1, 1,                    // Two sockets, three enchantments:
                           0.74f, 0.3f, 0, 1, 1, 0, // family then tier, of which the third tier is missing.
                           0.5f, 1, 0,              // The unique effect's chance, tier and family.
                           1});
    const auto item = Maker().GenerateNewEquipmentData(Get<EquipmentData>("sword"), Epic, 200);
    EXPECT_EQ(item->GemSlot(), 2);
    EXPECT_THAT(Ids(item->RuntimePassivesEnchantment()), ElementsAre("fire2", "ice1"));
    EXPECT_THAT(Ids(item->UniquePassives()), ElementsAre("fire2"));
    EXPECT_EQ(item->SpecialIndex(), 1);
    // The requested level of 200 is cut to 80.
    EXPECT_EQ(item->Level(), 80);
    EXPECT_EQ(item->UniqueId(), "");
}

TEST_F(GenerationTest, FixedCountsArtifactsAndUnlistedRanksSkipTheirRolls) {
    // One draw for the sockets, two for each of the two fixed enchantments, 0.51 that misses the
    // unique effect's chance of 0.5, and one for the special. The number of enchantments takes no
    // draw, and the same enchantment may come twice.
    SystemRandom().Script({0, 0, 0, 0, 0, 0.51f, 0});
    const auto fixed = Maker().GenerateNewEquipmentData(Get<EquipmentData>("sword"), Epic, 1, true, 2);
    EXPECT_THAT(Ids(fixed->RuntimePassivesEnchantment()), ElementsAre("fire1", "fire1"));
    EXPECT_THAT(fixed->UniquePassives(), IsEmpty());

    // The charm is an artifact, which has neither sockets nor enchantments even at Epic. The mail
    // is armor, but its rank is not in the tables.
    for (const auto& [name, rank] : {std::pair{"charm", Epic}, {"mail", Rare}}) {
        const auto item = Maker().GenerateNewEquipmentData(*Maker().GetEquipment(name), rank, 1);
        EXPECT_EQ(item->GemSlot(), 0) << name;
        EXPECT_THAT(item->RuntimePassivesEnchantment(), IsEmpty()) << name;
    }
}

TEST_F(GenerationTest, PicksTemplatesBySlotAndClass) {
    const auto weighted = [&](SlotIndex slot, const std::vector<int>& weights) {
        return IdOf(Maker().RandomEquipmentBySlotIndex(slot, weights));
    };
    // The place of a weight decides the kind of item: here the first gives armor, the second a
    // melee weapon and the fourth an artifact. A kind that does not fit the slot, or an empty
    // list, gives null.
    EXPECT_EQ(weighted(SlotIndex::Armor, {1, 0, 0, 0}), "mail");
    EXPECT_EQ(weighted(SlotIndex::Armor, {0, 1, 0, 0}), "axe");
    EXPECT_EQ(weighted(SlotIndex::Armor, {0, 0, 1, 0}), "nothing");
    EXPECT_EQ(weighted(SlotIndex::Artifacts1, {}), "nothing");
    SystemRandom().Script({0, 1});
    EXPECT_EQ(weighted(SlotIndex::Armor, {0, 0, 0, 1}), "charm");
    SystemRandom().Script({0.1f, 1});
    EXPECT_EQ(IdOf(Maker().GetRandomEquipmentData({1, 0, 0, 0})), "axe");

    std::vector<std::string> shopPool;
    // The draws fall into four equal shares: 0.1, 0.3, 0.6 and 0.9 reach the first to the fourth.
    // The bow holds two of them, being both of the Flayer class and universal.
    for (const float draw : {0.1f, 0.3f, 0.6f, 0.9f}) {
        SystemRandom().Script({draw});
        shopPool.push_back(IdOf(Maker().RandomEquipmentByClass(Flayer, true)));
    }
    EXPECT_THAT(shopPool, ElementsAre("bow", "axe", "bow", "charm"));

    // This function orders its weights differently: the third place is armor here, while above it
    // gave nothing.
    EXPECT_EQ(IdOf(Maker().GetRandomEquipmentDataOfClass(VezaRozudora, {0, 0, 1, 0})), "mail");
    EXPECT_EQ(IdOf(Maker().GetRandomEquipmentDataOfClass(VezaRozudora, {0, 0, 0, 0, 1})), "nothing");
    EXPECT_EQ(IdOf(Maker().GetEquipmentGacha(Flayer, EquipmentGachaGroup::EquipmentClass, Common, 1).Get()), "axe");
    // The catalogue has no item of this class, and the universal ones do not stand in for it.
    EXPECT_FALSE(Maker().GetEquipmentGacha(Forester, EquipmentGachaGroup::EquipmentClass, Common, 1));
}

// An item that cannot be read is named where it was written, and leaves no empty place that a draw would meet.
TEST_F(GenerationTest, AnItemThatCannotBeReadLeavesTheRestOfTheCatalogueServing) {
    Load(R"(
loop: {base: loop, id: loop}
maker:
  type: EquipmentManager
  enchantmentManager: {}
  meleeEquipments: [loop, {type: WeaponData, id: axe, characterClass: Flayer}]
)");
    Maker().Initialize();
    // The text opens with an empty line, so `loop` stands on the second and the list that names it
    // on the sixth. The broken item is reported both at its definition and at its use.
    EXPECT_THAT(TakeErrors(), ElementsAre("test.yaml:2: 'test/loop' inherits from itself",
                                          "test.yaml:6: 'loop' is abstract, or has a mistake of its own"));
    std::vector<std::string> catalogue;
    for (const auto& kind : Maker().AllEquipments()) catalogue.push_back(IdOf(kind.Get()));
    EXPECT_THAT(catalogue, ElementsAre("axe"));
    EXPECT_EQ(IdOf(Maker().RandomEquipmentBySlotIndex(SlotIndex::Armor, {0, 1, 0, 0})), "axe");
}

TEST_F(GenerationTest, GemsAreDrawnByTierAndThenByFamily) {
    const auto& reforge = Get<GemReforgeData>("reforge");
    // Two draws for each gem, the tier and then the family. Ruby holds a quarter of the weight, so
    // 0.2499 is ruby and 0.2501 is opal. The third gem asks for an opal of the second tier, which
    // its group lacks, and the result is null.
    SystemRandom().Script({1, 0.2499f, 0, 0.2501f, 1, 1});
    EXPECT_EQ(IdOf(reforge.RandomGemByType(ReforgeType::Elite)), "ruby_2");
    EXPECT_EQ(IdOf(reforge.RandomGemByType(ReforgeType::Elite)), "opal_1");
    EXPECT_EQ(IdOf(reforge.RandomGemByType(ReforgeType::Elite)), "nothing");

    const auto& gems = Get<GemGroupManager>("gems");
    EXPECT_EQ(IdOf(gems.GetNextGemTierById("ruby_1")), "ruby_2");
    // ruby_2 is the last of its group, so there is no next tier.
    EXPECT_EQ(IdOf(gems.GetNextGemTierById("ruby_2")), "nothing");
    EXPECT_EQ(IdOf(gems.GetGemDataByPassiveId("opal_1_effect")), "opal_1");
}

TEST_F(GenerationTest, LuckyPointsFillUpAndCrestsCannotBeOverspent) {
    auto& combine = Get<GemCombineData>("combine");
    combine.AddLuckyPoint(98);
    EXPECT_FALSE(combine.IsLuckyPointFull());
    // The points of one failure are enough to go from 98 to full, and the ratio is then exactly 1.
    combine.AddLuckyPoint(combine.luckyPointPerFail);
    EXPECT_TRUE(combine.IsLuckyPointFull());
    EXPECT_EQ(combine.LuckyPointRatio(), 1);

    combine.AddLionCrest(1);
    EXPECT_TRUE(combine.SpendLionCrest(1));
    // The only crest is spent already, so the call refuses.
    EXPECT_FALSE(combine.SpendLionCrest(1));
    EXPECT_EQ(combine.GetRate(GemTier::Tier2), 0.5f);
    // A tier without an entry in the rates has a rate of 0.
    EXPECT_EQ(combine.GetRate(GemTier::Tier1), 0);
}

TEST_F(GenerationTest, TheTestersWeaponGrantIsEveryWeaponAtTheTopRankAndTheInventoryCanBeEmptied) {
    PlayPersistentDataSO& profile = LoadProfile();
    const std::size_t before = profile.Items().size();
    // However many weapons are granted, the profile is written once.
    EXPECT_EQ(WritesOf([&] { profile.GetEquipmentManager().GetTestAllWeapon(); }), 1);

    const auto& catalogue = profile.GetEquipmentManager();
    const auto weapons = std::ranges::count_if(catalogue.AllEquipments(), [](const auto& each) {
        return each->TargetSlot() == SlotIndex::DefaultWeapon || each->TargetSlot() == SlotIndex::RangeWeapon;
    });
    ASSERT_EQ(profile.Items().size(), before + weapons);
    // New items are appended, so those from the old size onwards are the granted ones.
    for (std::size_t given = before; given < profile.Items().size(); ++given) {
        const auto& weapon = *profile.Items()[given].As<EquipmentData>();
        EXPECT_EQ(weapon.Rank(), Unique) << weapon.Id();
        EXPECT_TRUE(weapon.Level() >= 1 && weapon.Level() <= 44) << weapon.Level();
        EXPECT_TRUE(weapon.IsLocked());
    }

    EXPECT_EQ(WritesOf([&] { profile.ClearItems(); }), 1);
    EXPECT_THAT(profile.Items(), IsEmpty());
    // The stored value must be emptied along with the runtime list, or the two would disagree.
    EXPECT_THAT(profile.Value()->items, IsEmpty());
}

TEST_F(GenerationTest, EveryShippedItemAndGemHasItsTextsAndPicture) {
    PlayPersistentDataSO& profile = LoadProfile();
    profile.GetEquipmentManager().GetTestAllEquipment();
    profile.GetAllGem();
    // Confirms that one item of each template was granted, so that the checks below cover the
    // whole catalogue.
    ASSERT_THAT(profile.Items(), SizeIs(profile.GetEquipmentManager().AllEquipments().size()));

    ItemList all = profile.Items();
    all.insert(all.end(), profile.GemsBag().begin(), profile.GemsBag().end());
    for (const auto& item : all) {
        EXPECT_NE(item->GetTitle(), "") << item->Id();
        EXPECT_TRUE(item->Icon()) << item->Id();
        // A brace left in the description means a placeholder that was not filled in.
        EXPECT_THAT(item->GetDesc(), testing::Not(HasSubstr("{"))) << item->Id();
    }
}

TEST_F(GenerationTest, GemsOfOneCutShareADrawingInTheirOwnColours) {
    const auto middleOf = [&](const std::string& gem) {
        // One pixel in the middle is enough to tell the colours apart, and the margin of 50 below
        // rules out a picture that is nearly grey.
        const Picture& picture = Get<GemData>(gem).Icon()->Pixels();
        return picture.At(picture.size.x / 2, picture.size.y / 2);
    };
    EXPECT_GT(middleOf("items/gems/ruby_3").r, middleOf("items/gems/ruby_3").g + 50);
    EXPECT_GT(middleOf("items/gems/emerald_3").g, middleOf("items/gems/emerald_3").r + 50);
}

} // namespace
} // namespace Quorvane2
