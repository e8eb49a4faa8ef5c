#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/Math/Vectors.h"
#include "game/GamePlay/Missions/MissionConfigData.h"

namespace Quorvane2::inline GamePlay {

class RewardData;
class RunData;

/// The player's last choice on the mission screens.
struct MissionSelectData : Object {
    int selectedMissionIndex = 0;
    int selectedDifficulty = 0;
};

/// Every mission, which of them are open, and how enemies and drops scale with the run's threat and difficulty.
class MissionConfigManager : public BaseVariable<Ref<MissionSelectData>> {
public:
    Ref<MissionSelectData> CreateCopyInitializeValue() const override;

    /// Threat and difficulty as the one index of every table that depends on both. Without arguments, the run's.
    static int GetTrueDifficultyIndex(int threat, int difficulty);
    int GetTrueDifficultyIndex() const;
    static int GetThreatIndexFromTrueDifficulty(int index) { return index % MissionConfigData::ThreatPerDiff; }
    int GetThreatIndex(int index) const { return GetThreatIndexFromTrueDifficulty(index); }

    // Progress

    bool IsMissionUnlocked(const MissionConfigData* config) const;
    bool IsMissionCompleted(int missionIndex) const;
    bool IsPlayedAll() const;
    bool IsDifficultyUnlocked(int regionIndex, int difficultyIndex) const;
    int GetFirstPlayableThreat(int missionIndex) const;
    MissionConfigData* GetLastMissionUnlocked() const;

    /// The mission to play next on the way to `target`, which may be the target itself; null when none is left.
    MissionConfigData* GetLatestUnlockedMissionRequired(const MissionConfigData& target) const;

    /// The saved choice, or the nearest that exists.
    MissionConfigData* GetSavedSelectedMission() const;
    int GetSavedSelectedDifficulty() const;

    // For the run's threat and difficulty

    /// The lowest and highest level of dropped items.
    Vec2Int GetDropRange() const;

    /// The hero levels that it suits; zeros when none are listed.
    Vec2Int GetRecLevelRange() const;

    /// What enemies' base values are multiplied by.
    float GetHPScale() const;
    float GetAtkScale() const;
    float GetEXPScale() const;

    /// The attack scale before the mission's own growth, to one decimal.
    float GetAtkScaleDetail(int threat, int difficulty) const;
    int GetSuitableThreatIndex(int level) const;
    std::string GetDifficultyText(int difficulty) const;

    MissionConfigData* BaseConfigData() const { return baseConfigData.Get(); }
    const std::vector<Ref<MissionConfigData>>& Missions() const { return missionConfigData; }
    RewardData* FirstTimeReward() const { return rewardData.Get(); }

    void Validate(Validation& check) const override;

private:
    DESCRIBED(MissionConfigManager);

    MissionConfigData* FindMission(int missionIndex) const;
    MissionConfigData* FindNextToPlay(int missionIndex, std::set<int>& visited) const;
    float GrowthByMission(const std::vector<float>& byDifficulty) const;

    Ref<MissionConfigData> baseConfigData;
    std::vector<Ref<MissionConfigData>> missionConfigData;
    Ref<PlayPersistentDataSO> dataSO;
    Ref<RunData> runData;
    std::vector<Vec2Int> dropRangeList;
    std::vector<Vec2Int> recommendedLevelRangeList;
    Ref<RewardData> rewardData;
    std::vector<std::string> difficultyNames;
    float atkScale = 1.07f;
    float hpScale = 0.6f;
    float expScale = 0.15f;
    std::vector<float> atkDiffScale; ///< By difficulty: the factor from one mission to the next.
    std::vector<float> hpDiffScale;
};

} // namespace Quorvane2::inline GamePlay
