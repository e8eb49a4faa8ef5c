#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Velmora::inline Utils {

/// Calls made later, by routines that end with the behaviour's object, and component searches made once.
namespace BehaviourExtension {

/// May be empty.
using Callback = std::function<void()>;

RoutineHandle Delay(Behaviour& behaviour, float time, bool realTime, Callback callback);
RoutineHandle WaitUntil(Behaviour& behaviour, std::function<bool()> condition, Callback callback);
RoutineHandle WaitForEndOfFrame(Behaviour& behaviour, Callback callback);

// The same routines, for starting elsewhere.
Routine WaitForExtraTime(float time, bool realTime, Callback callback);
Routine WaitForExtraFrame(int frame, Callback callback);
Routine WaitUntil(std::function<bool()> condition, Callback callback);
Routine WaitForEndOfFrame(Callback callback);

/// Waits frames, never seconds; with none to wait, the callback runs inside the call.
RoutineHandle Delay(Behaviour& behaviour, std::same_as<int> auto frame, Callback callback) {
    return behaviour.StartRoutine(WaitForExtraFrame(frame, std::move(callback)));
}

/// Searches again once the cached component has been destroyed.
template <class T>
T* GetAndCacheComponent(const SceneObject& object, Ref<T>& cache) {
    if (!cache) cache = object.GetComponent<T>();
    return cache.Get();
}

/// These two never search again once they have found one: when that is destroyed they give null.
template <class T>
T* GetAndCacheComponentInChildren(const SceneObject& object, Ref<T>& cache, Inactive inactive = Inactive::Skip) {
    if (!cache.WasSet()) cache = object.GetComponentInChildren<T>(inactive);
    return cache.Get();
}

template <class T>
T* GetAndCacheComponentInParent(const SceneObject& object, Ref<T>& cache) {
    if (!cache.WasSet()) cache = object.GetComponentInParent<T>();
    return cache.Get();
}

template <class T>
const std::vector<Ref<T>>& GetAndCacheComponentsInChildren(const SceneObject& object,
                                                           std::optional<std::vector<Ref<T>>>& cache,
                                                           Inactive inactive = Inactive::Skip) {
    if (!cache) {
        const std::vector<T*> found = object.GetComponentsInChildren<T>(inactive);
        cache.emplace(found.begin(), found.end());
    }
    return *cache;
}

} // namespace BehaviourExtension
} // namespace Velmora::inline Utils
