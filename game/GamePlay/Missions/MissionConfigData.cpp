/*
 * Answers what a mission's saved record says about completion and unlocking, and writes new
 * progress back to it. Completion is one flag per pair of threat and difficulty, and queries by
 * pair find the slot through MissionConfigManager::GetTrueDifficultyIndex. Unlocking is not saved:
 * it is worked out from those flags and unlockRequirementMap whenever it is asked for. Saved lists
 * may differ in length from the designed ones, so single flags are read through FlagAt and a new
 * completion is checked against SlotCount. The validation at the end tests the authored data, not
 * the player's progress.
 */
#include "game/GamePlay/Missions/MissionConfigData.h"

#include <algorithm>

#include "engine/Content/Validation.h"
#include "engine/Reflection/Describe.h"
#include "engine/Reflection/ObjectCopier.h"
#include "engine/Render/Sprite.h"
#include "engine/Scene/Scene.h"
#include "framework/DebugUtils/Nestrel.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/GamePlay/Missions/MissionBuffs.h"
#include "game/GamePlay/Missions/MissionConfigManager.h"
#include "game/GamePlay/Missions/MissionManager.h"
#include "game/Utils/GameFormula.h"
#include "game/Utils/Saturate.h"
#include "game/Utils/Tables.h"
#include "game/Variables/RunVariables.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(MissionConfigRecordData, Object) {
    FIELD(completedStates);
    FIELD(savedSelectedThreat);
    FIELD(firstPlaySelectedThreat);
    type.Saved("Quorvane2.Mission.MissionConfigRecordData");
}

ENGINE_TYPE(MissionConfigData, BaseVariable<Ref<MissionConfigRecordData>>) {
    FIELD(unlockRequirementMap);
    FIELD(missionScene);
    FIELD(missionIndex);
    FIELD(regionIndex);
    FIELD(dataSO).Default("profile/player");
    FIELD(isBaseConfig);
    FIELD(missionName);
    FIELD(missionRequiredIndex);
    FIELD(missionBuffs);
    FIELD(icon);
}

VELMORA_CLOSING(SelectedMissionVariable);

Ref<MissionConfigRecordData> MissionConfigRecordData::CreateCopy() const {
    return Clone(*this);
}

Ref<MissionConfigRecordData> MissionConfigData::CreateCopyInitializeValue() const {
    // Without a designed record the default one is used, with every flag false. The designed
    // record goes out as a copy because SlotCount reads its length as the designed size.
    return initializeValue ? initializeValue->CreateCopy() : New<MissionConfigRecordData>();
}

bool MissionConfigData::IsSlotCompleted(int trueDifficultyIndex) const {
    return FlagAt(Value()->completedStates, trueDifficultyIndex);
}

bool MissionConfigData::IsThreatCompleted(int threatIndex, int difficulty) const {
    // The threat must be from 0 to 6: threat 7 at difficulty 0 would give slot 7, which belongs to
    // threat 0 at difficulty 1.
    return IsSlotCompleted(MissionConfigManager::GetTrueDifficultyIndex(threatIndex, difficulty));
}

bool MissionConfigData::CompletedOne() const {
    return std::ranges::any_of(Value()->completedStates, std::identity());
}

bool MissionConfigData::CompletedAll() const {
    // Measured against SlotCount, not the saved list's own length, so a shortened list with all
    // its flags set does not pass for full completion.
    return std::ranges::count(Value()->completedStates, true) == SlotCount();
}

bool MissionConfigData::IsDifficultyCompletedOnce(int difficulty) const {
    for (int threat = 0; threat < ThreatPerDiff; ++threat) {
        if (IsThreatEnabled(threat) && IsThreatCompleted(threat, difficulty)) return true;
    }
    return false;
}

bool MissionConfigData::IsDifficultyCompletedAll(int difficulty) const {
    // If all threats are disabled, nothing fails the test and the result is true, whereas
    // IsDifficultyCompletedOnce gives false.
    for (int threat = 0; threat < ThreatPerDiff; ++threat) {
        if (IsThreatEnabled(threat) && !IsThreatCompleted(threat, difficulty)) return false;
    }
    return true;
}

void MissionConfigData::CompleteMission(int threatIndex, int difficulty, bool save) {
    const int slot = MissionConfigManager::GetTrueDifficultyIndex(threatIndex, difficulty);
    // The bound is SlotCount and not the saved length, so a slot that a short save lacks can still
    // be marked. A slot outside it is only logged; the save and the profile's count below go ahead
    // either way.
    if (slot >= 0 && slot < SlotCount()) {
        SetFlag(Value()->completedStates, slot);
    } else {
        Nestrel::LogErrorFormat("[Mission] {0} has no threat {1} at difficulty {2}", Id(), threatIndex, difficulty);
    }
    if (save) Save(true);

    int& completed = dataSO->Value()->totalCompletedMission;
    // Saturates, so a count at its maximum stays there instead of overflowing.
    completed = SaturatedSum(completed, 1);
    dataSO->Save(true);
}

bool MissionConfigData::IsThreatPlayed(int threatIndex) const {
    return FlagAt(Value()->firstPlaySelectedThreat, threatIndex);
}

