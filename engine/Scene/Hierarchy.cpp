/*
 * Builds, links, switches and destroys the tree of scene objects, and tells components about it.
 * Changes of activity go through one path: UpdateActivity works out the new flags and collects the
 * affected components in the shared list changed, then TellChanged creates them and enables or
 * disables them. Destroying has two stages: Destroy runs the hooks and marks things destroyed at
 * once, while Sweep unlinks and dooms them in its own phase. Until then a destroyed object stays
 * in its parent's or scene's list.
 */
#include "engine/Scene/Hierarchy.h"

#include <algorithm>
#include <ranges>

#include "engine/Core/Frame.h"
#include "engine/Core/Service.h"
#include "engine/Reflection/ObjectCopier.h"

namespace Engine {

namespace {

// The index counts positions after the item has been taken out. Moving A to 2 in [A, B, C] leaves
// [B, C] and then gives [B, C, A]; an index of 9 is clamped to 2 as well, and -1 to 0.
template <class T>
void MoveWithin(std::vector<T*>& list, T* item, int index) {
    std::erase(list, item);
    list.insert(list.begin() + Clamp(index, 0, static_cast<int>(list.size())), item);
}

} // namespace

Hierarchy::Hierarchy() {
    Frame::On(Phase::Sweep).Add(this, &Hierarchy::Sweep);
}

// The object has no scene yet, so it cannot become active until it is linked into one and
// refreshed.
SceneObject& Hierarchy::MakeObject(std::string name, const TypeInfo& transformType) {
    SceneObject& object = *new SceneObject();
    Lifetime::Adopt(object, false);
    object.name = std::move(name);
    object.transform = static_cast<Transform*>(&MakeComponent(object, transformType));
    return object;
}

Component& Hierarchy::MakeComponent(SceneObject& object, const TypeInfo& type) {
    if (!type.create) throw std::logic_error(fmt::format("{} has no plain constructor", type.name));
    auto& component = static_cast<Component&>(*type.create());
    Attach(object, component);
    return component;
}

void Hierarchy::Attach(SceneObject& object, Component& component) {
    Lifetime::Adopt(component, false);
    component.sceneObject = &object;
    object.components.push_back(&component);
}

// Copies the shape of the tree and pairs each original with its copy in the copier; of the values,
// it sets just the name, layer and own switch. Children are linked with no scene, so the copy gets
// one when its root is linked.
SceneObject& Hierarchy::MakeLike(const SceneObject& original, ObjectCopier& copier) {
    SceneObject& copy = MakeObject(original.name, TypeOf(*original.transform));
    copy.layer = original.layer;
    copy.activeSelf = original.activeSelf;
    copier.Pair(original, copy);
    for (const Component* component : original.components) {
        if (component->IsDestroyed()) continue;
        const bool isTransform = component == original.transform;
        // MakeObject has already made the transform, so it is paired and not made a second time.
        copier.Pair(*component, isTransform ? *copy.transform : MakeComponent(copy, TypeOf(*component)));
    }
    for (const Transform* child : original.transform->children) {
        if (!child->IsDestroyed()) Link(MakeLike(child->GetSceneObject(), copier), copy.transform, nullptr);
    }
    return copy;
}

// The object becomes the last child or root. With a parent given, the scene argument is ignored
// and the parent's scene is used.
void Hierarchy::Link(SceneObject& object, Transform* parent, Scene* scene) {
    object.transform->parent = parent;
    if (parent) {
        parent->children.push_back(object.transform);
    } else if (scene) {
        scene->roots.push_back(&object);
    }
    SetScene(object, parent ? parent->GetSceneObject().scene : scene);
    object.transform->MarkMoved();
}

void Hierarchy::Unlink(SceneObject& object) {
    if (Transform* parent = std::exchange(object.transform->parent, nullptr)) {
        std::erase(parent->children, object.transform);
    } else if (object.scene) {
        std::erase(object.scene->roots, &object);
    }
}

void Hierarchy::SetScene(SceneObject& object, Scene* scene) {
    // Stopping here relies on a subtree sharing one scene: if the top already has it, so do the
    // children.
    if (std::exchange(object.scene, scene) == scene) return;
    for (const Transform* child : object.transform->children) SetScene(child->GetSceneObject(), scene);
}

void Hierarchy::Reparent(SceneObject& object, Transform* parent, Scene* scene) {
    // Read before Unlink, which clears it.
    const Transform* oldParent = object.transform->parent;
    Unlink(object);
    Link(object, parent, scene);
    NotifyChildrenChanged(oldParent);
    NotifyChildrenChanged(parent);
    NotifyParentChanged(object);
    // Activity depends on the new parent and scene, so it is worked out after linking.
    Service<Hierarchy>().Refresh(object);
}

void Hierarchy::MoveAmongSiblings(SceneObject& object, int index) {
    if (Transform* parent = object.transform->parent) {
        MoveWithin(parent->children, object.transform, index);
        NotifyChildrenChanged(parent);
    } else if (object.scene) {
        MoveWithin(object.scene->roots, &object, index);
    }
}

void Hierarchy::Notify(const SceneObject& object, void (Component::*notice)()) {
    // Goes by index because a notice may add components, and growth of the vector would invalidate
    // iterators.
    for (std::size_t index = 0; index < object.components.size(); ++index) {
        Component* component = object.components[index];
        if (component->created && !component->beingDestroyed) Guarded(component, [&] { (component->*notice)(); });
    }
}

void Hierarchy::NotifyChildrenChanged(const Transform* parent) {
    if (parent) Notify(parent->GetSceneObject(), &Component::OnChildrenChanged);
}

void Hierarchy::NotifyLayerChanged(const SceneObject& object) {
    Notify(object, &Component::OnLayerChanged);
}

void Hierarchy::NotifyParentChanged(const SceneObject& object) {
    Notify(object, &Component::OnParentChanged);
    const std::vector<Transform*>& children = object.transform->children;
    for (std::size_t index = 0; index < children.size(); ++index)
        NotifyParentChanged(children[index]->GetSceneObject());
}

void Hierarchy::UpdateActivity(SceneObject& object) {
    const SceneObject* parent = object.Parent();
    const bool active =
        object.activeSelf && object.scene && !object.beingDestroyed && (!parent || parent->activeInHierarchy);
    // Descendants take their activity from this flag, so an unchanged one ends the walk. When a
    // parent is switched on, a child whose own switch is off stays inactive and nothing below it
    // is visited.
    if (std::exchange(object.activeInHierarchy, active) == active) return;
    changed.insert(changed.end(), object.components.begin(), object.components.end());
    for (const Transform* child : object.transform->children) UpdateActivity(child->GetSceneObject());
}

void Hierarchy::Refresh(SceneObject& object) {
    const std::size_t first = changed.size();
    UpdateActivity(object);
    TellChanged(first);
}

// The list works as a stack, since a callback may refresh other objects. If this call covers
// entries 0 to 2, a nested one starts at 3, adds its own and cuts the list back to 3, leaving
// these entries in place. Indices stay valid when the vector grows.
void Hierarchy::TellChanged(std::size_t first) {
    const std::size_t last = changed.size();
    // Each step looks at the state as it is by then, since any callback may have changed it again.
    for (std::size_t index = first; index < last; ++index) CreateIfDue(*changed[index]);
    for (std::size_t index = first; index < last; ++index) Refresh(*changed[index]);
    changed.resize(first);
}

// One batch for several objects, so OnCreate has run across them before the first OnEnable.
void Hierarchy::RefreshTogether(const std::vector<SceneObject*>& objects) {
    const std::size_t first = changed.size();
    for (SceneObject* object : objects) UpdateActivity(*object);
    TellChanged(first);
}

void Hierarchy::CreateIfDue(Component& component) {
    if (component.created || component.beingDestroyed || !component.sceneObject->activeInHierarchy) return;
    // Set before the call, so that a refresh from inside OnCreate does not run it again.
    component.created = true;
    Guarded(&component, [&] { component.OnCreate(); });
}

void Hierarchy::Refresh(Component& component) {
    CreateIfDue(component);
    const bool present = component.sceneObject->activeInHierarchy && !component.beingDestroyed;
    const bool shouldRun = present && component.enabled;
    // Told even if the component was not running: a disabled behaviour's routines last until its
    // object goes inactive.
    if (!present) component.OnDeactivated();
    // The new state is stored before the callbacks, so a nested refresh compares against it and
    // does not repeat them.
    if (std::exchange(component.running, shouldRun) == shouldRun) return;
    component.OnRunningChanged();
    Guarded(&component, [&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
}

void Hierarchy::Destroy(SceneObject& object) {
    if (object.IsTemplate()) throw std::logic_error(fmt::format("the template {} cannot be destroyed", object.name));
    if (std::exchange(object.beingDestroyed, true)) return;
    destroyedObjects.push_back(&object);
    // With beingDestroyed set, this switches the whole subtree off, so OnDisable comes before the
    // OnDestroy hooks. Marking follows the hooks.
    Refresh(object);
    RunDestroyHooks(object);
    MarkDestroyed(object);
    NotifyChildrenChanged(object.transform->parent);
}

void Hierarchy::Destroy(Component& component) {
    if (&component == component.sceneObject->transform) throw std::logic_error("an object cannot lose its transform");
    if (component.beingDestroyed) return;
    destroyedComponents.push_back(&component);
    RunDestroyHook(component);
    component.GetLifeline().destroyed = true;
}

void Hierarchy::RunDestroyHook(Component& component) {
    // The flag makes Refresh switch the component off first, and lets Sweep go over the same
    // object again without a second OnDestroy.
    if (std::exchange(component.beingDestroyed, true)) return;
    Refresh(component);
    if (component.created) Guarded(&component, [&] { component.OnDestroy(); });
}

void Hierarchy::RunDestroyHooks(SceneObject& object) {
    object.beingDestroyed = true;
    for (std::size_t index = 0; index < object.components.size(); ++index) RunDestroyHook(*object.components[index]);
    // A hook may rescue a child by giving it another parent.
    for (const Transform* child : std::vector(object.transform->children)) {
        if (child->parent == object.transform) RunDestroyHooks(child->GetSceneObject());
    }
}

void Hierarchy::MarkDestroyed(SceneObject& object) {
    object.GetLifeline().destroyed = true;
    for (const Component* component : object.components) component->GetLifeline().destroyed = true;
    for (const Transform* child : object.transform->children) MarkDestroyed(child->GetSceneObject());
}

void Hierarchy::Sweep() {
    // What was put under a destroyed object, or added to it, after the event goes the same way now.
    for (std::size_t index = 0; index < destroyedObjects.size(); ++index) {
        RunDestroyHooks(*destroyedObjects[index]);
        MarkDestroyed(*destroyedObjects[index]);
    }
    // These leave their object's list first, so that Dismantle does not doom them a second time.
    for (Component* component : destroyedComponents) {
        std::erase(component->sceneObject->components, component);
        Lifetime::Doom(component->GetLifeline());
    }
    for (SceneObject* object : destroyedObjects) {
        // A child destroyed before its parent stands earlier in the list. Unlinking it here keeps
        // the parent's Dismantle from reaching it again.
        Unlink(*object);
        Dismantle(*object);
    }
    destroyedComponents.clear();
    destroyedObjects.clear();
}

// Dooms children before their parent, and components in the reverse of the order they were
// attached, with the object itself last.
void Hierarchy::Dismantle(SceneObject& object) {
    for (const Transform* child : object.transform->children) Dismantle(child->GetSceneObject());
    for (const Component* component : object.components | std::views::reverse) Lifetime::Doom(component->GetLifeline());
    Lifetime::Doom(object.GetLifeline());
}

} // namespace Engine
