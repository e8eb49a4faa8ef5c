#pragma once

#include <concepts>
#include <cstdint>
#include <list>
#include <map>
#include <vector>

#include "engine/Scene/Transform.h"
#include "framework/Core/BaseSO.h"

namespace Velmora::inline Core {
class BaseMono;
}

namespace Velmora::inline ObjectPooling {

/// Marks an object as pooled. The pools add it to every instance they make.
class PooledObjectId final : public Component {
public:
    /// What the instance was made from.
    SceneObject* Template() const { return objectTemplate.Get(); }

    /// Changes whenever the instance is spawned or parked.
    int Generation() const { return generation; }

private:
    friend class Pools;

    using List = std::list<Ref<PooledObjectId>>;

    Ref<SceneObject> objectTemplate;
    int generation = 0;

    // The instance's one list node, which moves from list to list so that spawning allocates nothing.
    List* list = nullptr;
    List::iterator node;
};

/// Instances to make in advance.
struct PoolData {
    Ref<SceneObject> objectTemplate;
    int preSpawn = 0;
};

/// Lends out and takes back instances of object templates, running `Initialize` and `CleanUp` on their behaviours.
class Pools : public BaseSO {
public:
    /// Builds the pool, once. Every spawn calls it.
    void Initialize() override;
    using BaseSO::CleanUp;

    /// The oldest parked instance, or a new one. It keeps the local pose it last had. A new one has been enabled,
    /// cleaned up and disabled once already.
    SceneObject& Spawn(const SceneObject& objectTemplate, Transform* parent = nullptr, bool initialize = true);

    template <std::derived_from<Component> T>
    T& Spawn(const T& component, Transform* parent = nullptr, bool initialize = true) {
        return *Spawn(component.GetSceneObject(), parent, initialize).template GetComponent<T>();
    }

    template <class T>
    T& Spawn(const Ref<T>& objectTemplate, Transform* parent = nullptr, bool initialize = true) {
        return Spawn(*objectTemplate, parent, initialize);
    }

    /// Parks the instance, after any pooled ones under it. One that is missing, destroyed or parked is ignored.
    void Despawn(const Ref<SceneObject>& instance, bool destroy = false);
    void Despawn(const Ref<Component>& component, bool destroy = false);
    void DespawnAll();

    /// Destroys the parked instances; those that are out stay.
    void DestroyAll();

    /// Whether the instance is parked.
    bool Contains(const SceneObject& instance) const;

    /// Both reach every `BaseMono` on the object and below, inactive ones included, parents first.
    void Initialize(SceneObject& object);
    void CleanUp(SceneObject& object);

    void OnAssetLoaded() override { initialized = false; }

private:
    DESCRIBED(Pools);

    using List = PooledObjectId::List;

    void MakeInstance(const SceneObject& objectTemplate);
    PooledObjectId& TakeInstance(const SceneObject& objectTemplate);
    void Return(PooledObjectId& pooled, bool destroy);
    bool IsParked(const PooledObjectId& pooled) const;
    void ForgetDestroyed();
    static void Move(PooledObjectId& pooled, List& to);
    static void Forget(List& list);

    std::vector<PoolData> poolDatas;

    std::map<std::uint64_t, List> waitPool; ///< By the template's serial number.
    List activePool;
    List inTransit; ///< Being initialised or cleaned up.
    Ref<Transform> container;
    bool initialized = false;

    // Search results, stacked because a walk can start another.
    std::vector<BaseMono*> foundBehaviours;
    std::vector<PooledObjectId*> foundInstances;
};

} // namespace Velmora::inline ObjectPooling
