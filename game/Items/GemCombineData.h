#pragma once

#include <vector>

#include "framework/Variables/BaseVariable.h"
#include "game/Items/ItemTypes.h"

namespace Quorvane2::inline Items {

struct GemCombineSavedData : Object {
    int luckyPoint = 0;
    int lionCrest = 0;
};

/// The chance that gems of a tier combine.
struct GemCombineRate {
    GemTier tier = GemTier::Tier1;
    float rate = 0;
};

/// The rules of combining gems, and the player's lucky points and lion crests. Only `AddLionCrest` saves.
class GemCombineData : public BaseVariable<Ref<GemCombineSavedData>> {
public:
    Ref<GemCombineSavedData> CreateCopyInitializeValue() const override { return New<GemCombineSavedData>(); }

    /// When they are, the next combine is certain.
    bool IsLuckyPointFull() const { return Value()->luckyPoint >= maxLuckyPoints; }
    float LuckyPointRatio() const;
    void AddLuckyPoint(int amount);
    void ResetLuckyPoint() { Value()->luckyPoint = 0; }

    void AddLionCrest(int amount);
    bool SpendLionCrest(int amount);

    /// 0 for a tier that is not listed.
    float GetRate(GemTier tier) const;

    int luckyPointPerFail = 5;
    int lionCrestPerUse = 1;
    int maxLuckyPoints = 100;
    int componentToCombine = 3;
    std::vector<GemCombineRate> gemCombineRates;
};

} // namespace Quorvane2::inline Items
