#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/GamePlay/Missions/MissionTask.h"
#include "game/Variables/RunVariables.h"

namespace Velmora::inline Events {
class ShowPopupEvent;
}
namespace Quorvane2::inline Tutorials {
class TutorialVariable;
}

namespace Quorvane2::inline GamePlay {

class RunData;

/// Runs a mission's tasks one after another, records how each ended, and completes the mission after the last.
class MissionManager : public BaseMono {
public:
    /// The room calls it.
    void Initialize() override;

    /// Begins the current task, or skips it.
    void StartMission();
    void OnRoomStarted();

    /// Starts when `raised` is its own identity.
    void CheckStartMission(const Ref<Identity>& raised);

    void OnMissionTaskCompleted();
    void OnMissionTaskSkipped();

    /// The task stays the current one.
    void OnMissionTaskFailed();
    void OnCharacterRevive() { ++_reviveCount; }

    /// After a real second, marks the mission as won and pays for a first clear, even if the room is left meanwhile.
    void Complete();

    MissionTask& CurrentTask() const { return *missionTasks.at(_missionIndex); }
    const std::vector<Ref<MissionTask>>& MissionTasks() const { return missionTasks; }

    /// The save's keys for "the current task has been won at this threat", and for how often it was lost there.
    std::string CurrentTaskId() const;
    std::string TrackingCurrentId() const { return "tracking_" + CurrentTaskId(); }

    bool IsAutoStart() const { return autoStart; }
    bool IsCompleted() const { return isCompleted; }

    void Validate(Validation& check) const override;

protected:
    void OnApplicationFocus(bool focused) override;

private:
    DESCRIBED(MissionManager);

    /// It is tracked, and has never been won at this threat.
    bool IsCurrentTaskCounted() const;
    bool IsRuledOutByTutorial(const MissionTask& task) const;
    void ReportTaskEnd(std::string result, std::string loseReason) const;
    void LeaveCurrentTask();
    void Advance();
    void ShowVictory() const;

    std::vector<Ref<MissionTask>> missionTasks;
    Ref<MissionTaskComplete> taskCompleteEvent;
    Ref<MissionManagerVariable> missionManagerVariable;
    Ref<MissionTaskBeginEvent> missionTaskBeginEvent;
    Ref<IntegerEvent> missionCompletedEvent;
    Ref<RunData> runData;
    Ref<ShowPopupEvent> showPopupEvent;
    Ref<TutorialVariable> tutorialVariable;
    bool autoStart = false;
    bool isMain = false;                              ///< It shows the victory screen.
    std::vector<Ref<SceneObject>> zoneBlockByMission; ///< Switched on when the room starts.
    Ref<DictionaryEvent> analyticEvent;

    std::size_t _missionIndex = 0;
    bool _started = false;
    bool isCompleted = false;
    int _reviveCount = 0;
};

} // namespace Quorvane2::inline GamePlay
