/*
 * Drives a mission through its list of tasks, one at a time. StartMission connects to the current
 * task's three outcomes and begins or skips it; each outcome disconnects again, and a win or a
 * skip moves on to the next task, while a failure leaves the same one current. Wins and losses are
 * stored under keys built from the run's selection and the task's zone, and a task already won
 * under its key is no longer reported. After the last task the mission is marked as won following
 * a short delay. Initialize must come before the first start.
 */
#include "game/GamePlay/Missions/MissionManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Reflection/Describe.h"
#include "game/GamePlay/Missions/MissionConfigData.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/GamePlay/Rewards/RewardData.h"
#include "game/GamePlay/Rooms/BaseRoom.h"
#include "game/GamePlay/Run/RunPopups.h"
#include "game/Tutorial/Tutorial.h"
#include "game/Utils/GameConstants.h"

namespace Quorvane2::inline GamePlay {

namespace {
constexpr float SecondsBeforeVictory = 1;
}

VELMORA_CLOSING(MissionManagerVariable);

ENGINE_TYPE(MissionManager, BaseMono) {
    FIELD(missionTasks);
    FIELD(taskCompleteEvent).Default("run/events/task_completed");
    FIELD(missionManagerVariable).Default("run/state/mission_manager");
    FIELD(missionTaskBeginEvent).Default("run/events/task_begun");
    FIELD(missionCompletedEvent).Default("run/events/mission_completed");
    FIELD(runData).Default("profile/run");
    FIELD(showPopupEvent).Default("events/show_popup");
    FIELD(tutorialVariable);
    FIELD(autoStart);
    FIELD(isMain);
    FIELD(zoneBlockByMission);
    FIELD(analyticEvent).Default("events/analytics");
    METHOD(StartMission);
    METHOD(OnRoomStarted);
    METHOD(CheckStartMission);
    METHOD(OnCharacterRevive);
}

void MissionManager::Initialize() {
    for (const Ref<SceneObject>& blocker : zoneBlockByMission) blocker->SetActive(true);
    for (int index = 0; const Ref<MissionTask>& task : missionTasks) {
        task->SetIndex(index++);
        task->Initialize();
    }
    // Published last, so whoever reacts to the variable finds the tasks already indexed and
    // initialised.
    missionManagerVariable->SetValue(this);
}

void MissionManager::OnRoomStarted() {
    if (autoStart) StartMission();
}

void MissionManager::CheckStartMission(const Ref<Identity>& raised) {
    if (raised == identity) StartMission();
}

void MissionManager::StartMission() {
    if (IsCurrentTaskCounted()) _reviveCount = 0;
    MissionTask& task = CurrentTask();
    // Connected before the task is begun or skipped, because it may end within that very call and
    // its outcome would otherwise be missed.
    task.OnComplete.Add(this, &MissionManager::OnMissionTaskCompleted);
    task.OnFailed.Add(this, &MissionManager::OnMissionTaskFailed);
    task.OnSkipped.Add(this, &MissionManager::OnMissionTaskSkipped);
    task.SetIsInProgress(true);
    // A skip leads through OnMissionTaskSkipped to the next task, so a run of ruled-out tasks is
    // passed over in nested calls.
    if (IsRuledOutByTutorial(task) || task.IsCompleted()) return task.Skip();

    task.Begin();
    // Shown once per manager, at the first task that really begins; skipped tasks return before
    // this line and do not use it up.
    if (!std::exchange(_started, true)) showPopupEvent->Raise(RunPopups::MapIndicator());

    // A task that ended as it began must not be announced after the one that followed it.
    if (&task == &CurrentTask()) missionTaskBeginEvent->Raise(&task);
}

bool MissionManager::IsRuledOutByTutorial(const MissionTask& task) const {
    if (!tutorialVariable) return false;
    const Ref<Tutorial> running = tutorialVariable->Value();
    // A task that requires a tutorial is also ruled out when none is running.
    if (task.TutorialRequired() && task.TutorialRequired() != running) return true;
    return running && std::ranges::count(task.TutorialBlockedList(), running) > 0;
}

void MissionManager::OnMissionTaskCompleted() {
    // Must be tested before the win is stored: setting the key makes the task uncounted.
    if (IsCurrentTaskCounted()) {
        ReportTaskEnd("win", "Null");
        GameData::Set("last_task_properties", CurrentTaskId());
        GameData::Set(CurrentTaskId(), true);
        GameData::Write();
    }
    LeaveCurrentTask();
    // Raised before Advance, while CurrentTask is still the one that was completed.
    taskCompleteEvent->Raise(&CurrentTask());
    Advance();
}

void MissionManager::OnMissionTaskSkipped() {
    // A skipped task is neither reported nor stored as won, and taskCompleteEvent is not raised
    // for it.
    LeaveCurrentTask();
    Advance();
}

void MissionManager::OnMissionTaskFailed() {
    if (IsCurrentTaskCounted()) {
        const int failures = GameData::Get<int>(TrackingCurrentId());
        ReportTaskEnd("lose", "huntress_die");
        GameData::Set(TrackingCurrentId(), failures + 1);
        GameData::Write();
    }
    // There is no Advance here. Disconnecting lets a later StartMission connect to the same task
    // again without its outcomes being handled twice.
    LeaveCurrentTask();
}

void MissionManager::OnApplicationFocus(bool focused) {
    if (focused || !IsCurrentTaskCounted()) return;
    ReportTaskEnd("exit", "application_pause");
    // The revives so far went out with this report, so the next one counts only those that follow.
    _reviveCount = 0;
}

void MissionManager::LeaveCurrentTask() {
    MissionTask& task = CurrentTask();
    task.SetIsInProgress(false);
    for (Signal<>* outcome : {&task.OnComplete, &task.OnFailed, &task.OnSkipped}) outcome->RemoveAll(this);
}

void MissionManager::Advance() {
    // The index stops at the last task and does not run past it, which keeps CurrentTask valid
    // after the mission has ended.
    if (_missionIndex + 1 < missionTasks.size()) {
        ++_missionIndex;
        return StartMission();
    }
    Complete();
    // Set as soon as completion is scheduled, so IsCompleted is true before the win has been
    // recorded.
    isCompleted = true;
}

void MissionManager::Complete() {
    // By then the run may be another, and this manager gone.
    const auto grant = [manager = Ref(this), mission = Ref(runData->MissionConfig()), threat = runData->selectedThreat,
                        difficulty = runData->selectedDifficulty, reward = runData->firstClearReward] {
        // Must be read before CompleteMission, which sets the very flag that is tested here.
        const bool isFirstClear = !mission->IsThreatCompleted(threat, difficulty);
        mission->CompleteMission(threat, difficulty, true);
        if (manager) manager->ShowVictory();
        // Does not depend on the manager, so the reward is paid even when the manager no longer
        // exists.
        if (reward && isFirstClear) reward->Take(ResourceEvent::MissionFirstClear);
        if (manager) manager->missionCompletedEvent->Raise(1);
    };
    CallAfterRealSeconds(SecondsBeforeVictory, {nullptr, grant});
}

void MissionManager::ShowVictory() const {
    if (isMain) showPopupEvent->Raise(RunPopups::Victory());
    if (tutorialVariable) tutorialVariable->SetValue(nullptr);
}

std::string MissionManager::CurrentTaskId() const {
    // Difficulty 1, mission 4, threat 2 and zone 3 give "d_1_m_4_t_2_z_3". Saved wins are looked
    // up by this text, so a change of format would make them count as not won; tasks with the same
    // zone share a key.
    return fmt::format("d_{}_m_{}_t_{}_z_{}", runData->selectedDifficulty, runData->Mission(), runData->selectedThreat,
                       CurrentTask().ZoneId());
}

bool MissionManager::IsCurrentTaskCounted() const {
    // A task with an empty TaskID is never counted, so its outcomes leave no report and no saved
    // key.
    return !CurrentTask().TaskID().empty() && !GameData::Get<bool>(CurrentTaskId());
}

void MissionManager::ReportTaskEnd(std::string result, std::string loseReason) const {
    // Describes whichever task is current, so it has to be raised before Advance changes the
    // index.
    analyticEvent->Raise(Dictionary::Of({
        {"event_name", std::string(EventName::TaskEnd)},
        {"task_id", CurrentTaskId()},
        {"task_result", std::move(result)},
        {"number_revive", _reviveCount},
        {"lose_reason", std::move(loseReason)},
        {"action_seq", std::string("Null")},
    }));
}

void MissionManager::Validate(Validation& check) const {
    check.Require(!missionTasks.empty(), "missionTasks", "must list at least one task");
    // With autoStart off, OnRoomStarted does nothing, and CheckStartMission needs an identity to
    // compare with.
    check.Require(autoStart || identity, "autoStart", "must be on, unless an identity starts the mission");
    check.Require(std::ranges::count(missionTasks, nullptr) == 0, "missionTasks", "must each name a task");
    for (const Ref<MissionTask>& task : missionTasks) {
        // Empty entries pass here, as the check above already reports them.
        check.Require(!task || !task->GetComponentInParent<BaseRoom>(), "missionTasks",
                      "must all be outside the room's object, where they would be initialised twice");
    }
}

} // namespace Quorvane2::inline GamePlay
