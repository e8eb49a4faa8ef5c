/*
 * Looks gems up by id, by passive id or by tier, across families that each hold their own tiers.
 * Initialize flattens the families into allGems, which the look-ups by id search, so it must run
 * before them. Moving to the next tier and drawing at random go through the families instead,
 * because a gem holds no link back to its own.
 */
#include "game/Items/GemGroups.h"

#include "engine/Reflection/Describe.h"
#include "game/Utils/Tables.h"

namespace Quorvane2::inline Items {

ENGINE_TYPE(GemTierWeight) {
    FIELD(tier);
    FIELD(weight);
}

ENGINE_TYPE(GemGroup, BaseSO) {
    FIELD(gemsData);
    FIELD(weight);
}

ENGINE_TYPE(GemGroupManager, BaseSO) {
    FIELD(gemGroups);
}

GemData* GemGroup::GetGemTier(GemTier curTier) const {
    return FindAsset(gemsData, curTier, &GemData::Tier);
}

GemData* GemGroup::GetNextGemTier(GemTier curTier) const {
    // Tier2 leads to Tier3. Past Tier5 the number matches no named tier, so the family has no gem
    // for it and the result is null.
    return GetGemTier(static_cast<GemTier>(static_cast<int>(curTier) + 1));
}

void GemGroup::Validate(Validation& check) const {
    BaseSO::Validate(check);
    for (const auto& gem : gemsData) {
        // The order of the tests matters: an empty place fails on the first one, before anything
        // is read through it.
        check.Require(gem && !gem->Id().empty() && !gem->GemPassive().Id().empty(), "gemsData",
                      "need an id for every gem and its passive, which are saved by it");
        // A family that repeats another's name repeats its ids, which is mended where the name is given.
        if (gem)
            check.Claim("passive id", gem->GemPassive().Id(),
                        check.PlaceOfParameter(gem->ContentName(), "name", "gemsData"));
    }
}

void GemGroupManager::Validate(Validation& check) const {
    BaseSO::Validate(check);
    for (const auto& group : gemGroups) {
        if (!group) continue;
        for (const auto& gem : group->GetGemData()) {
            // Marks the gem as listed, which is what GemData::Validate asks for through Join.
            if (gem) check.Include("gem", gem->ContentName(), "gemGroups");
        }
    }
}

void GemGroupManager::Initialize() {
    BaseSO::Initialize();
    // Without this, a second Initialize would list each gem twice.
    allGems.clear();
    for (const auto& group : gemGroups) {
        allGems.insert(allGems.end(), group->GetGemData().begin(), group->GetGemData().end());
    }
}

GemData* GemGroupManager::GetGemById(std::string_view gemId) const {
    return FindAsset(allGems, gemId, &GemData::Id);
}

GemData* GemGroupManager::GetGemDataByPassiveId(std::string_view passiveId) const {
    return FindAsset(allGems, passiveId,
                     [](const GemData& gem) -> const std::string& { return gem.GemPassive().Id(); });
}

Passive* GemGroupManager::GetGemPassiveById(std::string_view passiveId) const {
    const GemData* gem = GetGemDataByPassiveId(passiveId);
    return gem ? &gem->GemPassive() : nullptr;
}

GemData* GemGroupManager::GetNextGemTierById(std::string_view gemId) const {
    for (const auto& group : gemGroups) {
        // Searches family by family rather than in allGems, since the family that holds the gem is
        // needed to find its next tier.
        const GemData* gem = FindAsset(group->GetGemData(), gemId, &GemData::Id);
        if (gem) return group->GetNextGemTier(gem->Tier());
    }
    return nullptr;
}

GemData* GemGroupManager::GetRandomGemOfTier(GemTier tier) const {
    const GemGroup* group = DrawAsset(gemGroups);
    // The family is drawn before the tier is looked at, so one that lacks the tier gives null and
    // no second draw is made.
    return group ? group->GetGemTier(tier) : nullptr;
}

} // namespace Quorvane2::inline Items
