/*
 * Draws and looks up the passives that enchant items. A random draw picks a family, then a tier by
 * weight, and the family's row for that tier gives the passive. A lookup by id walks the same
 * tables in order and stops at the first match. The pointers handed out are templates, which the
 * item code copies before it attaches them.
 */
#include "game/Items/Enchantments.h"

#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"
#include "game/Utils/Tables.h"

namespace Quorvane2::inline Items {

ENGINE_TYPE(EnchantmentPassiveData) {
    FIELD(tier);
    // GetPassiveById dereferences each row's passive without a test, so every row needs one.
    FIELD(passive).Required();
}

ENGINE_TYPE(EnchantmentRandomWeight) {
    FIELD(tier);
    FIELD(weight);
}

ENGINE_TYPE(EnchantmentGroup, BaseSO) {
    FIELD(enchantmentGroupName);
    FIELD(enchantmentPassivesData);
    FIELD(weight);
    FIELD(icon);
}

ENGINE_TYPE(EnchantmentManager, BaseSO) {
    FIELD(enchantmentGroups);
    FIELD(enchantRandomWeights);
}

EnchantmentTier DrawEnchantmentTier(const std::vector<EnchantmentRandomWeight>& weights) {
    const EnchantmentRandomWeight* row = DrawRow(weights, &EnchantmentRandomWeight::weight);
    // With weights 6, 3 and 1 the second row comes up 3 times in 10.
    return row ? row->tier : EnchantmentTier::Tier1;
}

// Null when the family has no row for the tier, so callers must be ready for a draw that gives
// nothing.
Passive* EnchantmentGroup::GetPassiveByTier(EnchantmentTier tier) const {
    const EnchantmentPassiveData* row = FindRow(enchantmentPassivesData, tier, &EnchantmentPassiveData::tier);
    return row ? row->passive.Get() : nullptr;
}

Passive* EnchantmentGroup::GetPassiveById(std::string_view passiveId) const {
    for (const EnchantmentPassiveData& row : enchantmentPassivesData) {
        if (row.passive->Id() == passiveId) return row.passive.Get();
    }
    return nullptr;
}

void EnchantmentGroup::Validate(Validation& check) const {
    BaseSO::Validate(check);
    for (const EnchantmentPassiveData& row : enchantmentPassivesData) {
        // An empty row is already reported by the field's Required, and has no id to check.
        if (!row.passive) continue;
        check.Require(!row.passive->Id().empty(), "enchantmentPassivesData", "need ids, by which they are saved");
        check.Claim("passive id", row.passive->Id(), "enchantmentPassivesData");
    }
}

Passive* EnchantmentManager::RandomEnchantmentPassive() const {
    const EnchantmentGroup* group = RandomEnchantmentGroup();
    // Without a family no tier is drawn.
    return group ? group->GetPassiveByTier(RandomTier()) : nullptr;
}

EnchantmentGroup* EnchantmentManager::RandomEnchantmentGroup() const {
    return DrawAsset(enchantmentGroups);
}

EnchantmentGroup* EnchantmentManager::GetEnchantmentGroupByPassiveId(std::string_view passiveId) const {
    for (const auto& group : enchantmentGroups) {
        if (group->GetPassiveById(passiveId)) return group.Get();
    }
    return nullptr;
}

Passive* EnchantmentManager::GetPassiveById(std::string_view passiveId) const {
    return FindPassiveIn(enchantmentGroups, passiveId);
}

void EnchantmentManager::Validate(Validation& check) const {
    BaseSO::Validate(check);
    // With no weight at all, every draw would fall back to Tier1.
    check.Require(HasWeight(enchantRandomWeights), "enchantRandomWeights", "must sum to more than 0");
}

Passive* FindPassiveIn(const std::vector<Ref<EnchantmentGroup>>& groups, std::string_view passiveId) {
    for (const auto& group : groups) {
        if (Passive* passive = group->GetPassiveById(passiveId)) return passive;
    }
    return nullptr;
}

} // namespace Quorvane2::inline Items
