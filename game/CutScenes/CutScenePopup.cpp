#include "game/CutScenes/CutScenePopup.h"

#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline CutScenes {

ENGINE_TYPE(CutScenePopup, BasePopup) {
    FIELD(cutSceneSkipEvent).Required();
    FIELD(skipBtn).Required();
    METHOD(OnSkip);
    METHOD(OnCutSceneStop);
}

void CutScenePopup::BeforeShow(const Any& data) {
    BasePopup::BeforeShow(data);
    skipBtn->SetActive(true);
}

void CutScenePopup::OnSkip() {
    skipBtn->SetActive(false);
    cutSceneSkipEvent->Raise();
}

} // namespace Quorvane2::inline CutScenes
