/*
 * Keeps a saved count of uses against a daily limit: TryUse spends from it, and RefreshDay clears
 * it once the day number has grown.
 */
#include "framework/Core/LimitedUseConfig.h"

#include "engine/Reflection/Describe.h"
#include "engine/Reflection/ObjectCopier.h"
#include "framework/DebugUtils/Nestrel.h"
#include "framework/Times/TimeUtils.h"

namespace Velmora::inline Core {

ENGINE_TYPE(LimitedUseData, Object) {
    type.Saved("Velmora.Core.LimitedUseData");
    FIELD(usedCount);
    FIELD(lastDayReset);
}

ENGINE_TYPE(LimitedUseConfig, BaseVariable<Ref<LimitedUseData>>) {
    FIELD(maxUse).AtLeast(0);
}

Ref<LimitedUseData> LimitedUseData::CreateCopy() const {
    return Clone(*this);
}

void LimitedUseConfig::TryUse(const Delegate<>& onUsed) {
    if (!Usable()) {
        Nestrel::Log(Name() + " is cannot use anymore");
        return;
    }
    ++Value()->usedCount;
    Save(true);
    // Runs after the count has gone up, so a callback that asks UseRemain sees this use as spent.
    onUsed();
}

void LimitedUseConfig::RefreshDay() {
    const std::int64_t today = TimeUtils::CurrentDays();
    LimitedUseData& data = *Value();
    // A clock that went back changes nothing: with 100 stored, days 99 and 100 return here, and
    // 101 resets the count.
    if (data.lastDayReset >= today) return;
    data.lastDayReset = today;
    data.usedCount = 0;
    Save(true);
}

Ref<LimitedUseData> LimitedUseConfig::CreateCopyInitializeValue() const {
    // Copying keeps later counting out of the configured start value.
    return initializeValue ? initializeValue->CreateCopy() : New<LimitedUseData>();
}

} // namespace Velmora::inline Core
