#pragma once

#include "engine/Tween/Tween.h"
#include "framework/Core/BaseMono.h"
#include "framework/Events/RequestEvents.h"

namespace Engine {
class CanvasGroup;
class Raycaster;
class Scene;
} // namespace Engine

namespace Velmora::inline UI {

/// The curtain of every scene change after start-up. It stays up until the new scene says that it is ready.
class FadingScreen : public BaseMono {
public:
    void Initialize() override;

    /// Both are ignored from one request until its curtain has gone.
    void Load(const LoadingScreenData& data) { LoadScene(data.scene, data.minLoadTime, data.fadingScreen); }
    void LoadScene(const AssetRef<SceneAsset>& scene, float minLoadTime, bool fadingScreen);

    /// Fades the curtain out, and lets game time run.
    void OnLoadingFinished();
    void UpdateBackground(float value);

    bool IsLoading() const { return isLoading; }

private:
    DESCRIBED(FadingScreen);

    Routine LoadSceneRoutine(AssetRef<SceneAsset> scene, float minLoadTime, bool fadingScreen);
    Routine IELeaveScenes();
    Tween Fade(float from, float to);

    Ref<SceneObject> canvas;
    Ref<Raycaster> raycaster;
    Ref<CanvasGroup> fade;
    Ref<Event> screenFadedEvent; ///< The curtain is fully in.
    Ref<SceneObject> loadingBg;
    Ref<SceneObject> blackBg;
    float timeScale = 1; ///< From the end of the load until the curtain starts to go.

    bool isLoading = false;
};

} // namespace Velmora::inline UI
