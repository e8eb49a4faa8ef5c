#pragma once

#include "framework/Core/BaseMono.h"
#include "game/GamePlay/Missions/MissionTask.h"

namespace Engine {
class Label;
}

namespace Quorvane2::inline UI {

/// Says what the current task is. Its object has a canvas group, which it makes opaque once there is one.
class MissionUI : public BaseMono, public IEventListener<Ref<MissionTask>> {
public:
    void OnEventRaised(const Ref<MissionTask>& data) override;

    /// Shows the task of a mission that starts by itself.
    void CheckMission();

    void ListenEvents() override { missionTaskBeginEvent->AddListener(this); }
    void DoEnable() override { CheckMission(); }
    void StopListenEvents() override { missionTaskBeginEvent->RemoveListener(this); }

private:
    DESCRIBED(MissionUI);

    Ref<Label> descriptionText;
    Ref<MissionTaskBeginEvent> missionTaskBeginEvent;
};

} // namespace Quorvane2::inline UI
