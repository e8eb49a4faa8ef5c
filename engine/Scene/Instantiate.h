#pragma once

#include <concepts>

#include "engine/Content/AssetRef.h"
#include "engine/Scene/Transform.h"

namespace Engine {

/// Copies a template, or a live object, with everything under it; references within it lead to the copies. The copy
/// keeps its local pose. If it is active, its components are created and enabled inside the call.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);

/// The same, placed in the world before any callback runs.
SceneObject& Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation,
                         Transform* parent = nullptr);

/// Copies the component's object, and returns the component's copy.
template <std::derived_from<Component> T, class... Placement>
T& Instantiate(const T& original, Placement&&... placement) {
    return *Instantiate(original.GetSceneObject(), std::forward<Placement>(placement)...).template GetComponent<T>();
}

/// Loads a template and instantiates it in a later frame. `onDone` gets null when that fails, or `parent` is gone.
void InstantiateAsync(const AssetRefBase& original, Transform* parent, Delegate<SceneObject*> onDone);

/// Destroys an object that `InstantiateAsync` made. For any other it does nothing and returns false.
bool ReleaseInstance(SceneObject& instance);

} // namespace Engine
