#pragma once

#include <vector>

#include "game/Items/GemGroups.h"

namespace Quorvane2::inline Items {

enum class ReforgeType { Basic, Standard, Advanced, Elite };

using ReforgeWeight = GemTierWeight;

struct ReforgeRate {
    ReforgeType reforgeType = ReforgeType::Basic;
    int cost = 0; ///< In rune fragments.
    std::vector<ReforgeWeight> reforgeRates;
};

/// What each kind of reforging costs, and which tiers it yields.
class GemReforgeData : public BaseSO {
public:
    const ReforgeRate* GetRateByType(ReforgeType reforgeType) const;
    GemTier RandomByType(ReforgeType reforgeType) const;

    /// Draws the tier, then the family.
    GemData* RandomGemByType(ReforgeType reforgeType) const;

    void Validate(Validation& check) const override;

private:
    DESCRIBED(GemReforgeData);

    Ref<GemGroupManager> gemGroupManager;
    std::vector<ReforgeRate> reforgeRates;
};

} // namespace Quorvane2::inline Items
