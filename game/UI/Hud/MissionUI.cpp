#include "game/UI/Hud/MissionUI.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Reflection/Describe.h"
#include "engine/Scene/Scene.h"
#include "game/GamePlay/Missions/MissionManager.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(MissionUI, BaseMono) {
    FIELD(descriptionText).Required();
    FIELD(missionTaskBeginEvent).Default("run/events/task_begun");
    METHOD(CheckMission);
}

void MissionUI::OnEventRaised(const Ref<MissionTask>& data) {
    Ref<CanvasGroup>(GetComponent<CanvasGroup>())->SetAlpha(1);
    // As a term, so that it follows a change of language while it is shown.
    descriptionText->SetTerm(data->Description());
}

void MissionUI::CheckMission() {
    const MissionManager* mission = FindObjectOfType<MissionManager>();
    if (mission && mission->IsAutoStart()) OnEventRaised(&mission->CurrentTask());
}

} // namespace Quorvane2::inline UI
