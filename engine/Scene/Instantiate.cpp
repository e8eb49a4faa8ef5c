/*
 * Copies objects in two stages: the whole copy is built outside any scene, then `Place` links it
 * into one, which is when its callbacks may run. Whatever they must find is set between the two.
 * The asynchronous form does this from a posted call and adds a marker component, by which
 * `ReleaseInstance` knows such objects.
 */
#include "engine/Scene/Instantiate.h"

#include "engine/Content/Content.h"
#include "engine/Core/Frame.h"
#include "engine/Reflection/Describe.h"
#include "engine/Reflection/ObjectCopier.h"
#include "engine/Scene/Hierarchy.h"

namespace Engine {

/// Marks what `InstantiateAsync` made.
class LoadedInstance : public Component {};

ENGINE_TYPE(LoadedInstance, Component) {}

namespace {

/// A complete copy that is in no scene yet.
SceneObject& CopyObject(const SceneObject& original) {
    ObjectCopier copier;
    // Pairs every original with its copy before any value is copied, so a reference can lead to a
    // part made later.
    SceneObject& copy = Hierarchy::MakeLike(original, copier);
    copier.CopyAll();
    return copy;
}

SceneObject& Place(SceneObject& copy, Transform* parent) {
    Hierarchy::Reparent(copy, parent, &Scenes::Active());
    return copy;
}

} // namespace

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
    return Place(CopyObject(original), parent);
}

SceneObject& Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation, Transform* parent) {
    SceneObject& copy = CopyObject(original);
    // The copy has no parent yet, so the world pose is converted here: under an unrotated,
    // unscaled parent at x = 10, x = 12 becomes local 2.
    copy.GetTransform().SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    copy.GetTransform().SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
    return Place(copy, parent);
}

void InstantiateAsync(const AssetRefBase& original, Transform* parent, Delegate<SceneObject*> onDone) {
    Frame::Post({nullptr, [name = original.Name(), parent = Ref<Transform>(parent), onDone] {
                     const SceneObject* loaded = Content::Find<SceneObject>(name);
                     if (!loaded) Log::Error("Cannot load the template '{}'", name);
                     // `WasSet` tells a parent that has gone from one that was never given.
                     if (!loaded || (parent.WasSet() && !parent)) return onDone(nullptr);
                     SceneObject& copy = CopyObject(*loaded);
                     copy.AddComponent<LoadedInstance>();
                     onDone(&Place(copy, parent.Get()));
                 }});
}

bool ReleaseInstance(SceneObject& instance) {
    if (!instance.GetComponent<LoadedInstance>()) return false;
    instance.Destroy();
    return true;
}

} // namespace Engine
