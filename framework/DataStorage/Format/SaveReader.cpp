/*
 * Rebuilds a saved value from its bytes: `Nrbf::Read` makes the graph, and `SaveReader` turns that
 * into game values by way of the registered type descriptions. `ToAny` picks a type from what the
 * graph says, while `Fill` is told the type by the place it fills and throws on a mismatch. The
 * two call each other, since a record may hold an `Any` and an `Any` may hold a record. Objects
 * are made once for each node, so references to one node lead to one object.
 */
#include <unordered_map>

#include <fmt/format.h>

#include "framework/DataStorage/Format/SaveFormat.h"
#include "framework/DataStorage/Format/SavedKinds.h"

namespace Velmora::inline DataStorageSystem::SaveFormat {

namespace {

using Nrbf::FormatError;
using Nrbf::Node;
using Nrbf::Value;

bool IsNull(const Value& value) {
    return std::holds_alternative<std::monostate>(value);
}

// The kind must match exactly, with no conversion between numbers: an `int` in the place of a
// `float` throws.
template <class T>
const T& Expect(const Value& value) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw FormatError("a value is not of the kind that its place needs");
}

// An array has no class and is refused; the empty prefix accepts an instance of any class.
const Node& ExpectInstance(const Value& value, std::string_view classPrefix = "") {
    const Node& node = *Expect<const Node*>(value);
    if (!node.type || !node.type->name.starts_with(classPrefix)) throw FormatError("an object is of the wrong class");
    return node;
}

// Returns null for a missing member, where `MemberOf` throws. If a name occurs twice, the first
// one counts.
const Value* FindMember(const Node& instance, std::string_view name) {
    for (std::size_t index = 0; index < instance.values.size(); ++index) {
        if (instance.type->members[index].name == name) return &instance.values[index];
    }
    return nullptr;
}

const Value& MemberOf(const Node& instance, std::string_view name) {
    if (const Value* value = FindMember(instance, name)) return *value;
    throw FormatError(fmt::format("the member '{}' is missing", name));
}

/// The items of an array or of a growable list; none for a null.
std::span<const Value> ItemsOf(const Value& value) {
    if (IsNull(value)) return {};
    if (const Node& array = *Expect<const Node*>(value); !array.type) return array.values;
    const Node& list = ExpectInstance(value, ListClass);
    const Node& array = *Expect<const Node*>(MemberOf(list, "_items"));
    // The array behind a list may have spare places at its end: with `_size` 3 and four items,
    // only the first three are returned.
    const int size = Expect<int>(MemberOf(list, "_size"));
    if (array.type || size < 0 || size > std::ssize(array.values)) throw FormatError("a list is malformed");
    return std::span(array.values).first(size);
}

/// The box of the saved record or enumeration of that name, or of a list of them.
const Box& BoxNamed(const std::string& className, bool list) {
    if (const TypeInfo* type = Types::FindSaved(className)) return list ? type->boxedList : type->boxed;
    if (const EnumInfo* names = Types::FindSavedEnum(className)) return list ? names->boxedList : names->boxed;
    throw FormatError(fmt::format("the type '{:.100}' is not one that a save holds", className));
}

// An array and a list of the same element type get the same box, so both come back as a list. The
// element type decides: first a saved class by name, then a built-in kind, and otherwise the last
// of the built-in kinds.
const Box& BoxOf(const Node& node) {
    if (node.type && !node.type->name.starts_with(ListClass)) return BoxNamed(node.type->name, false);
    const Nrbf::SlotType& element = (node.type ? *Expect<const Node*>(MemberOf(node, "_items")) : node).elementType;
    if (element.kind == Nrbf::BinaryType::Class) return BoxNamed(element.className, true);
    for (const BuiltInKind& kind : BuiltInKinds()) {
        if (kind.slot.kind == element.kind && kind.slot.primitive == element.primitive) return kind.list;
    }
    return BuiltInKinds().back().list;
}

/// Turns a graph into a save. A member that the type no longer has is passed over, and a missing one keeps its default.
class SaveReader {
public:
    Any ToAny(const Value& value) {
        return std::visit([&](const auto& held) { return Boxed(held); }, value);
    }

private:
    static Any Boxed(std::monostate) { return {}; }
    // Only `bool` and the numbers arrive here, since overload resolution prefers the plain
    // functions for the other kinds.
    static Any Boxed(auto number) { return number; }

    Any Boxed(const std::string& text) {
        budget.SpendText(text.size());
        return text;
    }

    // A class with identity goes through `ToObject` and is shared. Anything else is created empty
    // in its box and filled in place.
    Any Boxed(const Node* node) {
        const Box& box = BoxOf(*node);
        if (box.type->kind == ValueKind::Reference) return ToObject(node);
        Any value = box.create();
        Fill(*box.type, const_cast<void*>(value.Data()), node);
        return value;
    }

