#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Reflection/Described.h"

namespace Engine {

class Component;
class Scene;
class Transform;
struct TypeInfo;

/// Whether a search looks at objects that are not active.
enum class Inactive { Skip, Include };

/// A named node of a scene or of a template, with a transform and any number of components.
/// Its scene owns it. Activating it, or making it, runs its components' callbacks inside the call.
class SceneObject final : public Object {
public:
    /// A new, empty, active object under `parent`, or at the root of the active scene.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    static SceneObject& Create(std::string name, Transform* parent, const TypeInfo& transformType);

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    /// Its names from the root down, joined by "/".
    std::string ToString() const override;

    int Layer() const { return layer; }
    void SetLayer(int newLayer);

    /// Its own switch, and whether it and all its parents are switched on.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// Null for a part of a template, which can be read but never runs.
    Scene* GetScene() const { return scene; }
    bool IsTemplate() const { return scene == nullptr; }

    Transform& GetTransform() const { return *transform; }
    SceneObject* Parent() const;

    /// In the order they were added, the transform first.
    std::span<Component* const> Components() const { return components; }

    /// `setUp` runs before the new component's first callback.
    template <class T, class SetUp>
    T& AddComponent(SetUp&& setUp) {
        T& component = *new T();
        Attach(component);
        setUp(component);
        Launch(component);
        return component;
    }
    template <class T>
    T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }

    // Searches take a class or an interface. They start with this object, whether or not it is active, and go through
    // children parents first.

    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(Search(Reach::Self, Inactive::Include, &Cast<T>));
    }
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(Search(Reach::Children, inactive, &Cast<T>));
    }
    template <class T>
    T* GetComponentInParent() const {
        return static_cast<T*>(Search(Reach::Parents, Inactive::Include, &Cast<T>));
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return SearchAll<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return SearchAll<T>(Reach::Children, inactive);
    }

    /// Appends to a list that the caller keeps, for searches that must not allocate.
    template <class T>
    void CollectComponentsInChildren(std::vector<T*>& found, Inactive inactive) const {
        Search(Reach::Children, inactive, &Collect<T>, &found);
    }

    /// Disables the object and everything under it, and runs their destroy hooks. From then on handles to them test
    /// false and searches pass them over; they leave their parent, and are freed, when the frame ends.
    void Destroy();

    /// Moves a root object out of its scene, so that it outlives every scene load.
    void KeepAcrossScenes();

private:
    friend class Component;
    friend class Hierarchy;
    friend class Transform;

    enum class Reach { Self, Children, Parents };

    /// Returns what ends the search, or null to go on.
    using Test = void* (*)(Component&, void* context);

    SceneObject() = default;

    void Attach(Component& component);
    void Launch(Component& component);
    void* Search(Reach reach, Inactive inactive, Test test, void* context = nullptr) const;

    template <class T>
    static void* Cast(Component& component, void*) {
        return dynamic_cast<T*>(&component);
    }
    template <class T>
    static void* Collect(Component& component, void* list) {
        if (T* found = dynamic_cast<T*>(&component)) static_cast<std::vector<T*>*>(list)->push_back(found);
        return nullptr;
    }
    template <class T>
    std::vector<T*> SearchAll(Reach reach, Inactive inactive) const {
        std::vector<T*> found;
        Search(reach, inactive, &Collect<T>, &found);
        return found;
    }

    std::string name;
    std::vector<Component*> components;
    Transform* transform = nullptr;
    Scene* scene = nullptr;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool beingDestroyed = false;
};

} // namespace Engine
