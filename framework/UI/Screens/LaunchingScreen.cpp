/*
 * Drives a progress bar from a shared variable while the game starts. Load switches the canvas on
 * and starts a routine that moves the bar each frame; it ends, hides the canvas and raises the
 * hidden event only when OnLoadingFinished has cleared isLoading and the bar has reached the
 * variable's value.
 */
#include "framework/UI/Screens/LaunchingScreen.h"

#include "engine/Core/Time.h"
#include "engine/Math/Scalars.h"
#include "engine/Render/Material.h"

namespace Velmora::inline UI {

ENGINE_TYPE(LaunchingScreen, BaseMono) {
    FIELD(canvas).Required();
    FIELD(materialProgress).Required();
    FIELD(defaultMaxValue);
    FIELD(launchingProgress).Required();
    FIELD(launchingScreenHiddenEvent).Required();
    METHOD(Load);
    METHOD(OnLoadingFinished);
}

void LaunchingScreen::Initialize() {
    GetSceneObject().KeepAcrossScenes();
    isLoading = false;
}

void LaunchingScreen::Load(const LoadingScreenData&) {
    if (isLoading) return;
    isLoading = true;
    canvas->SetActive(true);
    StartRoutine(LaunchingRoutine());
}

Routine LaunchingScreen::LaunchingRoutine() {
    float ratio = 0;
    ShowProgress(ratio);
    while (isLoading || ratio < launchingProgress->Value()) {
        // Moves at most 1 per real second, so a jump of the variable from 0 to 1 still takes a
        // second to show.
        ratio = MoveTowards(ratio, launchingProgress->Value(), Time::UnscaledDeltaTime());
        ShowProgress(ratio);
        co_await NextFrame();
    }
    canvas->SetActive(false);
    launchingScreenHiddenEvent->Raise();
}

void LaunchingScreen::ShowProgress(float ratio) {
    static const ShaderProperty progress("_SourceGlowDissolveFade");
    materialProgress->values.SetFloat(progress, ratio * defaultMaxValue);
}

} // namespace Velmora::inline UI
