#pragma once

#include "framework/ObjectPooling/Pools.h"

namespace Velmora::inline ObjectPooling {

/// A handle to a component for one spawn of its object: it tests false once that has gone back to the pools, even if
/// someone else has spawned it since. For an object that is not pooled it is a plain handle.
template <class T>
class Lease {
public:
    Lease() = default;
    Lease(T* component) : held(component) {
        if (component) pooled = component->template GetComponentInParent<PooledObjectId>();
        if (pooled) generation = pooled->Generation();
    }
    Lease(T& component) : Lease(&component) {}

    explicit operator bool() const { return held && (!pooled || pooled->Generation() == generation); }

    /// Null when this tests false.
    T* Get() const { return *this ? held.Get() : nullptr; }
    T* operator->() const { return held.operator->(); }

    /// Gives the object back, unless it has gone already, and lets go of it.
    void Despawn(Pools& pools) {
        T* component = Get();
        *this = {};
        if (component) pools.Despawn(component->GetSceneObject());
    }

private:
    Ref<T> held;
    Ref<PooledObjectId> pooled;
    int generation = 0;
};

} // namespace Velmora::inline ObjectPooling
