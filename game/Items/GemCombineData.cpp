/*
 * Keeps the player's lucky points and lion crests in the saved value, next to the fixed rates and
 * costs of combining gems. The methods change that value in place through references, so a change
 * is visible to the next reader at once, whether or not it has been saved.
 */
#include "game/Items/GemCombineData.h"

#include "engine/Reflection/Describe.h"
#include "game/Utils/Saturate.h"
#include "game/Utils/Tables.h"

namespace Quorvane2::inline Items {

ENGINE_TYPE(GemCombineSavedData, Object) {
    FIELD(luckyPoint);
    FIELD(lionCrest);
    type.Saved("Quorvane2.Items.GemCombineSavedData");
}

ENGINE_TYPE(GemCombineRate) {
    FIELD(tier);
    FIELD(rate).Within(0, 1);
}

ENGINE_TYPE(GemCombineData, BaseVariable<Ref<GemCombineSavedData>>) {
    FIELD(luckyPointPerFail);
    FIELD(lionCrestPerUse);
    FIELD(maxLuckyPoints).AtLeast(0);
    FIELD(componentToCombine);
    FIELD(gemCombineRates);
}

float GemCombineData::LuckyPointRatio() const {
    return static_cast<float>(Value()->luckyPoint) / static_cast<float>(maxLuckyPoints);
}

void GemCombineData::AddLuckyPoint(int amount) {
    int& points = Value()->luckyPoint;
    // The cap applies to the whole sum: 98 points and 5 more give 100. It also pulls down a stored
    // total above the limit.
    points = std::min(SaturatedSum(points, amount), maxLuckyPoints);
}

void GemCombineData::AddLionCrest(int amount) {
    int& crests = Value()->lionCrest;
    crests = SaturatedSum(crests, amount);
    Save(false);
}

bool GemCombineData::SpendLionCrest(int amount) {
    int& crests = Value()->lionCrest;
    // Too few crests leave the balance untouched; an exact balance may be spent down to 0.
    if (crests < amount) return false;
    crests -= amount;
    return true;
}

float GemCombineData::GetRate(GemTier tier) const {
    const GemCombineRate* row = FindRow(gemCombineRates, tier, &GemCombineRate::tier);
    return row ? row->rate : 0;
}

} // namespace Quorvane2::inline Items
