/*
 * Rolls equipment for one class, with guaranteed ranks after a run of poor luck. For each pull,
 * PullRank raises the saved counters and settles the rank, GachaGlobalData draws the group,
 * PullLevel picks the level, and the equipment manager supplies the item. The weights and limits
 * sit in GachaGlobalData, while the counters belong to each GachaByClass.
 */
#include "game/Data/Gacha.h"

#include "engine/Math/Scalars.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"
#include "engine/Text/Localization.h"
#include "game/Data/CharacterClassConfig.h"
#include "game/Utils/Saturate.h"
#include "game/Utils/Tables.h"

namespace Quorvane2::inline Data {

ENGINE_TYPE(WeightEquipmentRank) {
    FIELD(equipmentRank);
    FIELD(weight);
}

ENGINE_TYPE(EquipmentGachaGroupWeight) {
    FIELD(group);
    FIELD(weight);
}

ENGINE_TYPE(GachaGlobalData, BaseSO) {
    FIELD(costPerTicket);
    FIELD(levelLimit);
    FIELD(equipmentRandomRanks);
    FIELD(bestToClaimCount);
    FIELD(secondToClaimCount);
    FIELD(equipmentGachaGroupWeights);
}

ENGINE_TYPE(GachaByClassData, Object) {
    FIELD(currentBestCount);
    FIELD(current2ndCount);
    type.Saved("Quorvane2.Data.GachaByClassData");
}

ENGINE_TYPE(GachaByClass, BaseVariable<Ref<GachaByClassData>>) {
    FIELD(gachaGlobalData).Required();
    FIELD(characterClass);
    FIELD(equipmentManager).Required();
    FIELD(characterClassConfig).Required();
    FIELD(icon);
    FIELD(bg);
    FIELD(title).Term();
    FIELD(description).Term();
}

EquipmentRank DrawRank(const std::vector<WeightEquipmentRank>& weights) {
    const WeightEquipmentRank* row = DrawRow(weights, &WeightEquipmentRank::weight);
    return row ? row->equipmentRank : EquipmentRank::Common;
}

EquipmentRank GachaGlobalData::GetGachaRank() {
    // Reading the forced rank also clears it, so it serves one pull. It replaces the draw but
    // still meets the guarantees in PullRank.
    const int forced = std::exchange(_forceRank, -1);
    return forced >= 0 ? static_cast<EquipmentRank>(forced) : DrawRank(equipmentRandomRanks);
}

EquipmentGachaGroup GachaGlobalData::GetEquipmentGachaGroup() const {
    const EquipmentGachaGroupWeight* row = DrawRow(equipmentGachaGroupWeights, &EquipmentGachaGroupWeight::weight);
    return row ? row->group : EquipmentGachaGroup::EquipmentClass;
}

void GachaGlobalData::Validate(Validation& check) const {
    BaseSO::Validate(check);
    check.Require(HasWeight(equipmentRandomRanks), "equipmentRandomRanks", "must sum to more than 0");
    check.Require(HasWeight(equipmentGachaGroupWeights), "equipmentGachaGroupWeights", "must sum to more than 0");
}

EquipmentList GachaByClass::Gacha(int count) {
    EquipmentList items;
    for (int pull = 0; pull < count; ++pull) {
        const EquipmentRank rank = PullRank();
        const EquipmentGachaGroup group = gachaGlobalData->GetEquipmentGachaGroup();
        const int level = PullLevel();
        // A pull that finds no item has already moved the counters, and the list can end up
        // shorter than count.
        if (auto item = equipmentManager->GetEquipmentGacha(characterClass, group, rank, level)) items.push_back(item);
    }
    Save(false);
    return items;
}

EquipmentRank GachaByClass::PullRank() {
    GachaByClassData& pulls = *Value();
    // Counted before the limits are compared, so with a limit of 10 the tenth pull is itself the
    // guaranteed one.
    pulls.currentBestCount = SaturatedSum(pulls.currentBestCount, 1);
    pulls.current2ndCount = SaturatedSum(pulls.current2ndCount, 1);

    const EquipmentRank drawn = gachaGlobalData->GetGachaRank();
    // Unique is tested first: when both guarantees fall due on one pull, the better one wins and
    // restarts both counts.
    if (drawn == EquipmentRank::Unique || pulls.currentBestCount >= gachaGlobalData->bestToClaimCount) {
        pulls.currentBestCount = pulls.current2ndCount = 0;
        return EquipmentRank::Unique;
    }
    if (drawn == EquipmentRank::Epic || pulls.current2ndCount >= gachaGlobalData->secondToClaimCount) {
        // The count towards a unique item keeps running, as an epic does not fulfil it.
        pulls.current2ndCount = 0;
        return EquipmentRank::Epic;
    }
    return drawn;
}

int GachaByClass::PullLevel() const {
    const Vec2 limit = gachaGlobalData->levelLimit;
    // The + 1 lets the upper limit itself come up: at hero level 10, limits of -2 and 4 give
    // levels 8 to 14.
    return characterClassConfig->Level() + CryptoRandom::Range(RoundToInt(limit.x), RoundToInt(limit.y) + 1);
}

bool GachaByClass::IsUnlocked() const {
    return characterClassConfig->IsUnlocked();
}

std::string GachaByClass::Title() const {
    return Localization::Translate(title);
}

std::string GachaByClass::Description() const {
    return Localization::Translate(description);
}

} // namespace Quorvane2::inline Data
