#pragma once

#include <string_view>
#include <vector>

#include "game/Items/GemData.h"

namespace Quorvane2::inline Items {

/// One row of a weighted table of gem tiers.
struct GemTierWeight {
    GemTier tier = GemTier::Tier1;
    int weight = 0;
};

/// A family of gems, one for each tier.
class GemGroup : public BaseSO {
public:
    const std::vector<Ref<GemData>>& GetGemData() const { return gemsData; }
    int Weight() const { return weight; }

    GemData* GetGemTier(GemTier curTier) const;
    GemData* GetNextGemTier(GemTier curTier) const;

    void Validate(Validation& check) const override;

private:
    DESCRIBED(GemGroup);

    std::vector<Ref<GemData>> gemsData;
    int weight = 1000;
};

/// The catalogue of gems. Every lookup gives a template, or null.
class GemGroupManager : public BaseSO {
public:
    void Validate(Validation& check) const override;
    void Initialize() override;

    const std::vector<Ref<GemData>>& AllGems() const { return allGems; }

    GemData* GetGemById(std::string_view gemId) const;
    GemData* GetGemDataByPassiveId(std::string_view passiveId) const;
    Passive* GetGemPassiveById(std::string_view passiveId) const;
    GemData* GetNextGemTierById(std::string_view gemId) const;

    /// Of a family drawn by weight.
    GemData* GetRandomGemOfTier(GemTier tier) const;

private:
    DESCRIBED(GemGroupManager);

    std::vector<Ref<GemGroup>> gemGroups;
    std::vector<Ref<GemData>> allGems;
};

} // namespace Quorvane2::inline Items
