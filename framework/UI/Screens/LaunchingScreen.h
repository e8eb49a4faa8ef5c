#pragma once

#include "framework/Core/BaseMono.h"
#include "framework/Events/RequestEvents.h"
#include "framework/Variables/Variables.h"

namespace Engine {
class Material;
}

namespace Velmora::inline UI {

/// Shows the loader's progress, and goes once loading has finished and its bar has caught up.
class LaunchingScreen : public BaseMono {
public:
    void Initialize() override;

    void Load(const LoadingScreenData&);
    void OnLoadingFinished() { isLoading = false; }

private:
    DESCRIBED(LaunchingScreen);

    Routine LaunchingRoutine();
    void ShowProgress(float ratio);

    Ref<SceneObject> canvas;
    Ref<Material> materialProgress;
    float defaultMaxValue = 14; ///< What the bar's material is given when it is full.
    Ref<FloatVariable> launchingProgress;
    Ref<Event> launchingScreenHiddenEvent;

    bool isLoading = false;
};

} // namespace Velmora::inline UI
