/*
 * Draws a random gem for a chosen kind of reforging. The kind selects a row of tier weights, the
 * weights give a tier, and the gem manager then picks a family and returns its gem of that tier.
 * The result can be null where the drawn family lacks the tier.
 */
#include "game/Items/GemReforgeData.h"

#include "engine/Reflection/Describe.h"
#include "game/Utils/Tables.h"

namespace Quorvane2::inline Items {

ENGINE_ENUM(ReforgeType, Basic, Standard, Advanced, Elite);

ENGINE_TYPE(ReforgeRate) {
    FIELD(reforgeType);
    FIELD(cost);
    FIELD(reforgeRates);
}

ENGINE_TYPE(GemReforgeData, BaseSO) {
    FIELD(gemGroupManager).Required();
    FIELD(reforgeRates);
}

const ReforgeRate* GemReforgeData::GetRateByType(ReforgeType reforgeType) const {
    return FindRow(reforgeRates, reforgeType, &ReforgeRate::reforgeType);
}

GemTier GemReforgeData::RandomByType(ReforgeType reforgeType) const {
    const ReforgeRate* rate = GetRateByType(reforgeType);
    const ReforgeWeight* row = rate ? DrawRow(rate->reforgeRates, &ReforgeWeight::weight) : nullptr;
    // A kind with no row, or a draw that yields nothing, falls back to Tier1 instead of failing.
    return row ? row->tier : GemTier::Tier1;
}

GemData* GemReforgeData::RandomGemByType(ReforgeType reforgeType) const {
    return gemGroupManager->GetRandomGemOfTier(RandomByType(reforgeType));
}

void GemReforgeData::Validate(Validation& check) const {
    BaseSO::Validate(check);
    // Goes through the enum rather than the table, so a kind that has no row at all is reported
    // too, as is any kind added later.
    for (const ReforgeType reforgeType : EnumValues<ReforgeType>()) {
        const ReforgeRate* rate = GetRateByType(reforgeType);
        check.Require(rate && HasWeight(rate->reforgeRates), "reforgeRates",
                      "need weights for " + EnumName(reforgeType));
    }
}

} // namespace Quorvane2::inline Items
