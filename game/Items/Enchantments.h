#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Items/ItemTypes.h"
#include "game/Parameters/Passive.h"

namespace Quorvane2::inline Items {

struct EnchantmentPassiveData {
    EnchantmentTier tier = EnchantmentTier::Tier1;
    Ref<Passive> passive;
};

struct EnchantmentRandomWeight {
    EnchantmentTier tier = EnchantmentTier::Tier1;
    int weight = 0;
};

/// One gameplay roll; the lowest tier when nothing has weight.
EnchantmentTier DrawEnchantmentTier(const std::vector<EnchantmentRandomWeight>& weights);

/// A family of enchantments, or of unique effects: one passive for each tier.
class EnchantmentGroup : public BaseSO {
public:
    const std::string& EnchantmentGroupName() const { return enchantmentGroupName; }
    int Weight() const { return weight; }
    const Ref<Sprite>& Icon() const { return icon; }
    const std::vector<EnchantmentPassiveData>& EnchantmentPassivesData() const { return enchantmentPassivesData; }

    Passive* GetPassiveByTier(EnchantmentTier tier) const;
    Passive* GetPassiveById(std::string_view passiveId) const;

    void Validate(Validation& check) const override;

private:
    DESCRIBED(EnchantmentGroup);

    std::string enchantmentGroupName;
    std::vector<EnchantmentPassiveData> enchantmentPassivesData;
    int weight = 0;
    Ref<Sprite> icon;
};

/// The ordinary enchantments. Every lookup and draw gives a template, or null.
class EnchantmentManager : public BaseSO {
public:
    const std::vector<Ref<EnchantmentGroup>>& AllEnchantGroups() const { return enchantmentGroups; }

    /// Draws the family, then the tier.
    Passive* RandomEnchantmentPassive() const;
    EnchantmentGroup* RandomEnchantmentGroup() const;
    EnchantmentTier RandomTier() const { return DrawEnchantmentTier(enchantRandomWeights); }

    EnchantmentGroup* GetEnchantmentGroupByPassiveId(std::string_view passiveId) const;
    Passive* GetPassiveById(std::string_view passiveId) const;

    void Validate(Validation& check) const override;

private:
    DESCRIBED(EnchantmentManager);

    std::vector<Ref<EnchantmentGroup>> enchantmentGroups;
    std::vector<EnchantmentRandomWeight> enchantRandomWeights;
};

/// The passive with that id in the first of the families that has one.
Passive* FindPassiveIn(const std::vector<Ref<EnchantmentGroup>>& groups, std::string_view passiveId);

} // namespace Quorvane2::inline Items
