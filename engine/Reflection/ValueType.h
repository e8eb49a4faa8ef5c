#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Content/Spellings.h" // with every use, or one type could get two different descriptions
#include "engine/Core/Any.h"
#include "engine/Core/Ref.h"

namespace Engine {

class ContentNode;
class ContentReader;
class ObjectCopier;

enum class ValueKind {
    Bool,
    Int,
    Int64,
    Float,
    Double,
    String,
    Enum,      ///< 32 bits wide, named by `ENGINE_ENUM`.
    Reference, ///< A `Ref` or a `Weak`.
    List,      ///< A `std::vector` or a `std::array`.
    Optional,
    Map,   ///< A `std::map` from text or from an enumeration.
    Record ///< Anything else. Its fields are known if it has an `ENGINE_TYPE`.
};

/// How to handle a value of one C++ type without knowing the type. Only what suits the kind is set.
struct ValueType {
    ValueKind kind = ValueKind::Record;
    const std::type_info* cppType = nullptr; ///< For a reference, of what it points at.
    void (*assign)(void* to, const void* from) = nullptr;

    /// Set when the type has a `ReadContent` of its own.
    void (*read)(ContentReader&, const ContentNode&, void* value) = nullptr;

    /// Set when the type has a `Remap` of its own, for references that it holds outside any description.
    void (*remap)(void* value, const ObjectCopier&) = nullptr;

    // References. `setObject` is false for an object of the wrong class.
    Object* (*getObject)(const void* handle) = nullptr;
    bool (*setObject)(void* handle, Object*) = nullptr;
    bool (*accepts)(Object&) = nullptr;

    // Lists, optionals and maps. An optional is a list of at most one; `resize` is false for a size it cannot have.
    const ValueType& (*element)() = nullptr;
    std::size_t (*size)(const void* list) = nullptr;
    bool (*resize)(void* list, std::size_t) = nullptr;
    void* (*at)(void* list, std::size_t) = nullptr;
    const ValueType& (*key)() = nullptr;
    void* (*insert)(void* map, const void* key) = nullptr;
};

template <class T>
const ValueType& ValueTypeOf();

/// A type gets a spelling of its own in content by having this function, found beside the type:
///     void ReadContent(ContentReader& reader, const ContentNode& node, T& value);
template <class T>
concept HasOwnSpelling =
    requires(ContentReader& reader, const ContentNode& node, T& value) { ReadContent(reader, node, value); };

namespace Detail {

template <class T>
constexpr ValueKind PlainKind() {
    if (std::is_same_v<T, bool>) return ValueKind::Bool;
    if (std::is_same_v<T, int>) return ValueKind::Int;
    if (std::is_same_v<T, std::int64_t>) return ValueKind::Int64;
    if (std::is_same_v<T, float>) return ValueKind::Float;
    if (std::is_same_v<T, double>) return ValueKind::Double;
    if (std::is_same_v<T, std::string>) return ValueKind::String;
    return std::is_enum_v<T> && sizeof(T) == sizeof(int) ? ValueKind::Enum : ValueKind::Record;
}

template <class T>
constexpr void DescribeShape(ValueType& type, T*) {
    type.kind = PlainKind<T>();
}

template <class T, bool Owning>
constexpr void DescribeShape(ValueType& type, Handle<T, Owning>*) {
    using Self = Handle<T, Owning>;
    type.kind = ValueKind::Reference;
    type.cppType = &typeid(T);
    type.getObject = [](const void* handle) { return static_cast<const Self*>(handle)->GetObject(); };
    type.accepts = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
    type.setObject = [](void* handle, Object* object) {
        T* target = dynamic_cast<T*>(object);
        *static_cast<Self*>(handle) = target;
        return target || !object;
    };
}

template <class List>
constexpr void DescribeList(ValueType& type) {
    type.kind = ValueKind::List;
    type.element = &ValueTypeOf<typename List::value_type>;
    type.size = [](const void* list) { return static_cast<const List*>(list)->size(); };
    type.at = [](void* list, std::size_t index) -> void* { return &(*static_cast<List*>(list))[index]; };
}

template <class T>
constexpr void DescribeShape(ValueType& type, std::vector<T>*) {
    DescribeList<std::vector<T>>(type);
    type.resize = [](void* list, std::size_t size) {
        static_cast<std::vector<T>*>(list)->resize(size);
        return true;
    };
}

/// A list of flags has no elements to point at, so it is only ever handled whole.
constexpr void DescribeShape(ValueType&, std::vector<bool>*) {}

template <class T, std::size_t Size>
constexpr void DescribeShape(ValueType& type, std::array<T, Size>*) {
    DescribeList<std::array<T, Size>>(type);
    type.resize = [](void*, std::size_t size) { return size == Size; };
}

template <class T>
constexpr void DescribeShape(ValueType& type, std::optional<T>*) {
    using Self = std::optional<T>;
    type.kind = ValueKind::Optional;
    type.element = &ValueTypeOf<T>;
    type.size = [](const void* optional) -> std::size_t { return static_cast<const Self*>(optional)->has_value(); };
    type.at = [](void* optional, std::size_t) -> void* { return &**static_cast<Self*>(optional); };
    type.resize = [](void* optional, std::size_t size) {
        *static_cast<Self*>(optional) = size ? Self(T()) : Self();
        return size <= 1;
    };
}

template <class Key, class T, class Compare>
constexpr void DescribeShape(ValueType& type, std::map<Key, T, Compare>*) {
    static_assert(PlainKind<Key>() == ValueKind::String || PlainKind<Key>() == ValueKind::Enum ||
                  PlainKind<Key>() == ValueKind::Int);
    using Self = std::map<Key, T, Compare>;
    type.kind = ValueKind::Map;
    type.key = &ValueTypeOf<Key>;
    type.element = &ValueTypeOf<T>;
    type.size = [](const void* map) { return static_cast<const Self*>(map)->size(); };
    type.at = [](void* map, std::size_t index) -> void* {
        return &std::next(static_cast<Self*>(map)->begin(), index)->second;
    };
    type.insert = [](void* map, const void* key) -> void* {
        return &(*static_cast<Self*>(map))[*static_cast<const Key*>(key)];
    };
}

template <class T>
constexpr ValueType MakeValueType() {
    ValueType type;
    type.cppType = &typeid(T);
    type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    if constexpr (HasOwnSpelling<T>) {
        type.read = [](ContentReader& reader, const ContentNode& node, void* value) {
            ReadContent(reader, node, *static_cast<T*>(value));
        };
    }
    if constexpr (requires(T& value, const ObjectCopier& copier) { value.Remap(copier); }) {
        type.remap = [](void* value, const ObjectCopier& copier) { static_cast<T*>(value)->Remap(copier); };
    }
    DescribeShape(type, static_cast<T*>(nullptr));
    return type;
}

} // namespace Detail

template <class T>
const ValueType& ValueTypeOf() {
    static constexpr ValueType Type = Detail::MakeValueType<T>();
    return Type;
}

} // namespace Engine
