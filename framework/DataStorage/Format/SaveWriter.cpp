/*
 * Turns a save into a graph of nodes and class descriptions, from which Nrbf::Write makes the
 * returned string. Serialize builds a fresh SaveWriter for each save, which starts from FromObject
 * on the root and descends: records go through FromRecord, keyed stores through FromDictionary,
 * and their contents come back through FromValue or FromAny. SlotOf says how a type is declared in
 * a class or array, while FromValue produces the content, so the two have to agree for each kind.
 * Class descriptions, finished objects and the nesting depth are shared by the whole run.
 */
#include <unordered_map>

#include <fmt/format.h>

#include "framework/DataStorage/Format/SaveFormat.h"
#include "framework/DataStorage/Format/SavedKinds.h"

namespace Velmora::inline DataStorageSystem::SaveFormat {

namespace {

using Nrbf::BinaryType;
using Nrbf::Node;
using Nrbf::SlotType;
using Nrbf::Value;

[[noreturn]] void ThrowUnsavable(const std::type_info& type) {
    throw Nrbf::FormatError(fmt::format("a save cannot hold {}", Types::FullName(type)));
}

/// The description of a record or an enumeration that is marked as saved.
template <class Info>
const Info& Savable(const Info* info, const std::type_info& type) {
    if (!info || info->savedName.empty()) ThrowUnsavable(type);
    return *info;
}

// A std::vector<bool> packs its flags into bits, so it has no bool objects to point at and is
// treated apart from other lists, here and where its values are read.
const ValueType& ElementOf(const ValueType& list) {
    return IsFlagList(list) ? ValueTypeOf<bool>() : list.element();
}

// A list of lists of int gives PrimitiveArray for the inner list, which has no case of its own
// here, so the outer list becomes an ObjectArray.
SlotType ArrayOf(const SlotType& element) {
    switch (element.kind) {
    case BinaryType::Primitive: return {BinaryType::PrimitiveArray, element.primitive};
    case BinaryType::String: return {BinaryType::StringArray};
    case BinaryType::Class: return {BinaryType::Class, {}, element.className + "[]"};
    default: return {BinaryType::ObjectArray};
    }
}

SlotType SlotOf(const ValueType& type) {
    for (const BuiltInKind& kind : BuiltInKinds()) {
        if (kind.one.type == &type) return kind.slot;
    }
    const std::type_info& cppType = *type.cppType;
    if (type.kind == ValueKind::List || IsFlagList(type)) return ArrayOf(SlotOf(ElementOf(type)));
    // An empty optional is written as an empty value, which a primitive slot has no room for, so
    // kinds ordered before String take the default slot instead. The test relies on the order of
    // the ValueKind enumerators.
    if (type.kind == ValueKind::Optional)
        return type.element().kind < ValueKind::String ? SlotType() : SlotOf(type.element());
    const std::string_view name = type.kind == ValueKind::Enum ? Savable(Types::FindEnum(cppType), cppType).savedName
                                                               : Savable(Types::Find(cppType), cppType).savedName;
    return {BinaryType::Class, {}, std::string(name)};
}

// A std::vector<int> gives System.Collections.Generic.List`1[[System.Int32, mscorlib]]. Other
// element types are named by the class in their slot, so an element record without a saved name
// throws in SlotOf.
std::string ListClassOf(const ValueType& list) {
    for (const BuiltInKind& kind : BuiltInKinds()) {
        if (kind.list.type == &list) return fmt::format("{}[[{}, mscorlib]]", ListClass, kind.className);
    }
    return fmt::format("{}[[{}, Quorvane]]", ListClass, SlotOf(list.element()).className);
}

/// Turns a save into a graph.
class SaveWriter {
public:
    std::string Write(const PersistentData& data) {
        graph.root = FromObject(&data);
        return Nrbf::Write(graph);
    }

private:
    Value FromAny(const Any& value) {
        // An Any that is empty or holds an object handle goes through the lookup of written
        // objects. Other contents are matched by C++ type, first with the built-in kinds and their
        // lists, then with the registered boxes.
        if (!value.HasValue() || value.Type() == typeid(Ref<Object>)) return FromObject(value.GetObject());
        for (const BuiltInKind& kind : BuiltInKinds()) {
            for (const ValueType* type : {kind.one.type, kind.list.type}) {
                if (type->cppType == &value.Type()) return FromValue(*type, value.Data());
            }
        }
        const Box* box = Types::FindBox(value.Type());
        if (!box) ThrowUnsavable(value.Type());
        return FromValue(*box->type, value.Data());
    }

