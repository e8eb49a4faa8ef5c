/*
 * Small lookups and changes on scene objects, layer masks and type descriptions, none of which
 * keep state.
 */
#include "framework/Utils/Extensions/SceneObjectExtension.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace Velmora::inline Utils {

Component* SceneObjectExtension::GetComponentNoAlloc(const SceneObject& object, const TypeInfo& type) {
    for (Component* component : object.Components()) {
        // Skips components that are destroyed but still listed.
        if (!component->IsDestroyed() && TypeOf(*component).DerivesFrom(type)) return component;
    }
    return nullptr;
}

void SceneObjectExtension::SetLayerRecursive(SceneObject& object, int layer) {
    for (const Transform* each : object.GetComponentsInChildren<Transform>()) each->GetSceneObject().SetLayer(layer);
}

int LayerMaskExtension::ToObjectLayer(LayerMask mask) {
    // Bits 1010 have width 4 and give layer 3. An empty mask has width 0 and would give -1 without
    // its own case.
    return mask.bits == 0 ? std::numeric_limits<int>::min() : static_cast<int>(std::bit_width(mask.bits)) - 1;
}

// The type's own fields come first, so a field hides one of the same name on a base.
const FieldInfo* ReflectionUtils::GetFieldRecursive(const TypeInfo& type, std::string_view fieldName) {
    const auto found = std::ranges::find(type.fields, fieldName, &FieldInfo::name);
    if (found != type.fields.end()) return &*found;
    return type.base ? GetFieldRecursive(*type.base, fieldName) : nullptr;
}

} // namespace Velmora::inline Utils
