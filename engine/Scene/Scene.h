#pragma once

#include <string>
#include <vector>

#include "engine/Content/Asset.h"
#include "engine/Content/AssetRef.h"
#include "engine/Scene/Transform.h"

namespace Engine {

/// A scene as content writes it: `type: Scene`, with its objects under `children`.
class SceneAsset : public Asset {
public:
    /// A template whose children are the scene's roots.
    Ref<SceneObject> root;
};

/// A loaded scene. It owns its objects, and they are destroyed with it.
class Scene final : public Object {
public:
    explicit Scene(std::string sceneName) : name(std::move(sceneName)) {}

    /// The content name of what it was loaded from.
    const std::string& Name() const { return name; }
    std::string ToString() const override { return name; }

    /// Those destroyed in this frame are still among them.
    const std::vector<SceneObject*>& Roots() const { return roots; }

    template <class T>
    std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        for (const SceneObject* root : roots) {
            if (inactive == Inactive::Include || root->ActiveSelf()) root->CollectComponentsInChildren(found, inactive);
        }
        return found;
    }

private:
    friend class Hierarchy;

    std::string name;
    std::vector<SceneObject*> roots;
};

enum class SceneMode {
    Single,  ///< Replaces every loaded scene, and becomes the active one.
    Additive ///< Joins them.
};

namespace Scenes {

/// Where objects without a parent go.
Scene& Active();
void SetActive(Scene& scene);

/// Holds the objects that are kept across scenes.
Scene& Persistent();

/// The loaded scenes in order, the persistent one last.
std::vector<Scene*> All();

Scene& CreateEmpty(std::string name);
Scene& Load(const SceneAsset& asset, SceneMode mode = SceneMode::Single);
void Unload(Scene& scene);

/// Both act in a later frame. A load that fails is logged, and hands over null. Of the loads waiting, that of the
/// highest priority is made first, and of equal ones that asked first.
void LoadAsync(AssetRef<SceneAsset> asset, SceneMode mode = SceneMode::Single, Delegate<Scene*> onDone = {},
               int priority = 0);
void UnloadAsync(Scene& scene, Delegate<> onDone = {});

} // namespace Scenes

/// Every component of a class or interface, in all scenes.
template <class T>
std::vector<T*> FindObjectsOfType(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    for (const Scene* scene : Scenes::All()) {
        for (T* each : scene->FindAll<T>(inactive)) found.push_back(each);
    }
    return found;
}

template <class T>
T* FindObjectOfType(Inactive inactive = Inactive::Skip) {
    const std::vector<T*> found = FindObjectsOfType<T>(inactive);
    return found.empty() ? nullptr : found.front();
}

} // namespace Engine