void MissionConfigData::SetThreatPlayed(int threatIndex) {
    // A threat past the list marks its last entry; a list that a damaged save has emptied grows to hold the threat.
    const int size = static_cast<int>(Value()->firstPlaySelectedThreat.size());
    threatIndex = std::clamp(threatIndex, 0, (size > 0 ? size : ThreatPerDiff) - 1);
    // Tested after the clamp, so that the entry looked at is the one that would be marked, and a
    // repeat start costs no save.
    if (IsThreatPlayed(threatIndex)) return;
    SetFlag(Value()->firstPlaySelectedThreat, threatIndex);
    Save(true);
}

int MissionConfigData::SavedSelectedThreat() const {
    return std::clamp(Value()->savedSelectedThreat, 0, ThreatPerDiff - 1);
}

bool MissionConfigData::IsThreatUnlocked(int threatIndex, int difficulty) const {
    // Searching upward lets a win at a high threat open the lower ones too. With the default map
    // and only threat 4 won, threat 2 is open: 2, 3 and 4 lack their requirement, but 5 requires
    // 4.
    for (int threat = std::max(threatIndex, 0); threat < ThreatPerDiff && IsThreatEnabled(threat); ++threat) {
        const int required = GetRequiredCompletedThreat(threat);
        if (required == OpenThreat || IsThreatCompleted(required, difficulty)) return true;
    }
    return false;
}

int MissionConfigData::GetPlayableThreat(int threatIndex, int difficulty) const {
    // Zero is the floor and is returned without being tested. With the default map and only threat
    // 1 won, a request for 5 steps down to 2, whose requirement is 1.
    int threat = std::clamp(threatIndex, 0, ThreatPerDiff - 1);
    while (threat > 0 && !IsThreatUnlocked(threat, difficulty)) --threat;
    return threat;
}

int MissionConfigData::GetFirstPlayableThreat() const {
    // Looks only at the map, not at completion, and falls back to threat 0 when no entry is open
    // from the start.
    const auto open = std::ranges::find(unlockRequirementMap, OpenThreat);
    return open == unlockRequirementMap.end() ? 0 : static_cast<int>(open - unlockRequirementMap.begin());
}

int MissionConfigData::GetRequiredCompletedThreat(int targetThreat) const {
    const bool listed = targetThreat >= 0 && targetThreat < std::ssize(unlockRequirementMap);
    // A threat outside the map counts as open, so a map that is too short leaves the later threats
    // enabled and unlocked.
    return listed ? unlockRequirementMap[targetThreat] : OpenThreat;
}

int MissionConfigData::GetShaperPower(int threatIndex) const {
    return GameFormula::GetShaperPower(threatIndex);
}

bool MissionConfigData::CanBeFinished() const {
    const SceneAsset* scene = missionScene.Load();
    // A scene that is absent or has no root gives nothing to judge, and counts as finishable, as
    // does one without mission managers.
    if (!scene || !scene->root) return true;
    return std::ranges::none_of(scene->root->GetComponentsInChildren<MissionManager>(Inactive::Include),
                                [](const MissionManager* manager) {
                                    const auto& tasks = manager->MissionTasks();
                                    return tasks.empty() || std::ranges::count(tasks, nullptr) > 0;
                                });
}

void MissionConfigData::Validate(Validation& check) const {
    BaseVariable::Validate(check);
    check.Require(unlockRequirementMap.size() == ThreatPerDiff, "unlockRequirementMap", "needs one entry per threat");
    // The base is held apart from the list of missions, so the checks of requirements and of
    // membership in that list do not apply to it.
    if (isBaseConfig) return;
    if (dataSO) ValidateRequiredMissions(dataSO->GetMissionConfigManager(), check);
    check.Join("mission", ContentName(), "",
               {.unused = "the map has no pin for it and it is never played", .lists = "missionConfigData"});
}

// The missions that one requires are found by their place in the profile's list.
void MissionConfigData::ValidateRequiredMissions(const MissionConfigManager& manager, Validation& check) const {
    const auto& missions = manager.Missions();
    for (std::size_t index = 0; index < missionRequiredIndex.size(); ++index) {
        const int required = missionRequiredIndex[index];
        // A mission that required itself could never be unlocked, as it would have to be completed
        // first.
        if (required >= 0 && required < std::ssize(missions) && required != missionIndex) continue;
        check.Fail(fmt::format("missionRequiredIndex/{}", index),
                   fmt::format("missionRequiredIndex names mission {}, which is not another of the {} of {}", required,
                               missions.size(), manager.ContentName()));
    }
}

int MissionConfigData::SlotCount() const {
    // The longer of the two lengths wins: 21 designed and 14 saved give 21, and 21 designed and 28
    // saved give 28, so saved flags beyond the design stay within range.
    const std::size_t designed =
        initializeValue ? initializeValue->completedStates.size() : GameConstants::TrueDifficultyIndicesCount;
    return static_cast<int>(std::max(designed, Value()->completedStates.size()));
}

} // namespace Quorvane2::inline GamePlay
