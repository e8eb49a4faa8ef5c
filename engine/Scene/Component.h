#pragma once

#include "engine/Scene/SceneObject.h"

namespace Engine {

/// A part of a scene object. It runs while it is enabled and its object is active.
class Component : public Object {
public:
    SceneObject& GetSceneObject() const { return *sceneObject; }
    Transform& GetTransform() const { return sceneObject->GetTransform(); }

    /// Its own switch, which is not its object's.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);

    /// True from `OnEnable` until `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }

    /// Takes this component off its object, as `SceneObject::Destroy` does with all of them.
    void DestroyComponent();

    std::string ToString() const override;

    template <class T>
    T* GetComponent() const {
        return sceneObject->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return sceneObject->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        return sceneObject->GetComponentInParent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return sceneObject->GetComponents<T>();
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return sceneObject->GetComponentsInChildren<T>(inactive);
    }

protected:
    /// Once, when its object is first active. Everything that becomes active together is created before any of it is
    /// enabled; both go parents first.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    /// After the last `OnDisable`, and only if `OnCreate` ran. Let go of things here: a destructor may not use a
    /// handle or a service.
    virtual void OnDestroy() {}

    /// Its object, or one above it, has a new parent.
    virtual void OnParentChanged() {}

    /// Its object has gained or lost a child, or their order has changed.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

private:
    DESCRIBED(Component);
    friend class Hierarchy;
    friend class SceneObject;

    /// For `Behaviour`: `running` has changed, or the object has become inactive.
    virtual void OnRunningChanged() {}
    virtual void OnDeactivated() {}

    SceneObject* sceneObject = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool beingDestroyed = false;
};

} // namespace Engine
