/*
 * Rolls a loot table into finished reward lines and hands them to the drop executor.
 * GetRewardsInternal gathers the fixed lines and one weighted line, tests each against its chance,
 * and passes the survivors to Resolve. Resolve swaps lines that leave something open for concrete
 * ones, using the weight tables. Validate reports content whose tables could not supply such a
 * draw.
 */
#include "game/GamePlay/Rewards/DropConfig.h"

#include "engine/Math/Scalars.h"
#include "engine/Reflection/Describe.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/Utils/Tables.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline GamePlay {

namespace {

constexpr float LootingWithoutPlayer = 2;
constexpr float LuckySoulsMult = 5;

// Returns the line as it is or a copy with its amount multiplied by 5, so 4 to 6 souls become 20
// to 30. The chance is capped at 1, and without a player it is 0.
RewardConfig RollLuckySouls(const RewardConfig& line, const Player* player) {
    const float chance = player ? std::min(player->FragmentSoulsBonusChance(), 1.0f) : 0;
    if (chance <= 0 || chance < CryptoRandom::Value()) return line;
    RewardConfig lucky = line.PlainCopy();
    lucky.SetMultValue(LuckySoulsMult);
    return lucky;
}

} // namespace

ENGINE_TYPE(EnemyRandomDropGear) {
    FIELD(rankTarget);
    FIELD(weight);
}

ENGINE_TYPE(ConsumableWeightDrop) {
    FIELD(rewardType);
    FIELD(weight);
}

ENGINE_TYPE(TutorialDropConfig) {
    FIELD(rewardConfigs);
}

ENGINE_TYPE(DropConfig, BaseSO) {
    FIELD(playerVariable).Default("variables/player");
    FIELD(common).Default("loot/executor");
    FIELD(overrideRadius);
    FIELD(dropSource);
    FIELD(allDrops);
    FIELD(weightDrops);
    FIELD(enemyRandomDropGears);
    FIELD(consumableWeightDrops);
    FIELD(gemWeightDrops);
    FIELD(runData);
    FIELD(tutorialDropConfig);
}

void DropConfig::Drop(const Vec3& pos, float bonusChance) const {
    const std::vector<RewardConfig> rewards = GetRewards(bonusChance);
    // The executor keeps a radius until it gets another, so it is set on each drop, even at -1;
    // otherwise the reach of another table using the same executor would carry over.
    common->SetOverrideRadius(overrideRadius);
    common->Drop(rewards, pos, 1, dropSource);
}

// Ignores chances and leaves out weightDrops, so the sum is not what a roll will yield.
float DropConfig::GetDropValue(RewardType rewardType) const {
    float total = 0;
    for (const RewardConfig& line : allDrops) {
        if (line.type == rewardType) total += line.Value();
    }
    return total;
}

void DropConfig::Validate(Validation& check) const {
    BaseSO::Validate(check);
    check.Require(enemyRandomDropGears.empty() || HasWeight(enemyRandomDropGears), "enemyRandomDropGears",
                  "must sum to more than 0");
    for (const auto* lines : {&allDrops, &weightDrops}) {
        for (const RewardConfig& line : *lines) {
            if (line.type != RewardType::Gem || line.data) continue;
            check.Require(HasWeight(gemWeightDrops), "gemWeightDrops", "are needed for a line that names no gem");
        }
    }
}

std::vector<RewardConfig> DropConfig::GetRewardsInternal(float bonusChance) const {
    std::vector<RewardConfig> candidates = allDrops;
    // The drawn line goes last, so a bounty line among allDrops also fixes its bonus at 1.
    if (const RewardConfig* drawn = DrawRow(weightDrops, &RewardConfig::weight)) candidates.push_back(*drawn);

    const Player* player = playerVariable->Value().Get();
    const float looting = player ? player->LootingBonus() + 1 : LootingWithoutPlayer;
    std::vector<RewardConfig> rewards;
    for (const RewardConfig& line : candidates) {
        if (line.isBountyDrop) bonusChance = 1;
        // Looting leaves souls alone. With a bonusChance of 1 and a looting bonus of 0.5, a chance
        // of 0.4 becomes 0.6 for other types; with no player the factor is 2 and it becomes 0.8.
        const float chance = bonusChance * (line.type == RewardType::Soul ? line.chance : line.chance * looting);
        const bool survives = CryptoRandom::Value() < chance || chance >= 1; // The roll can be 1 itself.
        if (!survives) continue;
        if (const auto reward = Resolve(line, player)) rewards.push_back(*reward);
    }
    return rewards;
}

std::optional<RewardConfig> DropConfig::Resolve(const RewardConfig& line, const Player* player) const {
    if (line.type == RewardType::Soul) return RollLuckySouls(line, player);
    if (line.type == RewardType::Equipment && !line.data) return ResolveEquipment(line, player);
    if (line.type == RewardType::Gem && !line.data) {
        const GemWeightDrop* row = DrawRow(gemWeightDrops, &GemWeightDrop::weight);
        if (!row) return std::nullopt;
        return RewardConfig(RewardType::Gem, static_cast<float>(row->tier));
    }
    if (line.type == RewardType::Consumable) {
        const ConsumableWeightDrop* row = DrawRow(consumableWeightDrops, &ConsumableWeightDrop::weight);
        return RewardConfig(row ? row->rewardType : RewardType::Apple, 1);
    }
    return line;
}

std::optional<RewardConfig> DropConfig::ResolveEquipment(const RewardConfig& line, const Player* player) const {
    const EnemyRandomDropGear* row = DrawRow(enemyRandomDropGears, [&](const EnemyRandomDropGear& gear) {
        if (!player || gear.rankTarget != EquipmentRank::Unique) return gear.weight;
        // Luck raises only the weight of Unique rows: 10 with a luck of 0.5 becomes 15, so beside
        // a Common row of 90 its share goes from 10/100 to 15/105.
        return RoundToInt((player->LuckOfTheSea() + 1) * static_cast<float>(gear.weight));
    });
    // A filled table without weights drops nothing, but an empty one is allowed and leaves the
    // rank to the line itself.
    if (!row && !enemyRandomDropGears.empty()) return std::nullopt;

    const int rank = row ? static_cast<int>(row->rankTarget) : RoundToInt(line.Value());
    RewardConfig reward(RewardType::Equipment, static_cast<float>(rank));
    reward.value2 = line.value2;
    return reward;
}

} // namespace Quorvane2::inline GamePlay
