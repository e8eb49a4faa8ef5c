#pragma once

#include <string>
#include <vector>

#include "framework/Core/BaseMono.h"
#include "framework/Events/BaseEventListener.h"
#include "framework/Events/Events.h"
#include "game/GamePlay/Rooms/RoomCheck.h"

namespace Velmora {
inline namespace Feedbacks {
class Feedback;
}
inline namespace Variables {
class CameraVariable;
}
} // namespace Velmora
namespace Quorvane2 {
inline namespace CutScenes {
class CutScene;
}
inline namespace Tutorials {
class Tutorial;
}
inline namespace Variables {
class PlayerVariable;
}
} // namespace Quorvane2

namespace Quorvane2::inline GamePlay {

class ChestConfig;

/// One goal of a mission, with a cutscene before and after it if it likes. A kind decides when it is reached.
class MissionTask : public BaseMono, public IRoomChecked {
public:
    /// One that is so when its turn comes is skipped.
    virtual bool IsCompleted() = 0;

    virtual void Begin();
    virtual void Complete();
    virtual void Skip() { OnSkipped.Invoke(); }
    virtual void Failed() { OnFailed.Invoke(); }
    virtual void IntroCutsceneCallback();
    virtual void OutroCutsceneCallback();

    /// Where the hero should go.
    virtual std::vector<Vec3> GetFocusPoints() = 0;
    void TriggerFocusPointsChange() { OnFocusPointsChange.Invoke(GetFocusPoints()); }

    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    bool IsInProgress() const { return isInProgress; }
    void SetIsInProgress(bool value) { isInProgress = value; }

    /// A term.
    const std::string& Description() const { return description; }
    const std::string& ZoneId() const { return zoneId; }
    const Ref<Tutorial>& TutorialRequired() const { return tutorialRequired; }
    const std::vector<Ref<Tutorial>>& TutorialBlockedList() const { return tutorialBlockedList; }

    /// Empty for a task whose outcome is not tracked.
    std::string TaskID() const;

    void Validate(Validation& check) const override;
    void CheckIn(RoomCheck& room) const override;

    Signal<> OnBegin;
    Signal<> OnComplete;
    Signal<> OnFailed;
    Signal<> OnSkipped;
    Signal<const std::vector<Vec3>&> OnFocusPointsChange;

protected:
    MissionTask() { cleanUpOnDestroy = true; }

    Ref<PlayerVariable> playerVariable;

private:
    DESCRIBED(MissionTask);

    void ReturnToGame();
    void ToggleUI(bool shown) const;

    int missionId = 0; ///< Tracked from 1 on.
    int questId = 0;
    int stepId = 0;
    std::string description;
    Ref<Tutorial> tutorialRequired;                 ///< It is skipped unless this one is running...
    std::vector<Ref<Tutorial>> tutorialBlockedList; ///< ...and while any of these is.
    Ref<SceneObject> taskBlocker;                   ///< Dissolves when it begins.
    Ref<ChestConfig> rewardChestConfig;
    std::string zoneId; ///< Its part of the keys under which its outcome is saved.
    Ref<Feedback> timeFreezeFb;
    Ref<Feedback> timeUnfreezeFb;
    Ref<CutScene> introCutScene;
    Ref<CutScene> outroCutScene;
    Ref<CameraVariable> cameraVariable;
    Ref<BooleanEvent> toggleUIEvent;
    Ref<Transform> playerWarpPos; ///< Where the hero is put when it begins.

    int _index = 0;
    bool isInProgress = false;
};

class MissionTaskBeginEvent : public BaseEvent<Ref<MissionTask>> {};
class MissionTaskBeginEventListener : public BaseEventListener<MissionTaskBeginEvent> {};
class MissionTaskComplete : public BaseEvent<Ref<MissionTask>> {};
class MissionTaskCompleteListener : public BaseEventListener<MissionTaskComplete> {};

} // namespace Quorvane2::inline GamePlay
