/*
 * Carries the game from its first scene to the launching screen. `InitializeLauncher` loads the
 * start scene, where `Launcher` applies the application settings, creates its templates and loads
 * further objects asynchronously. The launching screen is asked for once every one of those
 * objects has been created and initialised.
 */
#include "framework/Sequences/Launchers.h"

#include "engine/Input/Input.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Render/Screen.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/Text/Localization.h"
#include "framework/AssetLoading/AssetLoadHelper.h"
#include "framework/ObjectPooling/Pools.h"

namespace Velmora::inline Sequences {
namespace {

constexpr int FramesPerSecond = 60;
constexpr float AvoidancePredictionSeconds = 0.5f;

} // namespace

ENGINE_TYPE(BaseLauncher, BaseMono) {
    FIELD(templates);
}

ENGINE_TYPE(InitializeLauncher, Behaviour) {
    FIELD(sceneReference).Required();
}

ENGINE_TYPE(Launcher, BaseLauncher) {
    FIELD(launchingScreenEvent).Required();
    FIELD(references);
    FIELD(languageSourceAsset).Required();
}

void BaseLauncher::Initialize() {
    pools->Initialize();
    std::vector<SceneObject*> instances;
    instances.reserve(templates.size());
    // Every instance exists before the first is initialised, so an initialiser can already find
    // the others.
    for (const Ref<SceneObject>& each : templates) instances.push_back(&Instantiate(*each));
    for (SceneObject* instance : instances) pools->Initialize(*instance);
}

void InitializeLauncher::Start() {
    Scenes::LoadAsync(sceneReference, SceneMode::Single, {}, SceneLoadPriority);
}

void Launcher::Initialize() {
    Screen::SetTargetFrameRate(FramesPerSecond);
    Input::SetMultiTouch(true);
    Screen::SetMaySleep(false);
    NavMesh::SetAvoidancePredictionTime(AvoidancePredictionSeconds);
    Localization::SetSource(*languageSourceAsset);
    BaseLauncher::Initialize();

    // Reset before the loads are started, so that one finishing at once is still counted.
    loadedCount = 0;
    for (const AssetRef<SceneObject>& reference : references) {
        reference.LoadAsync({this, [this, reference] { OnReferenceLoaded(reference.Get()); }});
    }
    // Without references no callback would ever come, so the launch has to happen here.
    if (references.empty()) Launch();
}

void Launcher::OnReferenceLoaded(SceneObject* loaded) {
    if (!loaded) return;
    pools->Initialize(Instantiate(*loaded));
    // Loads may finish in any order. With three references, the third to arrive launches.
    if (++loadedCount == references.size()) Launch();
}

void Launcher::Launch() {
    launchingScreenEvent->Raise(New<LoadingScreenData>());
}

} // namespace Velmora::inline Sequences