    Value FromValue(const ValueType& type, const void* value) {
        switch (type.kind) {
        case ValueKind::Bool: return *static_cast<const bool*>(value);
        case ValueKind::Int: return *static_cast<const int*>(value);
        case ValueKind::Int64: return *static_cast<const std::int64_t*>(value);
        case ValueKind::Float: return *static_cast<const float*>(value);
        case ValueKind::Double: return *static_cast<const double*>(value);
        case ValueKind::String: return *static_cast<const std::string*>(value);
        case ValueKind::Enum: return FromEnum(type, ReadEnumValue(value));
        case ValueKind::Reference: return FromObject(type.getObject(value));
        case ValueKind::List: return FromArray(type, value);
        case ValueKind::Optional: return type.size(value) ? FromValue(type.element(), At(type, value, 0)) : Value();
        default: break;
        }
        if (IsAny(type)) return FromAny(*static_cast<const Any*>(value));
        if (IsFlagList(type)) return FromArray(type, value);
        // A record held by value has no identity of its own, so it bypasses the lookup of written
        // objects and gets a new node each time it is met.
        Node& record = FromRecord(Savable(Types::Find(*type.cppType), *type.cppType), value);
        record.isValue = true;
        return &record;
    }

    static const void* At(const ValueType& list, const void* value, std::size_t index) {
        return list.at(const_cast<void*>(value), index);
    }

    // Each enumeration value becomes a small node with the single member value__, the name .NET
    // gives the number inside an enumeration.
    Value FromEnum(const ValueType& type, int number) {
        const Nrbf::Class& described = ClassOf(
            &type, [&] { return Nrbf::Class{SlotOf(type).className, {{"value__", SlotOf(ValueTypeOf<int>())}}}; });
        return &graph.nodes.emplace_back(&described, SlotType(), std::vector<Value>{number}, true);
    }

    Node* FromArray(const ValueType& type, const void* list) {
        const NestingLevel level(depth);
        // This reference is held while the elements add further nodes, so graph.nodes must be a
        // container that leaves its elements in place as it grows.
        Node& array = graph.nodes.emplace_back(nullptr, SlotOf(ElementOf(type)));
        if (IsFlagList(type)) {
            for (const bool flag : *static_cast<const std::vector<bool>*>(list)) array.values.emplace_back(flag);
            return &array;
        }
        array.values.resize(type.size(list));
        for (std::size_t index = 0; index < array.values.size(); ++index) {
            array.values[index] = FromValue(type.element(), At(type, list, index));
        }
        return &array;
    }

    Value FromGrowableList(const ValueType& type, const void* list) {
        const Nrbf::Class& described = ClassOf(&type, [&] {
            const SlotType integer = SlotOf(ValueTypeOf<int>());
            return Nrbf::Class{
                ListClassOf(type), {{"_items", SlotOf(type)}, {"_size", integer}, {"_version", integer}}, true};
        });
        const Node* items = FromArray(type, list);
        // A list of three ints gives an _items array of three, a _size of 3 and a _version of 0,
        // in the member order of the description above.
        return &graph.nodes.emplace_back(&described, SlotType(),
                                         std::vector<Value>{items, static_cast<int>(items->values.size()), 0});
    }

