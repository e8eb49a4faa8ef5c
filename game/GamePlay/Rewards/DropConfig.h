#pragma once

#include <optional>
#include <vector>

#include "game/GamePlay/Rewards/IDropExecutor.h"
#include "game/GamePlay/Rewards/RewardData.h"

namespace Quorvane2::inline Actors {
class Player;
}
namespace Quorvane2::inline Variables {
class PlayerVariable;
}

namespace Quorvane2::inline GamePlay {

struct EnemyRandomDropGear {
    EquipmentRank rankTarget = EquipmentRank::Common;
    int weight = 0;
};

struct ConsumableWeightDrop {
    RewardType rewardType = RewardType::Apple;
    int weight = 0;
};

struct TutorialDropConfig {
    std::vector<RewardConfig> rewardConfigs;
};

/// A loot table: what one enemy, chest or bounty yields.
class DropConfig : public BaseSO {
public:
    /// Rolls the table and drops the result. `bonusChance` multiplies every line's chance.
    void Drop(const Vec3& pos, float bonusChance = 1) const;

    /// The lines that survive a roll, with ranks, tiers and kinds of consumable drawn.
    std::vector<RewardConfig> GetRewards(float bonusChance = 1) const { return GetRewardsInternal(bonusChance); }

    /// The amounts of that type in `allDrops` together, each drawn afresh.
    float GetDropValue(RewardType rewardType) const;

    const std::vector<RewardConfig>& AllDrops() const { return allDrops; }
    void SetAllDrops(std::vector<RewardConfig> lines) { allDrops = std::move(lines); }

    void Validate(Validation& check) const override;

private:
    DESCRIBED(DropConfig);

    std::vector<RewardConfig> GetRewardsInternal(float bonusChance) const;

    /// Nothing when the table that the line needs has no weights.
    std::optional<RewardConfig> Resolve(const RewardConfig& line, const Player* player) const;
    std::optional<RewardConfig> ResolveEquipment(const RewardConfig& line, const Player* player) const;

    Ref<PlayerVariable> playerVariable;
    Ref<IDropExecutor> common;
    float overrideRadius = -1;
    DropSource dropSource = DropSource::Normal;
    std::vector<RewardConfig> allDrops;    ///< Each is rolled on its own.
    std::vector<RewardConfig> weightDrops; ///< One is drawn, and then rolled like those.
    std::vector<EnemyRandomDropGear> enemyRandomDropGears;
    std::vector<ConsumableWeightDrop> consumableWeightDrops;
    std::vector<GemWeightDrop> gemWeightDrops;
    Ref<RunData> runData;
    TutorialDropConfig tutorialDropConfig;
};

} // namespace Quorvane2::inline GamePlay
