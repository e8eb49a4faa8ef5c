/*
 * Copies a group of objects field by field while keeping the references among them inside the
 * group. `pairs` is the list of work, in order, and `copies` finds the copy of a given source.
 * `Pair` puts in the first objects, `CopyAll` works through them, and `CopyReference` appends
 * records it meets on the way.
 */
#include "engine/Reflection/ObjectCopier.h"

#include <ranges>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Content/Asset.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Component.h"

namespace Engine {

namespace {

bool IsShared(Object& object) {
    return dynamic_cast<Asset*>(&object) || dynamic_cast<Component*>(&object) || dynamic_cast<SceneObject*>(&object);
}

Ref<Object> NewLike(const Object& source) {
    const TypeInfo& type = TypeOf(source);
    if (!type.create)
        throw std::logic_error(fmt::format("{} cannot be copied: it has no plain constructor", type.name));
    Object* copy = type.create();
    Lifetime::Adopt(*copy, true);
    return copy;
}

} // namespace

// Pair a source only once: the list would take it again, while the map keeps its first copy.
void ObjectCopier::Pair(const Object& source, Object& copy) {
    pairs.emplace_back(&source, &copy);
    copies.emplace(&source, &copy);
}

void ObjectCopier::CopyAll() {
    // Records that are met on the way join the list.
    for (std::size_t index = 0; index < pairs.size(); ++index) {
        // Taken by value, because copying the fields may append to `pairs` and move its storage.
        const auto [source, copy] = pairs[index];
        // The cast to `void*` gives the start of the whole object, whatever base the pointer was
        // declared with.
        CopyFields(TypeOf(*source), dynamic_cast<void*>(copy), dynamic_cast<const void*>(source));
    }
    // Backwards, so a record found through another object is told before the object that led to
    // it.
    for (const auto& [source, copy] : pairs | std::views::reverse) Guarded(copy, [&] { copy->OnAssetLoaded(); });
}

Object* ObjectCopier::Remapped(Object* source) const {
    const auto found = copies.find(source);
    return found == copies.end() ? source : found->second;
}

void ObjectCopier::CopyFields(const TypeInfo& type, void* to, const void* from) {
    type.ForEachField(to, [&](const FieldInfo& field, void* value) {
        // Only the copy is walked. Both have the same layout, so a field 24 bytes into one is 24
        // bytes into the other.
        const std::ptrdiff_t offset = static_cast<char*>(value) - static_cast<char*>(to);
        CopyValue(*field.type, value, static_cast<const char*>(from) + offset);
    });
}

void ObjectCopier::CopyValue(const ValueType& type, void* to, const void* from) {
    switch (type.kind) {
    case ValueKind::Reference: type.setObject(to, CopyReference(type.getObject(from))); return;
    case ValueKind::List:
    case ValueKind::Optional:
    case ValueKind::Map: CopyElements(type, to, from); return;
    case ValueKind::Record: {
        // What a spelling of its own has read need not be among the listed fields.
        const TypeInfo* record = Types::Find(*type.cppType);
        if (!record || type.read) type.assign(to, from);
        // Runs even after a whole assignment, since that alone would leave references pointing at
        // the source's own records.
        if (record) CopyFields(*record, to, from);
        if (type.remap) type.remap(to, *this);
        return;
    }
    default: type.assign(to, from);
    }
}

void ObjectCopier::CopyElements(const ValueType& type, void* to, const void* from) {
    const ValueType& element = type.element();
    // Relies on the order of `ValueKind`: the kinds before `Reference` can be assigned as they
    // are.
    const bool plain = element.kind < ValueKind::Reference;
    // A map is assigned whole to get its keys, and then its values are redone; the others only
    // need the right size first.
    if (plain || type.kind == ValueKind::Map) {
        type.assign(to, from);
    } else {
        type.resize(to, type.size(from));
    }
    if (plain) return;
    for (std::size_t index = 0, count = type.size(from); index < count; ++index) {
        CopyValue(element, type.at(to, index), type.at(const_cast<void*>(from), index));
    }
}

Object* ObjectCopier::CopyReference(Object* source) {
    // Paired before its fields are copied, so records that refer to each other in a circle end at
    // the same copies.
    if (source && !copies.contains(source) && !IsShared(*source)) Pair(*source, *NewLike(*source));
    return Remapped(source);
}

Ref<Object> CloneObject(const Object& source) {
    const Ref<Object> copy = NewLike(source);
    if (const auto* asset = dynamic_cast<const Asset*>(&source)) {
        // Runs before any field is read, so what it changes in listed fields reaches the copy.
        const_cast<Asset*>(asset)->OnAssetSaving();
        copy.As<Asset>()->SetContentName(asset->ContentName());
    }
    ObjectCopier copier;
    copier.Pair(source, *copy);
    copier.CopyAll();
    return copy;
}

} // namespace Engine
