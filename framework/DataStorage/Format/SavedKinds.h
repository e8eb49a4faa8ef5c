#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/Reflection/TypeInfo.h"
#include "framework/DataStorage/Format/Nrbf.h"

// What the writing and the reading half of the save format agree on.
namespace Velmora::inline DataStorageSystem::SaveFormat {

// The format's own collections, whose names go on with their element types.
inline constexpr std::string_view DictionaryClass = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view PairClass = "System.Collections.Generic.KeyValuePair`2";
inline constexpr std::string_view ListClass = "System.Collections.Generic.List`1";

/// A kind of value that needs no description.
struct BuiltInKind {
    std::string_view className;
    Nrbf::SlotType slot;
    Box one;
    Box list;
};

template <class T>
BuiltInKind MakeBuiltInKind(std::string_view name, Nrbf::BinaryType kind, Nrbf::Primitive primitive = {}) {
    return {name, {kind, primitive}, Box::Of<T>(), Box::Of<std::vector<T>>()};
}

inline std::span<const BuiltInKind> BuiltInKinds() {
    using Nrbf::BinaryType, Nrbf::Primitive;
    static const std::array kinds{
        MakeBuiltInKind<bool>("System.Boolean", BinaryType::Primitive, Primitive::Boolean),
        MakeBuiltInKind<int>("System.Int32", BinaryType::Primitive, Primitive::Int32),
        MakeBuiltInKind<std::int64_t>("System.Int64", BinaryType::Primitive, Primitive::Int64),
        MakeBuiltInKind<float>("System.Single", BinaryType::Primitive, Primitive::Single),
        MakeBuiltInKind<double>("System.Double", BinaryType::Primitive, Primitive::Double),
        MakeBuiltInKind<std::string>("System.String", BinaryType::String),
        MakeBuiltInKind<Any>("System.Object", BinaryType::Object),
    };
    return kinds;
}

inline bool IsFlagList(const ValueType& type) {
    return &type == &ValueTypeOf<std::vector<bool>>();
}

inline bool IsAny(const ValueType& type) {
    return &type == &ValueTypeOf<Any>();
}

/// Counts one level of nesting for as long as it lives. Both halves count alike.
class NestingLevel {
public:
    explicit NestingLevel(int& counter) : depth(counter) {
        if (depth >= Nrbf::Budget::MaxDepth) throw Nrbf::FormatError("values are nested too deeply");
        ++depth;
    }
    NestingLevel(const NestingLevel&) = delete;
    ~NestingLevel() { --depth; }

private:
    int& depth;
};

} // namespace Velmora::inline DataStorageSystem::SaveFormat
