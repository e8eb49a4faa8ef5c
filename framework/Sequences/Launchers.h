#pragma once

#include <vector>

#include "engine/Content/AssetRef.h"
#include "framework/Core/BaseMono.h"
#include "framework/Events/RequestEvents.h"

namespace Engine {
class LanguageSource;
}

namespace Velmora::inline Sequences {

/// Sets a scene up: makes all of its templates, and then initialises them in the same order.
class BaseLauncher : public BaseMono {
public:
    void Initialize() override;

protected:
    std::vector<Ref<SceneObject>> templates;

private:
    DESCRIBED(BaseLauncher);
};

/// The whole of the first scene: it moves on to the start scene.
class InitializeLauncher : public Behaviour {
protected:
    void Start() override;

private:
    DESCRIBED(InitializeLauncher);

    AssetRef<SceneAsset> sceneReference;
};

/// Sets the application and the start scene up, and then calls for the launching screen.
class Launcher : public BaseLauncher {
public:
    void Initialize() override;

private:
    DESCRIBED(Launcher);

    void OnReferenceLoaded(SceneObject* loaded);
    void Launch();

    Ref<LoadingScreenEvent> launchingScreenEvent;
    std::vector<AssetRef<SceneObject>> references; ///< If one fails to load, nothing is launched.
    Ref<LanguageSource> languageSourceAsset;

    std::size_t loadedCount = 0;
};

} // namespace Velmora::inline Sequences