    void Fill(const ValueType& type, void* to, const Value& value) {
        switch (type.kind) {
        case ValueKind::Bool: *static_cast<bool*>(to) = Expect<bool>(value); break;
        case ValueKind::Int: *static_cast<int*>(to) = Expect<int>(value); break;
        case ValueKind::Int64: *static_cast<std::int64_t*>(to) = Expect<std::int64_t>(value); break;
        case ValueKind::Float: *static_cast<float*>(to) = Expect<float>(value); break;
        case ValueKind::Double: *static_cast<double*>(to) = Expect<double>(value); break;
        case ValueKind::String: *static_cast<std::string*>(to) = ToText(value); break;
        // An enumeration is stored as an instance whose member `value__` holds its number.
        case ValueKind::Enum: WriteEnumValue(to, Expect<int>(MemberOf(ExpectInstance(value), "value__"))); break;
        case ValueKind::List: FillList(type, to, ItemsOf(value)); break;
        case ValueKind::Reference:
            if (!type.setObject(to, ToObject(value).Get())) throw FormatError("an object is of the wrong class");
            break;
        case ValueKind::Optional:
            // An optional is handled as a list of no or one element, so its value is filled like
            // any other element.
            type.resize(to, IsNull(value) ? 0 : 1);
            if (!IsNull(value)) Fill(type.element(), type.at(to, 0), value);
            break;
        default: FillRecord(type, to, value);
        }
    }

    // A null text becomes an empty one. A text is charged at each use, because references can
    // share a single stored copy while each use here makes a new one.
    std::string ToText(const Value& value) {
        if (IsNull(value)) return "";
        budget.SpendText(Expect<std::string>(value).size());
        return Expect<std::string>(value);
    }

    void FillList(const ValueType& type, void* list, std::span<const Value> items) {
        const NestingLevel level(depth);
        budget.SpendValues(items.size());
        // The elements of `std::vector<bool>` have no address of their own, so `Fill` cannot write
        // them through a pointer.
        if (IsFlagList(type)) {
            auto& flags = *static_cast<std::vector<bool>*>(list) = {};
            for (const Value& item : items) flags.push_back(Expect<bool>(item));
            return;
        }
        // The target may refuse the length, and must have taken it before `at` is asked for
        // elements.
        if (!type.resize(list, items.size())) throw FormatError("an array is of the wrong length");
        for (std::size_t index = 0; index < items.size(); ++index)
            Fill(type.element(), type.at(list, index), items[index]);
    }

    void FillRecord(const ValueType& type, void* to, const Value& value) {
        // Flag lists and `Any` must be dealt with first: their values may be arrays, nulls or bare
        // numbers, which `ExpectInstance` below would refuse.
        if (IsFlagList(type)) return FillList(type, to, ItemsOf(value));
        if (IsAny(type)) {
            *static_cast<Any*>(to) = ToAny(value);
            return;
        }
        const Node& node = ExpectInstance(value);
        const TypeInfo* described = Types::FindSaved(node.type->name);
        // The class named in the data must describe the very C++ type of this place, as the fields
        // are written straight into its memory.
        if (!described || described->cppType != type.cppType) throw FormatError("a record is of the wrong class");
        FillFields(*described, to, node);
    }

    void FillFields(const TypeInfo& type, void* instance, const Node& node) {
        const NestingLevel level(depth);
        // A record that many places refer to is stored once but filled again for each of them, so
        // each filling is charged.
        budget.SpendValues(node.values.size());
        type.ForEachField(instance, [&](const FieldInfo& field, void* to) {
            if (const Value* value = FindMember(node, field.name)) Fill(*field.type, to, *value);
        });
    }

    // The member `data` must be there, but a dictionary without `KeyValuePairs`, or with a null
    // there, counts as empty.
    void FillDictionary(PersistentData& data, const Node& node) {
        const NestingLevel level(depth);
        const Value* pairs = FindMember(ExpectInstance(MemberOf(node, "data"), DictionaryClass), "KeyValuePairs");
        for (const Value& item : pairs ? ItemsOf(*pairs) : std::span<const Value>()) {
            const Node& pair = ExpectInstance(item, PairClass);
            budget.SpendValues(pair.values.size());
            const std::string key = ToText(MemberOf(pair, "key"));
            data.Set(key, ToAny(MemberOf(pair, "value")));
        }
    }

    /// A circle of objects runs into the limit on nesting, since an object is only known once it is complete.
    Ref<Object> ToObject(const Value& value) {
        if (IsNull(value)) return nullptr;
        const Node& node = ExpectInstance(value);
        // A second reference to a node ends here with the object already built, which keeps
        // sharing intact.
        if (const auto known = objects.find(&node); known != objects.end()) return known->second;

        const TypeInfo* type = Types::FindSaved(node.type->name);
        if (!type || !type->create) throw FormatError(fmt::format("'{:.100}' is not a saved class", node.type->name));
        const Ref<Object> object = type->create();
        Lifetime::Adopt(*object, true);
        if (auto* data = object.As<PersistentData>()) {
            FillDictionary(*data, node);
        } else {
            // `dynamic_cast<void*>` yields the start of the complete object, which can differ from
            // the address of its `Object` base.
            FillFields(*type, dynamic_cast<void*>(object.Get()), node);
        }
        return objects[&node] = object;
    }

    // Separate from the budget of the graph reader, which starts anew for its own pass.
    Nrbf::Budget budget;
    // Keyed by the address of a node, so the graph must outlive the reader.
    std::unordered_map<const Node*, Ref<Object>> objects;
    int depth = 0;
};

} // namespace

Any Deserialize(std::string_view bytes) {
    Nrbf::Graph graph;
    Nrbf::Read(bytes, graph);
    return SaveReader().ToAny(graph.root);
}

} // namespace Velmora::inline DataStorageSystem::SaveFormat
