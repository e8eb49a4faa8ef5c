#pragma once

#include <cstdint>

#include "engine/Core/Signal.h"
#include "framework/Variables/BaseVariable.h"

namespace Velmora::inline Core {

struct LimitedUseData : Object {
    int usedCount = 0;
    std::int64_t lastDayReset = 0; ///< A day of the trusted clock.

    Ref<LimitedUseData> CreateCopy() const;
};

/// Counts how often something may still be used today.
class LimitedUseConfig : public BaseVariable<Ref<LimitedUseData>> {
public:
    int MaxUse() const { return maxUse; }
    bool Usable() const { return UseRemain() > 0; }

    /// Negative when the limit has been lowered below what was used.
    int UseRemain() const { return maxUse - Value()->usedCount; }

    /// Spends and saves one use, then calls `onUsed`; with none left it only logs.
    void TryUse(const Delegate<>& onUsed = {});

    /// Starts the count afresh on a later day. The owner calls it before showing the counter.
    void RefreshDay();

    Ref<LimitedUseData> CreateCopyInitializeValue() const override;

private:
    DESCRIBED(LimitedUseConfig);

    int maxUse = 1;
};

} // namespace Velmora::inline Core