    /// An object is written once, however many values refer to it.
    Value FromObject(const Object* object) {
        if (!object) return {};
        if (const auto known = written.find(object); known != written.end()) return known->second;
        // A circle of objects runs into the limit on nesting, since an object is only known once it is complete.
        const TypeInfo& type = Savable(Types::Find(typeid(*object)), typeid(*object));
        const auto* node = dynamic_cast<const PersistentData*>(object);
        // Fields are reached from the start of the complete object, which dynamic_cast to void
        // finds even when the Object base lies elsewhere in it.
        const Node* complete =
            node ? &FromDictionary(type, *node) : &FromRecord(type, dynamic_cast<const void*>(object));
        return written[object] = complete;
    }

    Node& FromRecord(const TypeInfo& type, const void* instance) {
        const NestingLevel level(depth);
        void* fields = const_cast<void*>(instance);
        const Nrbf::Class& described = ClassOf(&type, [&] {
            Nrbf::Class result{std::string(type.savedName)};
            type.ForEachField(fields, [&](const FieldInfo& field, void*) {
                const SlotType slot = field.savedAsList
                                          ? SlotType{BinaryType::SystemClass, {}, ListClassOf(*field.type)}
                                          : SlotOf(*field.type);
                result.members.emplace_back(std::string(field.name), slot);
            });
            return result;
        });
        Node& record = graph.nodes.emplace_back(&described);
        record.values.reserve(described.members.size());
        // This pass must visit the fields in the same order as the description did, because a
        // node's values carry no names and match the members by position alone.
        type.ForEachField(fields, [&](const FieldInfo& field, const void* value) {
            record.values.push_back(field.savedAsList ? FromGrowableList(*field.type, value)
                                                      : FromValue(*field.type, value));
        });
        return record;
    }

    Node& FromDictionary(const TypeInfo& type, const PersistentData& data) {
        static const std::string arguments = "[[System.String, mscorlib],[System.Object, mscorlib]]";
        static const SlotType integer = SlotOf(ValueTypeOf<int>());
        static const Nrbf::Class pair{
            std::string(PairClass) + arguments, {{"key", {BinaryType::String}}, {"value", {BinaryType::Object}}}, true};
        static const Nrbf::Class dictionary{std::string(DictionaryClass) + arguments,
                                            {{"Version", integer},
                                             {"Comparer", {BinaryType::Object}},
                                             {"HashSize", integer},
                                             {"KeyValuePairs", {BinaryType::SystemClass, {}, pair.name + "[]"}}},
                                            true};
        // Built from the first type passed and then reused, which holds because PersistentData is
        // final, so each call brings the same description.
        static const Nrbf::Class wrapper{std::string(type.savedName),
                                         {{"data", {BinaryType::SystemClass, {}, dictionary.name}}}};

        const NestingLevel level(depth);
        Node& pairs = graph.nodes.emplace_back(nullptr, SlotType{BinaryType::SystemClass, {}, pair.name});
        for (const auto& [key, value] : data) {
            pairs.values.emplace_back(
                &graph.nodes.emplace_back(&pair, SlotType(), std::vector<Value>{key, FromAny(value)}, true));
        }
        const int count = static_cast<int>(pairs.values.size());
        // With two entries the table holds Version 0, no comparer, HashSize 2 and the array of two
        // pairs.
        const Node& table =
            graph.nodes.emplace_back(&dictionary, SlotType(), std::vector<Value>{0, Value(), count, &pairs});
        return graph.nodes.emplace_back(&wrapper, SlotType(), std::vector<Value>{&table});
    }

    template <class Describe>
    const Nrbf::Class& ClassOf(const void* description, Describe describe) {
        // The description is made on the first request and found by address afterwards, so
        // describe must depend on the type alone and not on the instance at hand.
        const Nrbf::Class*& known = classes[description];
        if (!known) known = &graph.classes.emplace_back(describe());
        return *known;
    }

    Nrbf::Graph graph;
    std::unordered_map<const void*, const Nrbf::Class*> classes;
    // An address identifies an object only while it lives, so this map must not outlast one save.
    std::unordered_map<const Object*, const Node*> written;
    int depth = 0;
};

} // namespace

std::string Serialize(const PersistentData& data) {
    return SaveWriter().Write(data);
}

} // namespace Velmora::inline DataStorageSystem::SaveFormat
