#pragma once

#include <string_view>
#include <vector>

#include "game/Items/Enchantments.h"
#include "game/Items/EquipmentData.h"

namespace Quorvane2::inline Data {
class PlayPersistentDataSO;
}

namespace Quorvane2::inline Items {

enum class EquipmentGachaGroup {
    EquipmentClass,   ///< What only the class can use.
    ArtifactUniversal ///< What every class can.
};

/// One row of a weighted table of counts.
struct StatNumRate {
    int value = 0;
    int weight = 0;
};

struct StatNumberByRankRate {
    EquipmentRank rank = EquipmentRank::Common;
    std::vector<StatNumRate> statNumRates;
};

struct UniqueEnchantmentWeightByRank {
    EquipmentRank rank = EquipmentRank::Common;
    std::vector<EnchantmentRandomWeight> enchantmentRandomWeight;
};

using EquipmentList = std::vector<Ref<EquipmentData>>;

/// The catalogue of equipment, and the generator of new items. A pick gives a template; null when none fits.
class EquipmentManager : public BaseSO {
public:
    void Initialize() override;

    const EquipmentList& AllEquipments() const { return allEquipments; }

    /// The melee and ranged templates that a hero of the class can hold, as content lists them.
    EquipmentList WeaponsFor(CharacterClass characterClass) const;
    EquipmentData* GetEquipment(std::string_view equipmentId) const;

    // Picking a template

    /// One of the four kinds, each as likely.
    SlotIndex GetRandomSlot() const;

    /// Of any kind. The weights play no part.
    EquipmentData* GetRandomEquipmentData(const std::vector<int>& classWeights = {}) const;

    /// `classWeights` has one weight for each class, and a last one for a universal item of any kind. A class that has
    /// nothing for the slot gives a melee weapon.
    EquipmentData* RandomEquipmentBySlotIndex(SlotIndex slotIndex, const std::vector<int>& classWeights = {}) const;
    EquipmentData* RandomEquipmentByClass(CharacterClass characterClass, bool isIncludeUniversal) const;

    /// With weights for the four kinds, the class's first template of the kind drawn.
    EquipmentData* GetRandomEquipmentDataOfClass(CharacterClass characterClass,
                                                 const std::vector<int>& equipmentTypeWeightArray = {}) const;
    EquipmentData* GetRandomUniversalEquipmentData() const;

    // Rolling a copy

    /// Draws sockets, enchantments, the unique effect and the special description, in this order.
    Ref<EquipmentData> GenerateNewEquipmentData(const EquipmentData& originData, EquipmentRank rank, int level,
                                                bool isFixedEnchantmentSlot = false, int slotNum = 0) const;
    Ref<EquipmentData> GetEquipmentGacha(CharacterClass characterClass, EquipmentGachaGroup group, EquipmentRank rank,
                                         int level) const;

    int RollEnchantmentNum(EquipmentRank rank) const;
    int RollGemSlotNum(EquipmentRank rank, SlotIndex slotIndex) const;

    /// A `fixedNum` of -1 rolls the count.
    Passives RollNewEnchantment(EquipmentRank rank, int fixedNum) const;
    Passives RollEnchantmentSlot(int slotNum) const;
    Passive* RollingUniquePassive(const EquipmentData& originalData, EquipmentRank rank) const;
    EnchantmentTier GetUniqueEnchantmentTier(EquipmentRank rank) const;

    // For testers: one of each to the profile, at a random level.

    void GetTestAllEquipment();
    void GetTestAllWeapon();

    void Validate(Validation& check) const override;

private:
    DESCRIBED(EquipmentManager);

    template <class Filter>
    EquipmentList Where(Filter filter) const;
    EquipmentList OfClass(CharacterClass characterClass) const;
    EquipmentList Universal() const;

    Ref<PlayPersistentDataSO> playPersistentDataSo;
    Ref<EnchantmentManager> enchantmentManager;
    EquipmentList rangedEquipments;
    EquipmentList meleeEquipments;
    EquipmentList armorEquipments;
    EquipmentList artifactEquipments;
    std::vector<StatNumberByRankRate> enchantmentByRankRates;
    std::vector<StatNumberByRankRate> gemSlotByRankRates;
    std::vector<float> uniqueEnchantByRankRate;
    std::vector<UniqueEnchantmentWeightByRank> uniqueEnchantmentWeightByRanks;
    EquipmentList allEquipments;
};

} // namespace Quorvane2::inline Items
