/*
 * Carries a mission task from its start to its end, with an optional cutscene on either side.
 * Begin plays the intro or goes straight to IntroCutsceneCallback, and Complete does the same with
 * the outro and OutroCutsceneCallback. Both callbacks pass through ReturnToGame first, so the HUD
 * and camera are back before OnBegin or OnComplete reaches its listeners. Derived tasks decide
 * when to call Complete.
 */
#include "game/GamePlay/Missions/MissionTask.h"

#include <fmt/format.h>

#include "engine/Reflection/Describe.h"
#include "framework/Feedbacks/Feedback.h"
#include "game/CutScenes/CutScene.h"
#include "game/GamePlay/Chests/ChestConfig.h"
#include "game/GamePlay/Run/CutSceneStaging.h"
#include "game/GamePlay/Zones/ZoneBlockerVisual.h"
#include "game/Tutorial/Tutorial.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline GamePlay {

VELMORA_CLOSING(MissionTaskBeginEvent);
VELMORA_CLOSING(MissionTaskBeginEventListener);
VELMORA_CLOSING(MissionTaskComplete);
VELMORA_CLOSING(MissionTaskCompleteListener);

ENGINE_TYPE(MissionTask, BaseMono) {
    FIELD(missionId);
    FIELD(questId);
    FIELD(stepId);
    FIELD(description);
    FIELD(tutorialRequired);
    FIELD(tutorialBlockedList);
    FIELD(taskBlocker);
    FIELD(rewardChestConfig);
    FIELD(zoneId);
    FIELD(timeFreezeFb);
    FIELD(timeUnfreezeFb);
    FIELD(introCutScene);
    FIELD(outroCutScene);
    FIELD(cameraVariable).Default("heroes/controls/main_camera");
    FIELD(toggleUIEvent).Default("run/events/toggle_hud");
    FIELD(playerWarpPos);
    FIELD(playerVariable).Default("variables/player");
    METHOD(Complete);
    METHOD(Skip);
    METHOD(Failed);
    METHOD(TriggerFocusPointsChange);
}

// Only missionId decides whether there is an id: mission 3, quest 1, step 2 gives
// "mission_3_mq_1_st_2", while a missionId of 0 or less gives an empty string whatever the other
// two hold.
std::string MissionTask::TaskID() const {
    return missionId > 0 ? fmt::format("mission_{}_mq_{}_st_{}", missionId, questId, stepId) : "";
}

void MissionTask::Begin() {
    if (taskBlocker) Ref(taskBlocker->GetComponent<ZoneBlockerVisual>())->AnimateDisabling();
    // Without an intro the callback runs inside this call, so OnBegin has already been raised when
    // Begin returns.
    if (!introCutScene) return IntroCutsceneCallback();

    CutScene& intro = SpawnCutScene(*pools, *introCutScene);
    ToggleUI(false);
    intro.Play({this, &MissionTask::IntroCutsceneCallback}, {});
    SetCameraEnabled(cameraVariable, false);
    if (timeFreezeFb) timeFreezeFb->Play();
}

void MissionTask::IntroCutsceneCallback() {
    ReturnToGame();
    OnBegin.Invoke();
    // The warp follows OnBegin, so its listeners still see the hero at the old place. Without a
    // hero or a warp position nobody is moved.
    if (const Ref<Player> hero = playerVariable->Value(); hero && playerWarpPos) hero->Warp(playerWarpPos->Position());
}

void MissionTask::Complete() {
    // Asked for before the outro, so the chest does not wait for the cutscene to end.
    if (rewardChestConfig) rewardChestConfig->TrySpawn();
    if (!outroCutScene) return OutroCutsceneCallback();

    if (timeFreezeFb) timeFreezeFb->Play();
    CutScene& outro = SpawnCutScene(*pools, *outroCutScene);
    SetCameraEnabled(cameraVariable, false);
    outro.Play({this, &MissionTask::OutroCutsceneCallback}, {});
}

void MissionTask::OutroCutsceneCallback() {
    ReturnToGame();
    OnComplete.Invoke();
}

void MissionTask::ReturnToGame() {
    // This also runs for a task that has no cutscene, so the unfreeze feedback can play without a
    // freeze before it.
    if (timeUnfreezeFb) timeUnfreezeFb->Play();
    ToggleUI(true);
    SetCameraEnabled(cameraVariable, true);
}

void MissionTask::ToggleUI(bool shown) const {
    if (toggleUIEvent) toggleUIEvent->Raise(shown);
}

void MissionTask::Validate(Validation& check) const {
    if (!description.empty()) check.Expect("term", description, "description");
    // An empty description is allowed; only one that is filled in has to be a known term.
    check.Require(!taskBlocker || taskBlocker->GetComponent<ZoneBlockerVisual>(), "taskBlocker",
                  "needs a ZoneBlockerVisual");
    check.Require(!rewardChestConfig || rewardChestConfig->IsManual(), "rewardChestConfig",
                  "must be a Manual chest, or it is there from the start");
}

void MissionTask::CheckIn(RoomCheck& room) const {
    if (playerWarpPos) room.RequireOnFloor(*playerWarpPos);
}

} // namespace Quorvane2::inline GamePlay
