/*
 * Finds missions, decides which of them and which difficulties are open, and turns the run's
 * threat and difficulty into level ranges and scale factors. Progress questions are passed to each
 * MissionConfigData, so this class keeps no completion state; its own saved value is just the last
 * selection. Scaling reads the selection in runData instead, which may differ from the saved one.
 * Threat and difficulty are mostly folded into one index, which also addresses the tables of
 * ranges. Some lookups go by a mission's position and others by its missionIndex, and Validate
 * demands that the two agree.
 */
#include "game/GamePlay/Missions/MissionConfigManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Content/Validation.h"
#include "engine/Level/LevelAsset.h"
#include "engine/Level/Terrain.h"
#include "engine/Math/Scalars.h"
#include "engine/Reflection/Describe.h"
#include "engine/Reflection/ObjectCopier.h"
#include "engine/Scene/Scene.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/GamePlay/Rewards/RewardData.h"
#include "game/Utils/Saturate.h"
#include "game/Utils/Tables.h"

namespace Quorvane2::inline GamePlay {

namespace {

/// The level that the mission's scene lays out; empty when it has none.
std::string LevelNameOf(const MissionConfigData& mission) {
    const SceneAsset* scene = mission.MissionScene().Load();
    // Inactive objects are searched too, so a terrain that is switched off in the scene still
    // names its level.
    const Terrain* ground =
        scene && scene->root ? scene->root->GetComponentInChildren<Terrain>(Inactive::Include) : nullptr;
    return ground && ground->GetLevel() ? ground->GetLevel()->ContentName() : "";
}

} // namespace

ENGINE_TYPE(MissionSelectData, Object) {
    FIELD(selectedMissionIndex);
    FIELD(selectedDifficulty);
    type.Saved("Quorvane2.Mission.MissionSelectData");
}

ENGINE_TYPE(MissionConfigManager, BaseVariable<Ref<MissionSelectData>>) {
    FIELD(baseConfigData);
    FIELD(missionConfigData);
    FIELD(dataSO).Default("profile/player");
    FIELD(runData).Default("profile/run");
    FIELD(dropRangeList);
    FIELD(recommendedLevelRangeList);
    FIELD(rewardData);
    FIELD(difficultyNames);
    FIELD(atkScale).AtLeast(0);
    FIELD(hpScale).AtLeast(0);
    FIELD(expScale).AtLeast(0);
    FIELD(atkDiffScale);
    FIELD(hpDiffScale);
}

Ref<MissionSelectData> MissionConfigManager::CreateCopyInitializeValue() const {
    return initializeValue ? Clone(*initializeValue) : New<MissionSelectData>();
}

int MissionConfigManager::GetTrueDifficultyIndex(int threat, int difficulty) {
    // Threat 3 at difficulty 2 gives 3 + 7 * 2 = 17. The product is made in 64 bits so that a huge
    // difficulty cannot overflow int before the sum is saturated.
    return SaturatedSum(threat, std::int64_t{MissionConfigData::ThreatPerDiff} * difficulty);
}

int MissionConfigManager::GetTrueDifficultyIndex() const {
    return GetTrueDifficultyIndex(runData->selectedThreat, runData->selectedDifficulty);
}

bool MissionConfigManager::IsMissionUnlocked(const MissionConfigData* config) const {
    if (!config) return false;
    // A mission without requirements is open, since all_of holds for an empty list. A requirement
    // that names no listed mission never counts as completed, and so keeps the mission locked.
    return config->IsBaseConfig() ||
           std::ranges::all_of(config->MissionRequiredIndex(), [this](int index) { return IsMissionCompleted(index); });
}

bool MissionConfigManager::IsMissionCompleted(int missionIndex) const {
    const MissionConfigData* mission = FindMission(missionIndex);
    // One win at any threat and difficulty is enough.
    return mission && mission->CompletedOne();
}

bool MissionConfigManager::IsPlayedAll() const {
    return std::ranges::all_of(missionConfigData, [](const auto& mission) { return mission->CompletedOne(); });
}

bool MissionConfigManager::IsDifficultyUnlocked(int regionIndex, int difficultyIndex) const {
    // Only missions of the region are tested, each needing one win at the difficulty below. A
    // region without missions therefore has all its difficulties open.
    return difficultyIndex == 0 || std::ranges::all_of(missionConfigData, [&](const auto& mission) {
               return mission->RegionIndex() != regionIndex || mission->IsDifficultyCompletedOnce(difficultyIndex - 1);
           });
}

int MissionConfigManager::GetFirstPlayableThreat(int missionIndex) const {
    const MissionConfigData* mission = FindMission(missionIndex);
    return mission ? mission->GetFirstPlayableThreat() : 0;
}

MissionConfigData* MissionConfigManager::GetLastMissionUnlocked() const {
    // Goes by list order, not by when a mission was opened: the unlocked mission furthest down the
    // list wins, even if earlier ones are still locked.
    for (auto mission = missionConfigData.rbegin(); mission != missionConfigData.rend(); ++mission) {
        if (IsMissionUnlocked(mission->Get())) return mission->Get();
    }
    return nullptr;
}

MissionConfigData* MissionConfigManager::GetLatestUnlockedMissionRequired(const MissionConfigData& target) const {
    std::set<int> visited;
    return FindNextToPlay(target.MissionIndex(), visited);
}

MissionConfigData* MissionConfigManager::GetSavedSelectedMission() const {
    // Uses the saved number as a position in the list, unlike FindMission, which compares
    // missionIndex.
    return ClampedRow(missionConfigData, Value()->selectedMissionIndex).Get();
}

int MissionConfigManager::GetSavedSelectedDifficulty() const {
    return std::clamp(Value()->selectedDifficulty, 0, GameConstants::NumberOfDifficulty - 1);
}

Vec2Int MissionConfigManager::GetDropRange() const {
    // An index beyond the table takes the nearest row, whereas GetRecLevelRange answers with
    // zeros.
    return ClampedRow(dropRangeList, GetTrueDifficultyIndex());
}

Vec2Int MissionConfigManager::GetRecLevelRange() const {
    const int index = GetTrueDifficultyIndex();
    return index >= 0 && index < std::ssize(recommendedLevelRangeList) ? recommendedLevelRangeList[index] : Vec2Int(0);
}

float MissionConfigManager::GetHPScale() const {
    // The easiest setting returns before the mission's growth is applied, while GetAtkScale
    // applies it there too.
    if (runData->selectedThreat == 0 && runData->selectedDifficulty == 0) return 1;
    // With hpScale 0.6, threat 2 at difficulty 1 has index 9 and gives 0.6 * 9 + 1 = 6.4, before
    // the mission's growth.
    return (hpScale * static_cast<float>(GetTrueDifficultyIndex()) + 1) * GrowthByMission(hpDiffScale);
}

float MissionConfigManager::GetAtkScale() const {
    return GetAtkScaleDetail(runData->selectedThreat, runData->selectedDifficulty) * GrowthByMission(atkDiffScale);
}

float MissionConfigManager::GetEXPScale() const {
    return expScale * static_cast<float>(GetTrueDifficultyIndex()) + 1;
}

float MissionConfigManager::GetAtkScaleDetail(int threat, int difficulty) const {
    // The formula below would give -1 steps here, and so a scale under 1.
    if (threat == 0 && difficulty == 0) return 1;

    // A threat is four steps of growth on the first difficulty, and two on each later one.
    const auto t = static_cast<float>(threat);
    const auto d = static_cast<float>(difficulty);
    // The offsets join the difficulties without a jump: threat 6 at difficulty 0 has 23 steps,
    // threat 0 at difficulty 1 has 25, threat 6 there has 37, and difficulty 2 starts at 39.
    const float steps = difficulty < 0 ? 3 : difficulty == 0 ? 4 * t - 1 : 25 + 14 * (d - 1) + 2 * t;
    // With atkScale 1.07, threat 1 at difficulty 0 has 3 steps: 1.07 cubed is about 1.225, which
    // becomes 1.2.
    return static_cast<float>(RoundToInt(std::pow(atkScale, steps) * 10)) * 0.1f;
}

int MissionConfigManager::GetSuitableThreatIndex(int level) const {
    for (int index = 0; index < std::ssize(recommendedLevelRangeList); ++index) {
        const Vec2Int range = recommendedLevelRangeList[index];
        // Both ends of a range are inclusive, and where ranges overlap the lowest index wins. Only
        // the threat is returned: a match in row 9 gives 2, and the difficulty is dropped.
        if (range.x <= level && level <= range.y) return GetThreatIndex(index);
    }
    return 0;
}

std::string MissionConfigManager::GetDifficultyText(int difficulty) const {
    return ClampedRow(difficultyNames, difficulty);
}

void MissionConfigManager::Validate(Validation& check) const {
    BaseVariable::Validate(check);
    for (int index = 0; index < std::ssize(missionConfigData); ++index) {
        // GetSavedSelectedMission and the check of missionRequiredIndex rely on position and
        // missionIndex being the same.
        check.Require(missionConfigData[index] && missionConfigData[index]->MissionIndex() == index,
                      "missionConfigData", "must be in the order of their missionIndex, from 0");
    }
    check.Require(dropRangeList.size() == GameConstants::TrueDifficultyIndicesCount, "dropRangeList",
                  "needs a range for every threat of every difficulty");
    // What the screens list by mission follows this list.
    std::vector<std::string> missions;
    std::vector<std::string> levels;
    for (const Ref<MissionConfigData>& mission : missionConfigData) {
        if (mission) check.Include("mission", mission->ContentName(), "missionConfigData");
        // An empty entry still adds a blank name to both lists, so that later missions keep their
        // positions.
        missions.push_back(mission ? mission->ContentName() : "");
        levels.push_back(mission ? LevelNameOf(*mission) : "");
    }
    check.Align("mission", ContentName(), missions, "missionConfigData", true);
    check.Align("mission level", ContentName(), levels, "missionConfigData", true);
}

MissionConfigData* MissionConfigManager::FindMission(int missionIndex) const {
    return FindAsset(missionConfigData, missionIndex, &MissionConfigData::MissionIndex);
}

MissionConfigData* MissionConfigManager::FindNextToPlay(int missionIndex, std::set<int>& visited) const {
    MissionConfigData* mission = FindMission(missionIndex);
    // The visited set ends the search when requirements form a loop, and spares a second look at a
    // mission that several others require.
    if (!mission || !visited.insert(missionIndex).second) return nullptr;
    if (IsMissionUnlocked(mission) && !mission->CompletedOne()) return mission;
    // Depth first, in the order listed. If 3 requires 2, 2 requires 1, and only 1 is completed, a
    // search from 3 passes over it as locked and returns 2.
    for (const int required : mission->MissionRequiredIndex()) {
        if (MissionConfigData* next = FindNextToPlay(required, visited)) return next;
    }
    return nullptr;
}

float MissionConfigManager::GrowthByMission(const std::vector<float>& byDifficulty) const {
    if (byDifficulty.empty()) return 1;
    // The factor compounds with the mission's number: 1.2 at mission 2 gives 1.44, and mission 0
    // gives 1. A difficulty past the list takes the nearest factor.
    return std::pow(ClampedRow(byDifficulty, runData->selectedDifficulty), static_cast<float>(runData->Mission()));
}

} // namespace Quorvane2::inline GamePlay
