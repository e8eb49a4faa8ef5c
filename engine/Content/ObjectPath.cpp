/*
 * Finds scene objects by paths such as "../~Door", one step at a time between slashes, each from
 * where the last one ended. A step that leads nowhere ends the walk with null. IsObjectPath tells
 * paths from entry names; it also takes "^", for which FollowStep has no case of its own, so a
 * caller must handle that one before FollowPath.
 */
#include "engine/Content/ObjectPath.h"

#include "engine/Scene/Transform.h"

namespace Engine {

namespace {

Transform* NearestNamed(Transform& start, std::string_view name) {
    // The search widens outwards: descendants of a scope, then the scope itself, then its parent.
    for (Transform* scope = &start; scope; scope = scope->Parent()) {
        if (Transform* found = scope->FindDescendant(name)) return found;
        if (scope->GetSceneObject().Name() == name) return scope;
    }
    return nullptr;
}

Transform* FollowStep(Transform& from, std::string_view step) {
    if (step == ".") return &from;
    if (step == "..") return from.Parent();
    return step.starts_with('~') ? NearestNamed(from, step.substr(1)) : from.Find(step);
}

} // namespace

bool IsObjectPath(std::string_view reference) {
    return reference.starts_with('.') || reference.starts_with('~') || reference == "^";
}

SceneObject* FollowPath(SceneObject& start, std::string_view path) {
    const std::size_t slash = path.find('/');
    const Transform* next = FollowStep(start.GetTransform(), path.substr(0, slash));
    if (!next) return nullptr;
    SceneObject& object = next->GetSceneObject();
    return slash == std::string_view::npos ? &object : FollowPath(object, path.substr(slash + 1));
}

Object* FirstAccepted(Object& object, const std::function<bool(Object&)>& accepts) {
    // The object itself goes before its components, so a component is returned only when the
    // object is not accepted.
    if (accepts(object)) return &object;
    if (const auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        for (Component* component : sceneObject->Components()) {
            if (accepts(*component)) return component;
        }
    }
    return nullptr;
}

} // namespace Engine
