/*
 * Keeps the list of loaded scenes and fills and empties them. Loading copies an asset's objects,
 * links them all into a new scene and only then starts them together. Unloading destroys the
 * objects first, then takes the scene off the list. The asynchronous forms post the same work to a
 * later frame.
 */
#include "engine/Scene/Scene.h"

#include <algorithm>

#include "engine/Content/Content.h"
#include "engine/Core/Frame.h"
#include "engine/Core/Service.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "engine/Reflection/ObjectCopier.h"
#include "engine/Scene/Hierarchy.h"

namespace Engine {

ENGINE_TYPE(SceneAsset, Asset) {}

namespace {

Scene& NewScene(std::string name) {
    Scene& scene = *new Scene(std::move(name));
    Lifetime::Adopt(scene, false);
    return scene;
}

struct SceneList {
    std::vector<Scene*> loaded;
    Scene* active = nullptr;
    // Kept out of `loaded`, so a single load does not unload it.
    Scene* persistent = &NewScene("Persistent");
};

struct SceneLoadRequest {
    AssetRef<SceneAsset> asset;
    SceneMode mode;
    Delegate<Scene*> onDone;
    int priority;
};

struct WaitingSceneLoads {
    std::vector<SceneLoadRequest> requests;
};

/// Destroy hooks may put more objects at the root, or take some away.
void DestroyRoots(const Scene& scene) {
    // Passes are repeated until one destroys nothing, which catches roots that destroy hooks
    // added.
    for (bool anyLeft = true; std::exchange(anyLeft, false);) {
        for (SceneObject* root : std::vector(scene.Roots())) {
            // The pass walks a copy of the list, so an earlier hook may have destroyed this root,
            // given it a parent or moved it to another scene. Destroyed roots also stay listed
            // until the frame ends.
            if (root->IsDestroyed() || root->Parent() || root->GetScene() != &scene) continue;
            root->Destroy();
            anyLeft = anyLeft || root->IsDestroyed();
        }
    }
}

/// Copies the asset's objects into the scene, where none of them runs yet.
std::vector<SceneObject*> Populate(Scene& scene, const SceneAsset& asset) {
    // One copier serves all roots, so references from one root to another lead to the copies.
    ObjectCopier copier;
    std::vector<SceneObject*> roots;
    for (const Transform* original : asset.root->GetTransform().Children()) {
        roots.push_back(&Hierarchy::MakeLike(original->GetSceneObject(), copier));
    }
    copier.CopyAll();
    for (SceneObject* root : roots) Hierarchy::Link(*root, nullptr, &scene);
    return roots;
}

} // namespace

Scene& Scenes::Active() {
    SceneList& scenes = Service<SceneList>();
    // The choice is stored: the first loaded scene, or a new one if there is none. So asking for
    // the active scene can create one.
    if (!scenes.active) scenes.active = scenes.loaded.empty() ? &CreateEmpty("Untitled") : scenes.loaded.front();
    return *scenes.active;
}

void Scenes::SetActive(Scene& scene) {
    if (!scene.IsDestroyed()) Service<SceneList>().active = &scene;
}

Scene& Scenes::Persistent() {
    return *Service<SceneList>().persistent;
}

std::vector<Scene*> Scenes::All() {
    // A copy, so a caller may load or unload scenes while going through it.
    std::vector<Scene*> all = Service<SceneList>().loaded;
    all.push_back(&Persistent());
    return all;
}

Scene& Scenes::CreateEmpty(std::string name) {
    return *Service<SceneList>().loaded.emplace_back(&NewScene(std::move(name)));
}

Scene& Scenes::Load(const SceneAsset& asset, SceneMode mode) {
    SceneList& scenes = Service<SceneList>();
    if (mode == SceneMode::Single) {
        while (!scenes.loaded.empty()) Unload(*scenes.loaded.back());
        Time::MarkSceneLoad();
    }
    Scene& scene = CreateEmpty(asset.ContentName());
    // Every root is linked before any is refreshed, so the first callbacks can already find
    // objects under the other roots.
    Service<Hierarchy>().RefreshTogether(Populate(scene, asset));
    return scene;
}

void Scenes::Unload(Scene& scene) {
    DestroyRoots(scene);
    SceneList& scenes = Service<SceneList>();
    // The persistent scene is not in the list, so it loses its objects but stays itself.
    if (std::erase(scenes.loaded, &scene) == 0) return;
    // The next call of `Active` picks another.
    if (scenes.active == &scene) scenes.active = nullptr;
    scene.GetLifeline().destroyed = true;
    Lifetime::Doom(scene.GetLifeline());
}

void Scenes::LoadAsync(AssetRef<SceneAsset> asset, SceneMode mode, Delegate<Scene*> onDone, int priority) {
    Service<WaitingSceneLoads>().requests.push_back({std::move(asset), mode, std::move(onDone), priority});
    // Each request posts one call, which takes the most urgent request waiting, not necessarily
    // its own: after priorities 0 and 5, the first call loads 5 and the second 0.
    Frame::Post({nullptr, [] {
                     std::vector<SceneLoadRequest>& waiting = Service<WaitingSceneLoads>().requests;
                     if (waiting.empty()) return;
                     const auto first = std::ranges::max_element(waiting, {}, &SceneLoadRequest::priority);
                     // Taken off the list before loading, since callbacks may ask for more loads
                     // and so move the vector's storage.
                     const SceneLoadRequest request = std::move(*first);
                     waiting.erase(first);
                     const SceneAsset* loaded = Content::Find<SceneAsset>(request.asset.Name());
                     if (!loaded) Log::Error("Cannot load the scene '{}'", request.asset.Name());
                     request.onDone(loaded ? &Load(*loaded, request.mode) : nullptr);
                 }});
}

void Scenes::UnloadAsync(Scene& scene, Delegate<> onDone) {
    Frame::Post({nullptr, [unloading = Ref<Scene>(scene), onDone] {
                     // A scene that has gone meanwhile is skipped, but `onDone` is still called.
                     if (unloading) Unload(*unloading);
                     onDone();
                 }});
}

} // namespace Engine
