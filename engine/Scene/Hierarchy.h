#pragma once

#include <string>
#include <vector>

#include "engine/Reflection/TypeInfo.h"
#include "engine/Scene/Scene.h"

namespace Engine {

class ObjectCopier;

/// The one place that changes the tree of objects and tells components of it. Private to the engine core.
class Hierarchy : public Object {
public:
    Hierarchy();

    // Building. Nothing is called back.
    static SceneObject& MakeObject(std::string name, const TypeInfo& transformType);
    static Component& MakeComponent(SceneObject& object, const TypeInfo& type);
    static void Attach(SceneObject& object, Component& component);

    /// Makes the objects and components of a copy, and pairs each with its original.
    static SceneObject& MakeLike(const SceneObject& original, ObjectCopier& copier);

    /// Puts the object under `parent`, or with none at the root of `scene`. With neither it is a template.
    static void Link(SceneObject& object, Transform* parent, Scene* scene);

    static void Unlink(SceneObject& object);

    static void Reparent(SceneObject& object, Transform* parent, Scene* scene);
    static void MoveAmongSiblings(SceneObject& object, int index);
    static void NotifyChildrenChanged(const Transform* parent);
    static void NotifyLayerChanged(const SceneObject& object);

    /// Brings the object and all below it in line with their switches: creates, enables or disables components.
    void Refresh(SceneObject& object);
    void RefreshTogether(const std::vector<SceneObject*>& objects);
    static void Refresh(Component& component);

    void Destroy(SceneObject& object);
    void Destroy(Component& component);

private:
    static void SetScene(SceneObject& object, Scene* scene);
    static void NotifyParentChanged(const SceneObject& object);
    static void Notify(const SceneObject& object, void (Component::*notice)());
    static void CreateIfDue(Component& component);
    static void RunDestroyHooks(SceneObject& object);
    static void RunDestroyHook(Component& component);
    static void MarkDestroyed(SceneObject& object);
    static void Dismantle(SceneObject& object);

    void UpdateActivity(SceneObject& object);
    void TellChanged(std::size_t first);
    void Sweep();

    /// Components whose objects have changed. A callback may add its own above them, so it is used as a stack.
    std::vector<Component*> changed;
    std::vector<SceneObject*> destroyedObjects;
    std::vector<Component*> destroyedComponents;
};

} // namespace Engine
