/*
 * Holds an object's own state and its searches, and leaves changes to the tree to `Hierarchy`.
 * Setters store the new value first and call `Hierarchy` only if it differs, so callbacks see the
 * new state and a repeated call does nothing.
 */
#include "engine/Scene/SceneObject.h"

#include "engine/Content/Content.h"
#include "engine/Core/Service.h"
#include "engine/Reflection/Describe.h"
#include "engine/Scene/Hierarchy.h"
#include "engine/Scene/Layer.h"

namespace Engine {

ENGINE_TYPE(SceneObject, Object) {
    METHOD(SetActive);
    METHOD(Destroy);
}

ENGINE_TYPE(Component, Object) {
    FIELD(enabled);
    METHOD(SetEnabled);
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    return Create(std::move(name), parent, TypeOf<Transform>());
}

SceneObject& SceneObject::Create(std::string name, Transform* parent, const TypeInfo& transformType) {
    SceneObject& object = Hierarchy::MakeObject(std::move(name), transformType);
    // The object is built detached; this links it, at the root of the active scene if `parent` is
    // null.
    Hierarchy::Reparent(object, parent, &Scenes::Active());
    return object;
}

std::string SceneObject::ToString() const {
    return Parent() ? Parent()->ToString() + "/" + name : name;
}

void SceneObject::SetLayer(int newLayer) {
    // Accepts 0 to 31, and throws before anything is changed.
    if (newLayer < 0 || newLayer >= LayerCount) throw std::out_of_range(fmt::format("there is no layer {}", newLayer));
    if (std::exchange(layer, newLayer) != newLayer) Hierarchy::NotifyLayerChanged(*this);
}

void SceneObject::SetActive(bool active) {
    // Under an inactive parent the switch is kept, but the object does not become active in the
    // hierarchy.
    if (std::exchange(activeSelf, active) != active) Service<Hierarchy>().Refresh(*this);
}

SceneObject* SceneObject::Parent() const {
    const Transform* parent = transform->Parent();
    return parent ? &parent->GetSceneObject() : nullptr;
}

void SceneObject::Destroy() {
    Service<Hierarchy>().Destroy(*this);
}

void SceneObject::KeepAcrossScenes() {
    if (Parent()) return Log::Warning("{} is not a root object, so it stays with its parent", ToString());
    // An object that is already persistent is left where it is.
    if (!IsDestroyed() && scene != &Scenes::Persistent()) Hierarchy::Reparent(*this, nullptr, &Scenes::Persistent());
}

void SceneObject::Attach(Component& component) {
    Hierarchy::Attach(*this, component);
    // Defaults come before the `setUp` of `AddComponent`, which can therefore override them.
    Content::ApplyDefaults(component);
}

void SceneObject::Launch(Component& component) {
    Hierarchy::Refresh(component);
}

// Tests this object's components first, then goes up or down. With A over B and D, and B over C,
// the order downwards is A, B, C, D. A test that returns null for everything, as `Collect` does,
// makes it visit all within reach.
void* SceneObject::Search(Reach reach, Inactive inactive, Test test, void* context) const {
    for (Component* component : components) {
        if (component->IsDestroyed()) continue;
        if (void* found = test(*component, context)) return found;
    }
    if (reach == Reach::Parents) return Parent() ? Parent()->Search(reach, inactive, test, context) : nullptr;
    if (reach == Reach::Self) return nullptr;
    for (const Transform* child : transform->Children()) {
        const SceneObject& object = child->GetSceneObject();
        // Goes by the child's own switch, so a search that starts below an inactive parent still
        // descends. A child that is switched off hides everything under it.
        if (inactive == Inactive::Skip && !object.activeSelf) continue;
        if (void* found = object.Search(reach, inactive, test, context)) return found;
    }
    return nullptr;
}

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value) Hierarchy::Refresh(*this);
}

void Component::DestroyComponent() {
    Service<Hierarchy>().Destroy(*this);
}

std::string Component::ToString() const {
    // A component has no object until it is attached, and then gives only its own text.
    return sceneObject ? fmt::format("{} ({})", sceneObject->ToString(), Object::ToString()) : Object::ToString();
}

} // namespace Engine
