#pragma once

#include "framework/UI/Popups/BasePopup.h"
#include "game/CutScenes/CutScene.h"

namespace Quorvane2::inline CutScenes {

/// The skip button over a cutscene that has been watched before.
class CutScenePopup : public BasePopup {
public:
    void OnSkip();
    void OnCutSceneStop(const CutSceneEventData& /*data*/) { Close(); }

protected:
    void BeforeShow(const Any& data) override;

private:
    DESCRIBED(CutScenePopup);

    Ref<Event> cutSceneSkipEvent;
    Ref<SceneObject> skipBtn;
};

} // namespace Quorvane2::inline CutScenes
