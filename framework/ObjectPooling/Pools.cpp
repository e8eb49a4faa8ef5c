/*
 * Recycles instances by moving each one's list node between a parked queue per template, an active
 * list and an in-transit list. Spawn takes the oldest parked instance, or makes one, then places,
 * enables and initialises it before it counts as active; Return undoes this and parks it at the
 * end of its queue. Code called on the way can destroy objects or enter the pools again, so the
 * list pointer in `PooledObjectId` tells an instance's state and is what despawning goes by.
 */
#include "framework/ObjectPooling/Pools.h"

#include "engine/Reflection/Describe.h"
#include "engine/Scene/Instantiate.h"
#include "framework/Core/BaseMono.h"
#include "framework/DebugUtils/Nestrel.h"

namespace Velmora::inline ObjectPooling {
namespace {

/// Visits every `T` that is on or under `root` now, and not destroyed by its turn. `stack` is left as it was found.
template <class T, class Visit>
void VisitTree(const SceneObject& root, std::vector<T*>& stack, Visit visit) {
    // A visit may start another walk on the same vector. That one appends past `end` and cuts back
    // to its own start: with 3 found here, it uses slots from 3 on. Slots are read by index
    // because appending may move the storage. The destructor restores the size even if a visit
    // throws.
    struct Unwind {
        std::vector<T*>& stack;
        std::size_t size;
        ~Unwind() { stack.resize(size); }
    } const before{stack, stack.size()};

    root.CollectComponentsInChildren(stack, Inactive::Include);
    for (std::size_t index = before.size, end = stack.size(); index < end; ++index) {
        if (!stack[index]->IsDestroyed()) visit(*stack[index]);
    }
}

} // namespace

ENGINE_TYPE(PooledObjectId, Component) {}

ENGINE_TYPE(PoolData) {
    FIELD(objectTemplate).Named("template").Required();
    FIELD(preSpawn);
}

ENGINE_TYPE(Pools, BaseSO) {
    FIELD(poolDatas);
}

void Pools::Initialize() {
    if (initialized) return;
    // Set before the pre-spawning, whose instances run their own code: a spawn from there would
    // otherwise start this again.
    initialized = true;

    for (auto& [serial, queue] : waitPool) Forget(queue);
    Forget(activePool);

    SceneObject& parking = SceneObject::Create("Pool");
    parking.KeepAcrossScenes();
    container = parking.GetTransform();

    for (const PoolData& data : poolDatas) {
        for (int made = 0; made < data.preSpawn; ++made) MakeInstance(*data.objectTemplate);
    }
}

SceneObject& Pools::Spawn(const SceneObject& objectTemplate, Transform* parent, bool initialize) {
    Initialize();
    PooledObjectId& pooled = TakeInstance(objectTemplate);
    // A new instance is parked at 1 and first spawned at 2; parking it again makes 3, and a
    // `Lease` taken at 2 tests false.
    ++pooled.generation;
    SceneObject& instance = pooled.GetSceneObject();
    instance.GetTransform().SetParent(parent, Keep::LocalPose);
    instance.SetActive(true);
    if (initialize) Initialize(instance);
    Move(pooled, activePool);
    return instance;
}

void Pools::Despawn(const Ref<SceneObject>& instance, bool destroy) {
    if (!instance || ReleaseInstance(*instance)) return;
    PooledObjectId* pooled = instance->GetComponent<PooledObjectId>();
    if (!pooled) {
        Nestrel::LogError(instance->Name() + " is not a pooled object!");
    } else if (pooled->list == &activePool) {
        Return(*pooled, destroy);
    } else if (!IsParked(*pooled)) {
        // Also reached for an instance in transit, as when its own `Initialize` or `CleanUp`
        // despawns it.
        Nestrel::LogError(instance->Name() + " is not in active pool!");
    }
}

void Pools::Despawn(const Ref<Component>& component, bool destroy) {
    if (component) Despawn(component->GetSceneObject(), destroy);
}

void Pools::DespawnAll() {
    ForgetDestroyed();
    // Walks a copy, since each return takes a node out of the active list.
    for (const Ref<PooledObjectId>& pooled : List(activePool)) Despawn(pooled);
}

void Pools::DestroyAll() {
    std::vector<Ref<PooledObjectId>> parked;
    for (auto& [serial, queue] : waitPool) {
        parked.insert(parked.end(), queue.begin(), queue.end());
        Forget(queue);
    }
    waitPool.clear();
    for (const Ref<PooledObjectId>& pooled : parked) {
        if (pooled && !ReleaseInstance(pooled->GetSceneObject())) pooled->GetSceneObject().Destroy();
    }
}

bool Pools::Contains(const SceneObject& instance) const {
    const PooledObjectId* pooled = instance.GetComponent<PooledObjectId>();
    return pooled && IsParked(*pooled);
}

void Pools::Initialize(SceneObject& object) {
    VisitTree(object, foundBehaviours, [](BaseMono& behaviour) { behaviour.Initialize(); });
}

void Pools::CleanUp(SceneObject& object) {
    VisitTree(object, foundBehaviours, [](BaseMono& behaviour) { behaviour.CleanUp(); });
}

void Pools::MakeInstance(const SceneObject& objectTemplate) {
    ForgetDestroyed();
    SceneObject& instance = Instantiate(objectTemplate);
    PooledObjectId* pooled = instance.GetComponent<PooledObjectId>();
    if (!pooled) pooled = &instance.AddComponent<PooledObjectId>();
    pooled->objectTemplate = const_cast<SceneObject&>(objectTemplate);
    Move(*pooled, activePool);
    // Parks it through the ordinary return, which also runs `CleanUp` and returns active pooled
    // objects below it.
    Despawn(instance);
}

PooledObjectId& Pools::TakeInstance(const SceneObject& objectTemplate) {
    List* queue = &waitPool[objectTemplate.Serial()];
    while (!queue->empty() && !queue->front()) queue->pop_front();
    if (queue->empty()) {
        MakeInstance(objectTemplate);
        // Code run while making the instance can clear the map through `DestroyAll`, so the
        // earlier pointer may be stale.
        queue = &waitPool[objectTemplate.Serial()];
        if (queue->empty()) throw std::runtime_error(objectTemplate.Name() + " destroys itself as soon as it is made");
    }
    PooledObjectId& oldest = *queue->front();
    Move(oldest, inTransit);
    return oldest;
}

void Pools::Return(PooledObjectId& pooled, bool destroy) {
    SceneObject& instance = pooled.GetSceneObject();
    VisitTree(instance, foundInstances, [&](PooledObjectId& found) {
        if (&found != &pooled) Despawn(found, destroy);
    });
    if (pooled.list != &activePool) return; // one of those has returned it meanwhile

    // Leaves the active list before `CleanUp`, so that a despawn from inside it cannot start a
    // second return.
    Move(pooled, inTransit);
    CleanUp(instance);
    if (destroy) instance.Destroy();
    // Covers `destroy` as well as a `CleanUp` that destroyed the object. The node stays in transit
    // until `ForgetDestroyed` drops it.
    if (instance.IsDestroyed()) return;

    instance.SetActive(false);
    ++pooled.generation;
    if (container) instance.GetTransform().SetParent(container.Get(), Keep::LocalPose);
    Move(pooled, waitPool[pooled.objectTemplate.Serial()]);
}

bool Pools::IsParked(const PooledObjectId& pooled) const {
    const auto queue = waitPool.find(pooled.objectTemplate.Serial());
    return queue != waitPool.end() && pooled.list == &queue->second;
}

// Parked queues are not swept here; `TakeInstance` drops empty references from their front.
void Pools::ForgetDestroyed() {
    for (List* list : {&activePool, &inTransit}) list->remove_if(std::logical_not());
}

void Pools::Move(PooledObjectId& pooled, List& to) {
    if (pooled.IsDestroyed()) return; // its node may be gone
    if (pooled.list) {
        // Splicing keeps `node` valid, and adding at the end leaves the oldest in front.
        to.splice(to.end(), *pooled.list, pooled.node);
    } else {
        pooled.node = to.emplace(to.end(), pooled);
    }
    pooled.list = &to;
}

// Clearing ends the nodes, so survivors get a null list, and Move then makes them a new node
// instead of splicing a dead one.
void Pools::Forget(List& list) {
    for (const Ref<PooledObjectId>& pooled : list) {
        if (pooled) pooled->list = nullptr;
    }
    list.clear();
}

} // namespace Velmora::inline ObjectPooling
