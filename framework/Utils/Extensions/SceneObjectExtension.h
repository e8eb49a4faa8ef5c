#pragma once

#include <vector>

#include "engine/Reflection/TypeInfo.h"
#include "engine/Scene/Layer.h"
#include "engine/Scene/Scene.h"
#include "framework/Namespaces.h"

namespace Velmora::inline Utils {

namespace SceneObjectExtension {

Component* GetComponentNoAlloc(const SceneObject& object, const TypeInfo& type);

template <class T>
T* GetComponentNoAlloc(const SceneObject& object) {
    return object.GetComponent<T>();
}

/// Inactive objects below it keep their layer.
void SetLayerRecursive(SceneObject& object, int layer);

} // namespace SceneObjectExtension

namespace LayerMaskExtension {

/// The highest layer of the mask; the lowest integer for an empty one.
int ToObjectLayer(LayerMask mask);

} // namespace LayerMaskExtension

namespace InterfaceUtils {

/// Every `T` of the active scene, inactive ones included, in hierarchy order.
template <class T>
std::vector<T*> GetAllInterfaces() {
    return Scenes::Active().FindAll<T>(Inactive::Include);
}

} // namespace InterfaceUtils

namespace ReflectionUtils {

/// The described field of that name on the type or on its nearest base that has one, or null.
const FieldInfo* GetFieldRecursive(const TypeInfo& type, std::string_view fieldName);

} // namespace ReflectionUtils

} // namespace Velmora::inline Utils
