/*
 * Keeps the catalogue of item templates and generates new items from it. Initialize joins the four
 * lists of kinds into one, which most picks then filter by class, slot or universality before
 * drawing. GenerateNewEquipmentData copies the chosen template, rolls sockets, enchantments and a
 * unique effect from tables keyed by rank, and hands the result to the item's SetRankAndLevel.
 * Picks return templates that belong to the catalogue, while the generating methods return new
 * copies.
 */
#include "game/Items/EquipmentManager.h"

#include "engine/Reflection/Describe.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/Utils/EquipmentUtils.h"
#include "game/Utils/Tables.h"

namespace Quorvane2::inline Items {

namespace {

// Used as upper bounds that are themselves never drawn, so 4 gives the indexes 0 to 3. RankCount
// is cast straight to EquipmentRank and has to follow that enum.
constexpr int EquipmentKinds = 4;
constexpr int RankCount = 4;
constexpr int HighestTestLevel = 44;

// Two steps: find the rank's table, then draw one of its rows by weight. With value 1 at weight 3
// and value 2 at weight 1, the result is 2 one time in four. A missing rank or a table without a
// drawable row gives 0.
int RollCount(const std::vector<StatNumberByRankRate>& table, EquipmentRank rank) {
    const StatNumberByRankRate* ofRank = FindRow(table, rank, &StatNumberByRankRate::rank);
    const StatNumRate* row = ofRank ? DrawRow(ofRank->statNumRates, &StatNumRate::weight) : nullptr;
    return row ? row->value : 0;
}

} // namespace

ENGINE_ENUM(EquipmentGachaGroup, EquipmentClass, ArtifactUniversal);

ENGINE_TYPE(StatNumRate) {
    FIELD(value);
    FIELD(weight);
}

ENGINE_TYPE(StatNumberByRankRate) {
    FIELD(rank);
    FIELD(statNumRates);
}

ENGINE_TYPE(UniqueEnchantmentWeightByRank) {
    FIELD(rank);
    FIELD(enchantmentRandomWeight);
}

ENGINE_TYPE(EquipmentManager, BaseSO) {
    FIELD(playPersistentDataSo).Default("profile/player");
    FIELD(enchantmentManager).Required();
    FIELD(rangedEquipments);
    FIELD(meleeEquipments);
    FIELD(armorEquipments);
    FIELD(artifactEquipments);
    FIELD(enchantmentByRankRates);
    FIELD(gemSlotByRankRates);
    // One chance for each rank, in the order of the enum, since the rank's number is used as the
    // index.
    FIELD(uniqueEnchantByRankRate).Within(0, 1);
    FIELD(uniqueEnchantmentWeightByRanks);
    METHOD(GetTestAllEquipment);
    METHOD(GetTestAllWeapon);
}

// Keeps catalogue order. It dereferences each entry without a test, which works because Initialize
// leaves empty places out.
template <class Filter>
EquipmentList EquipmentManager::Where(Filter filter) const {
    EquipmentList pool;
    for (const auto& equipment : allEquipments) {
        if (filter(*equipment)) pool.push_back(equipment);
    }
    return pool;
}

EquipmentList EquipmentManager::WeaponsFor(CharacterClass characterClass) const {
    EquipmentList weapons;
    for (const auto* kind : {&meleeEquipments, &rangedEquipments}) {
        std::ranges::copy_if(*kind, std::back_inserter(weapons), [&](const Ref<EquipmentData>& each) {
            // These are the lists as content wrote them, which may have empty places, so each
            // entry is tested first.
            return each && each->CheckEquipForClass(characterClass);
        });
    }
    return weapons;
}

// Goes by the listed classes alone; a universal item that lists none is not found here.
EquipmentList EquipmentManager::OfClass(CharacterClass characterClass) const {
    return Where([&](const EquipmentData& each) { return each.ListsClass(characterClass); });
}

EquipmentList EquipmentManager::Universal() const {
    return Where([](const EquipmentData& each) { return each.IsUniversalClass(); });
}

void EquipmentManager::Initialize() {
    BaseSO::Initialize();
    // Lets Initialize run again without doubling the catalogue.
    allEquipments.clear();
    // A place whose item could not be read is named where it was written; the rest of the catalogue still serves.
    for (const auto* kind : {&rangedEquipments, &meleeEquipments, &armorEquipments, &artifactEquipments})
        std::ranges::copy_if(*kind, std::back_inserter(allEquipments), [](const auto& each) { return bool(each); });
}

EquipmentData* EquipmentManager::GetEquipment(std::string_view equipmentId) const {
    return FindAsset(allEquipments, equipmentId, &EquipmentData::Id);
}

SlotIndex EquipmentManager::GetRandomSlot() const {
    // The index runs over the same four kinds as the weights given to
    // GetRandomEquipmentDataOfClass.
    return EquipmentUtils::EquipmentIndexToSlotIndex(CryptoRandom::Range(0, EquipmentKinds));
}

EquipmentData* EquipmentManager::GetRandomEquipmentData(const std::vector<int>&) const {
    return RandomEquipmentBySlotIndex(GetRandomSlot());
}

EquipmentData* EquipmentManager::RandomEquipmentBySlotIndex(SlotIndex slotIndex,
                                                            const std::vector<int>& classWeights) const {
    // Without class weights, the whole list of the kind is drawn from, whatever class its items
    // are for.
    if (classWeights.empty()) {
        switch (slotIndex) {
        case SlotIndex::DefaultWeapon: return DrawAny(meleeEquipments);
        case SlotIndex::RangeWeapon: return DrawAny(rangedEquipments);
        case SlotIndex::Armor: return DrawAny(armorEquipments);
        case SlotIndex::Artifacts: return DrawAny(artifactEquipments);
        default: return nullptr;
        }
    }

    const int drawn = DrawIndex(classWeights);
    // With weights 5, 3 and 2, index 2 is the last and gives a universal item, for which the
    // requested slot is ignored. Index 0 or 1 is cast to a CharacterClass, so the weights must
    // follow the order of that enum.
    if (drawn == std::ssize(classWeights) - 1) return GetRandomUniversalEquipmentData();

    const auto drawFor = [&](SlotIndex slot) {
        return DrawAny(Where([&](const EquipmentData& each) {
            return each.TargetSlot() == slot && each.ListsClass(static_cast<CharacterClass>(drawn));
        }));
    };
    EquipmentData* pick = drawFor(slotIndex);
    // The second draw can also find nothing, so the result may still be null.
    return pick ? pick : drawFor(SlotIndex::DefaultWeapon);
}

EquipmentData* EquipmentManager::RandomEquipmentByClass(CharacterClass characterClass, bool isIncludeUniversal) const {
    EquipmentList pool = OfClass(characterClass);
    // Universal items join the same pool, so their share of the draws grows with their number.
    if (isIncludeUniversal) std::ranges::copy(Universal(), std::back_inserter(pool));
    return DrawAny(pool);
}

EquipmentData* EquipmentManager::GetRandomEquipmentDataOfClass(CharacterClass characterClass,
                                                               const std::vector<int>& equipmentTypeWeightArray) const {
    const EquipmentList pool = OfClass(characterClass);
    if (equipmentTypeWeightArray.empty()) return DrawAny(pool);
    const SlotIndex slot = EquipmentUtils::EquipmentIndexToSlotIndex(DrawIndex(equipmentTypeWeightArray));
    // No other kind is tried: when the class has nothing of the kind drawn, the result is null.
    return FindAsset(pool, slot, &EquipmentData::TargetSlot);
}

EquipmentData* EquipmentManager::GetRandomUniversalEquipmentData() const {
    return DrawAny(Universal());
}

// The template itself stays unchanged. The level may be out of range here, as SetRankAndLevel
// clamps it.
Ref<EquipmentData> EquipmentManager::GenerateNewEquipmentData(const EquipmentData& originData, EquipmentRank rank,
                                                              int level, bool isFixedEnchantmentSlot,
                                                              int slotNum) const {
    Ref<EquipmentData> item = originData.CreateCopy<EquipmentData>();
    EquipmentRoll roll{.rank = rank, .level = level, .gemSlot = RollGemSlotNum(rank, item->TargetSlot())};
    // An artifact gets no list at all, so SetRankAndLevel keeps the enchantments it has. Other
    // kinds always get a list, and even an empty one replaces what was there.
    if (item->TargetSlot() != SlotIndex::Artifacts) {
        roll.passives = RollNewEnchantment(rank, isFixedEnchantmentSlot ? slotNum : -1);
    }
    // The template's passive can be passed on directly, because SetRankAndLevel copies it. When
    // nothing is rolled, the list stays unset and the unique passives are kept.
    if (Passive* unique = RollingUniquePassive(originData, rank)) roll.passivesUnique = Passives{unique};
    // Three texts give an index from 0 to 2.
    roll.specialIndex = CryptoRandom::Range(0, originData.SpecialUniqueDescCount());
    item->SetRankAndLevel(roll);
    return item;
}

Ref<EquipmentData> EquipmentManager::GetEquipmentGacha(CharacterClass characterClass, EquipmentGachaGroup group,
                                                       EquipmentRank rank, int level) const {
    const EquipmentData* pick = DrawAny(Where([&](const EquipmentData& each) {
        // Tested first, so a universal item that also lists the class still counts only as
        // universal.
        if (each.IsUniversalClass()) return group == EquipmentGachaGroup::ArtifactUniversal;
        return group == EquipmentGachaGroup::EquipmentClass && each.ListsClass(characterClass);
    }));
    return pick ? GenerateNewEquipmentData(*pick, rank, level) : nullptr;
}

int EquipmentManager::RollEnchantmentNum(EquipmentRank rank) const {
    return RollCount(enchantmentByRankRates, rank);
}

int EquipmentManager::RollGemSlotNum(EquipmentRank rank, SlotIndex slotIndex) const {
    // An artifact has no sockets, whatever the table says for its rank.
    return slotIndex == SlotIndex::Artifacts ? 0 : RollCount(gemSlotByRankRates, rank);
}

Passives EquipmentManager::RollNewEnchantment(EquipmentRank rank, int fixedNum) const {
    // Only -1 asks for a roll; a fixed 0 really means no enchantments.
    return RollEnchantmentSlot(fixedNum == -1 ? RollEnchantmentNum(rank) : fixedNum);
}

// Each slot draws independently, so the same passive can come up twice. A draw that finds nothing
// is skipped, so the list can be shorter than slotNum, and it is empty for a count of 0 or less.
Passives EquipmentManager::RollEnchantmentSlot(int slotNum) const {
    Passives enchantments;
    for (int slot = 0; slot < slotNum; ++slot) {
        const Passive* passive = enchantmentManager->RandomEnchantmentPassive();
        if (passive) enchantments.push_back(passive->CreateCopy<Passive>());
    }
    return enchantments;
}

Passive* EquipmentManager::RollingUniquePassive(const EquipmentData& originalData, EquipmentRank rank) const {
    if (originalData.UniqueEnchantmentGroups().empty()) return nullptr;
    // With a rate of 0.25, a value of 0.2 goes on and 0.3 ends without a unique effect.
    if (CryptoRandom::Value() > ClampedRow(uniqueEnchantByRankRate, static_cast<int>(rank))) return nullptr;
    const EnchantmentTier tier = GetUniqueEnchantmentTier(rank);
    const EnchantmentGroup* group = DrawAsset(originalData.UniqueEnchantmentGroups());
    // The tier was drawn without regard to the family, so a family without that tier gives null.
    return group ? group->GetPassiveByTier(tier) : nullptr;
}

EnchantmentTier EquipmentManager::GetUniqueEnchantmentTier(EquipmentRank rank) const {
    const auto* ofRank = FindRow(uniqueEnchantmentWeightByRanks, rank, &UniqueEnchantmentWeightByRank::rank);
    // A rank without a row gets the lowest tier and not an error.
    return ofRank ? DrawEnchantmentTier(ofRank->enchantmentRandomWeight) : EnchantmentTier::Tier1;
}

void EquipmentManager::GetTestAllEquipment() {
    EquipmentList items;
    for (const auto& equipment : allEquipments) {
        const auto rank = static_cast<EquipmentRank>(CryptoRandom::Range(0, RankCount));
        // The added 1 makes the highest test level itself possible.
        items.push_back(GenerateNewEquipmentData(*equipment, rank, CryptoRandom::Range(1, HighestTestLevel + 1)));
    }
    playPersistentDataSo->ReceiveNewEquipments(items, true);
}

void EquipmentManager::GetTestAllWeapon() {
    EquipmentList items;
    for (const auto& equipment : allEquipments) {
        const SlotIndex slot = equipment->TargetSlot();
        // Armour and artifacts are passed over. The rank is fixed for the rest, and only the level
        // varies.
        if (slot != SlotIndex::DefaultWeapon && slot != SlotIndex::RangeWeapon) continue;
        const int level = CryptoRandom::Range(1, HighestTestLevel + 1);
        items.push_back(GenerateNewEquipmentData(*equipment, EquipmentRank::Unique, level));
    }
    playPersistentDataSo->ReceiveNewEquipments(items, true);
}

void EquipmentManager::Validate(Validation& check) const {
    BaseSO::Validate(check);
    // Checks the four lists and not the joined catalogue, where empty places have already been
    // dropped and could not be reported.
    const auto requireKind = [&](const EquipmentList& list, SlotIndex slot) {
        const CatalogueList catalogue = CatalogueListOf(slot);
        for (const auto& equipment : list) {
            check.Require(equipment && equipment->TargetSlot() == slot && !equipment->Id().empty(), catalogue.field,
                          "must each have an id and be of the kind " + EnumName(slot));
            // Supplies the other side of the Join in EquipmentData::Validate, by which an item
            // that can be owned is matched to a list. An empty place has no name to include.
            if (equipment) check.Include(catalogue.kind, equipment->ContentName(), catalogue.field);
        }
    };
    requireKind(rangedEquipments, SlotIndex::RangeWeapon);
    requireKind(meleeEquipments, SlotIndex::DefaultWeapon);
    requireKind(armorEquipments, SlotIndex::Armor);
    requireKind(artifactEquipments, SlotIndex::Artifacts);
}

} // namespace Quorvane2::inline Items
