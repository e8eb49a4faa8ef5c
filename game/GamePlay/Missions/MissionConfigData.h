#pragma once

#include <string>
#include <vector>

#include "engine/Content/AssetRef.h"
#include "framework/Variables/BaseVariable.h"
#include "game/Utils/GameConstants.h"

namespace Engine {
class SceneAsset;
class Sprite;
} // namespace Engine
namespace Quorvane2::inline Data {
class PlayPersistentDataSO;
}

namespace Quorvane2::inline GamePlay {

class MissionBuff;
class MissionConfigManager;

/// What the save keeps about a mission. Saved lists can be of any length: read them through `MissionConfigData`.
struct MissionConfigRecordData : Object {
    /// By true difficulty index: the threat, plus seven for each difficulty.
    std::vector<bool> completedStates = std::vector<bool>(GameConstants::TrueDifficultyIndicesCount);
    int savedSelectedThreat = 0;

    /// By threat: it has been started at least once.
    std::vector<bool> firstPlaySelectedThreat = std::vector<bool>(GameConstants::ThreatPerDifficulty);

    Ref<MissionConfigRecordData> CreateCopy() const;
};

/// One mission, or the home base: its scene, what unlocks it, and at which threats it has been completed.
class MissionConfigData : public BaseVariable<Ref<MissionConfigRecordData>> {
public:
    static constexpr int ThreatPerDiff = GameConstants::ThreatPerDifficulty;

    /// The requirement of a threat that is open from the start. Anything lower disables a threat.
    static constexpr int OpenThreat = -1;

    Ref<MissionConfigRecordData> CreateCopyInitializeValue() const override;

    // Completion. A slot that the save lacks is not completed.

    bool IsSlotCompleted(int trueDifficultyIndex) const;
    bool IsThreatCompleted(int threatIndex, int difficulty) const;
    bool CompletedOne() const;
    bool CompletedAll() const;

    /// These two leave out disabled threats.
    bool IsDifficultyCompletedOnce(int difficulty) const;
    bool IsDifficultyCompletedAll(int difficulty) const;

    /// Also counts one more completed mission in the profile, which is written whatever `save` is.
    void CompleteMission(int threatIndex, int difficulty, bool save);

    bool IsThreatPlayed(int threatIndex) const;

    /// Marks the threat, or the nearest that the saved list has, as played; saves if it was not.
    void SetThreatPlayed(int threatIndex);

    /// The threat last selected, kept within the seven.
    int SavedSelectedThreat() const;

    // Unlocking

    /// Whether this threat, or any above it short of a disabled one, has its requirement met.
    bool IsThreatUnlocked(int threatIndex, int difficulty) const;

    /// The highest that is unlocked, up to `threatIndex`.
    int GetPlayableThreat(int threatIndex, int difficulty) const;
    int GetFirstPlayableThreat() const;
    int GetRequiredCompletedThreat(int targetThreat) const;
    int GetShaperPower(int threatIndex) const;

    /// Whether each mission manager of its scene has tasks, all of them there, so that the mission can be won.
    bool CanBeFinished() const;

    const AssetRef<SceneAsset>& MissionScene() const { return missionScene; }
    int MissionIndex() const { return missionIndex; }
    int RegionIndex() const { return regionIndex; }
    bool IsBaseConfig() const { return isBaseConfig; }
    const std::string& MissionName() const { return missionName; }
    const std::vector<int>& MissionRequiredIndex() const { return missionRequiredIndex; }
    const std::vector<Ref<MissionBuff>>& MissionBuffs() const { return missionBuffs; }
    const Ref<Sprite>& Icon() const { return icon; }

    void Validate(Validation& check) const override;

private:
    DESCRIBED(MissionConfigData);

    bool IsThreatEnabled(int threatIndex) const { return GetRequiredCompletedThreat(threatIndex) >= OpenThreat; }
    int SlotCount() const;
    void ValidateRequiredMissions(const MissionConfigManager& manager, Validation& check) const;

    /// By threat: the threat of the same difficulty whose completion opens it.
    std::vector<int> unlockRequirementMap{OpenThreat, 0, 1, 2, 3, 4, 5};
    AssetRef<SceneAsset> missionScene;
    int missionIndex = 0;
    int regionIndex = 0;
    Ref<PlayPersistentDataSO> dataSO;
    bool isBaseConfig = false;
    std::string missionName;
    std::vector<int> missionRequiredIndex;
    std::vector<Ref<MissionBuff>> missionBuffs;
    Ref<Sprite> icon;
};

} // namespace Quorvane2::inline GamePlay
