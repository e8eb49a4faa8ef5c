#pragma once

#include <unordered_map>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Reflection/TypeInfo.h"

namespace Engine {

/// Copies objects by their descriptions: listed fields only, so that run-time state starts fresh. Assets and scene
/// objects that a field refers to stay shared, unless they are being copied too; records are copied along.
class ObjectCopier {
public:
    /// From now on a reference to `source` is copied as one to `copy`.
    void Pair(const Object& source, Object& copy);

    /// Copies the fields of every pair, then runs `OnAssetLoaded` on each copy.
    void CopyAll();

    /// The copy of `source` if it has one, else `source` itself.
    Object* Remapped(Object* source) const;

private:
    void CopyFields(const TypeInfo& type, void* to, const void* from);
    void CopyValue(const ValueType& type, void* to, const void* from);
    void CopyElements(const ValueType& type, void* to, const void* from);
    Object* CopyReference(Object* source);

    std::vector<std::pair<const Object*, Object*>> pairs;
    std::unordered_map<const Object*, Object*> copies;
};

/// A new object of the same class as an asset or a record, with the same listed fields.
Ref<Object> CloneObject(const Object& source);

template <class T>
Ref<T> Clone(const T& source) {
    return static_cast<T*>(CloneObject(source).Get());
}

} // namespace Engine
