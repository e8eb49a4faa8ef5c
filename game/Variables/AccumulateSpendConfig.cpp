/*
 * Counts the spends of the current day and raises the price by that count. `Load` has to run
 * before the others, because they work on `today`, the copy that it fills from the saved value.
 */
#include "game/Variables/AccumulateSpendConfig.h"

#include "engine/Math/Scalars.h"
#include "engine/Reflection/Describe.h"
#include "framework/DebugUtils/Nestrel.h"
#include "framework/Times/TimeUtils.h"
#include "game/Utils/Saturate.h"

namespace Quorvane2::inline Variables {

ENGINE_TYPE(AccumulateSpendData) {
    FIELD(lastDayReset);
    FIELD(spentToday);
    type.Saved("Quorvane2.Variables.AccumulateSpendData");
}

ENGINE_TYPE(AccumulateSpendConfig, BaseVariable<AccumulateSpendData>) {
    FIELD(incremental);
}

VELMORA_CLOSING(AccumulateSpendConfigListener);

void AccumulateSpendConfig::Load() {
    today = Value();
    // The same day, or an earlier one, keeps the count.
    if (TimeUtils::CurrentDays() <= today.lastDayReset) return;
    today = {.lastDayReset = TimeUtils::CurrentDays()};
    Save(true);
}

int AccumulateSpendConfig::GetValue(int baseValue) const {
    // With an increment of 0.5 and two spends, a base of 100 costs (0.5 * 2 + 1) * 100 = 200.
    return RoundToInt((incremental * static_cast<float>(today.spentToday) + 1) * static_cast<float>(baseValue));
}

void AccumulateSpendConfig::OnSpent() {
    today.spentToday = SaturatedSum(today.spentToday, 1);
    Nestrel::LogFormat("{0} spent {1} times", Name(), today.spentToday);
    Save(true);
}

void AccumulateSpendConfig::Save(bool write) {
    // The working copy goes into the variable first, so that the base class saves the new count.
    SetValue(today);
    BaseVariable::Save(write);
}

} // namespace Quorvane2::inline Variables
