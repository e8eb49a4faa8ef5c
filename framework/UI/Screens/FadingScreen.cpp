#include "framework/UI/Screens/FadingScreen.h"

#include <memory>

#include "engine/Canvas/Canvas.h"
#include "engine/Core/Device.h"
#include "engine/Core/Time.h"
#include "engine/Render/Graphics.h"
#include "engine/Scene/Scene.h"
#include "framework/AssetLoading/AssetLoadHelper.h"
#include "framework/Core/Ticker.h"

namespace Velmora::inline UI {
namespace {

constexpr float CurtainSeconds = 0.5f;

} // namespace

ENGINE_TYPE(FadingScreen, BaseMono) {
    FIELD(canvas).Required();
    FIELD(raycaster).Required();
    FIELD(fade).Required();
    FIELD(screenFadedEvent).Required();
    FIELD(loadingBg).Required();
    FIELD(blackBg).Required();
    FIELD(timeScale);
    METHOD(Load);
    METHOD(OnLoadingFinished);
    METHOD(UpdateBackground);
}

void FadingScreen::Initialize() {
    ticker->Validate(); // which moves the curtain's tweens
    GetSceneObject().KeepAcrossScenes();
    isLoading = false;
    canvas->SetActive(false);
}

void FadingScreen::LoadScene(const AssetRef<SceneAsset>& scene, float minLoadTime, bool fadingScreen) {
    if (isLoading) return;
    isLoading = true;
    StartRoutine(LoadSceneRoutine(scene, minLoadTime, fadingScreen));
}

Routine FadingScreen::LoadSceneRoutine(AssetRef<SceneAsset> scene, float minLoadTime, bool fadingScreen) {
    canvas->SetActive(true);
    raycaster->SetEnabled(true);
    UpdateBackground(0);
    loadingBg->SetActive(fadingScreen);
    blackBg->SetActive(!fadingScreen);
    co_await Fade(0, 1).WaitForCompletion();
    screenFadedEvent->Raise();

    co_await IELeaveScenes();

    // A load that fails also completes; the engine has then logged the scene's name.
    const auto completed = std::make_shared<bool>(false);
    Scenes::LoadAsync(scene, SceneMode::Single, {this, [completed](Scene*) { *completed = true; }}, SceneLoadPriority);
    for (float elapsed = 0; elapsed < minLoadTime || !*completed;) {
        elapsed += Time::UnscaledDeltaTime();
        co_await NextFrame();
    }
    Time::SetScale(timeScale);
}

Routine FadingScreen::IELeaveScenes() {
    // What the scenes left behind hold is freed before the next is built, so that the two never take memory at once:
    // their objects go at the end of this frame, and the device lets go of their meshes and drawings in the next.
    std::vector<Ref<Scene>> leaving;
    for (Scene* loaded : Scenes::All()) {
        if (loaded != &Scenes::Persistent()) leaving.emplace_back(*loaded);
    }
    Scenes::CreateEmpty("Temp empty scene");
    for (const Ref<Scene>& scene : leaving) Scenes::Unload(*scene);
    co_await NextFrame();
    co_await NextFrame();
    // Behind the curtain the last frame drew nothing of the scenes left, so what only they drew with goes now, and not
    // while the next scene is built beside it.
    Graphics::DropWhatTheLastFrameDidNotUse();
    Device::ReturnFreedMemory(); // or the next scene's sounds, made on threads of their own, could not use it
}

void FadingScreen::OnLoadingFinished() {
    raycaster->SetEnabled(false);
    Fade(1, 0).OnComplete([this] {
        isLoading = false;
        canvas->SetActive(false);
    });
    Time::SetScale(1);
}

void FadingScreen::UpdateBackground(float value) {
    fade->SetAlpha(value);
}

Tween FadingScreen::Fade(float from, float to) {
    Tweens::Kill(this);
    return Tweens::Value(this, from, to, CurtainSeconds, [this](float alpha) { UpdateBackground(alpha); })
        .SetUnscaled();
}

} // namespace Velmora::inline UI
