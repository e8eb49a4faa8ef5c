#pragma once

#include <string>
#include <vector>

#include "game/Items/EquipmentManager.h"

namespace Quorvane2::inline Data {

class CharacterClassConfig;

struct WeightEquipmentRank {
    EquipmentRank equipmentRank = EquipmentRank::Common;
    int weight = 0;
};

/// One gameplay roll; the lowest rank when nothing has weight.
EquipmentRank DrawRank(const std::vector<WeightEquipmentRank>& weights);

struct EquipmentGachaGroupWeight {
    EquipmentGachaGroup group = EquipmentGachaGroup::EquipmentClass;
    int weight = 0;
};

/// The settings that every class's gacha shares.
class GachaGlobalData : public BaseSO {
public:
    /// The forced rank, once; otherwise a draw.
    EquipmentRank GetGachaRank();
    EquipmentGachaGroup GetEquipmentGachaGroup() const;

    /// The number of a rank for the next pull; -1 for none.
    void SetForceRank(int forceRank) { _forceRank = forceRank; }

    void Validate(Validation& check) const override;

    int costPerTicket = 160; ///< In premium currency.
    Vec2 levelLimit{-2, 4};  ///< An item's level less the hero's.
    std::vector<WeightEquipmentRank> equipmentRandomRanks;
    int bestToClaimCount = 50;   ///< Pulls that guarantee a unique item.
    int secondToClaimCount = 10; ///< Pulls that guarantee an epic one.
    std::vector<EquipmentGachaGroupWeight> equipmentGachaGroupWeights;

private:
    int _forceRank = -1;
};

/// The pulls since the last unique item, and since the last that was at least epic.
struct GachaByClassData : Object {
    int currentBestCount = 0;
    int current2ndCount = 0;

    /// Both at 0.
    Ref<GachaByClassData> CreateCopy() const { return New<GachaByClassData>(); }
};

/// One class's gacha.
class GachaByClass : public BaseVariable<Ref<GachaByClassData>> {
public:
    Ref<GachaByClassData> CreateCopyInitializeValue() const override { return New<GachaByClassData>(); }

    /// The caller charges the tickets, and gives the items to the profile. A pull from an empty pool gives nothing.
    EquipmentList Gacha(int count);

    /// The pulls since the last unique item.
    int BestGachaRemain() const { return Value()->currentBestCount; }

    bool IsUnlocked() const;
    CharacterClassConfig& GetCharacterClassConfig() const { return *characterClassConfig; }
    CharacterClass GetCharacterClass() const { return characterClass; }
    GachaGlobalData& GetGachaGlobalData() const { return *gachaGlobalData; }
    const Ref<Sprite>& Icon() const { return icon; }
    const Ref<Sprite>& Bg() const { return bg; }
    std::string Title() const;
    std::string Description() const;

private:
    DESCRIBED(GachaByClass);

    EquipmentRank PullRank();
    int PullLevel() const;

    Ref<GachaGlobalData> gachaGlobalData;
    CharacterClass characterClass = CharacterClass::VezaRozudora;
    Ref<EquipmentManager> equipmentManager;
    Ref<CharacterClassConfig> characterClassConfig;
    Ref<Sprite> icon;
    Ref<Sprite> bg;
    std::string title;
    std::string description;
};

} // namespace Quorvane2::inline Data
