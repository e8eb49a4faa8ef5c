/*
 * Writes a graph as one MS-NRBF message, starting at the root. `IdOf` gives a node its id and
 * queues it at the first reference, and `Write` works through the queue until no new nodes turn
 * up. A node marked `isValue` is written inside its holder instead. Nodes, texts and the library
 * draw their ids from one counter, so no two share a number.
 */
#include <bit>
#include <unordered_map>

#include "framework/DataStorage/Format/Nrbf.h"

namespace Velmora::inline DataStorageSystem::Nrbf {

namespace {

static_assert(std::endian::native == std::endian::little, "numbers are stored as they lie in memory");

// Any type not tested for counts as `Double`, so it is meant for the number types of `Value`
// alone.
template <class T>
constexpr Primitive PrimitiveOf() {
    if (std::is_same_v<T, bool>) return Primitive::Boolean;
    if (std::is_same_v<T, std::int32_t>) return Primitive::Int32;
    if (std::is_same_v<T, std::int64_t>) return Primitive::Int64;
    return std::is_same_v<T, float> ? Primitive::Single : Primitive::Double;
}

/// Writes each node that has identity as a record of its own, after the one that first refers to it.
class GraphWriter {
public:
    std::string Write(const Node& root) {
        // The root must come first: it gets id 1, and the library then takes 2.
        const std::int32_t rootId = IdOf(root);
        Put(Record::Header, rootId, std::int32_t{-1}, std::int32_t{1}, std::int32_t{0});
        libraryId = ++lastId;
        Put(Record::BinaryLibrary, libraryId);
        PutText("Quorvane");
        // `PutNode` appends to the queue while this loop runs, which would invalidate iterators;
        // an index stays good. A circle of nodes still ends, since a node is queued once.
        for (std::size_t index = 0; index < queue.size(); ++index) PutNode(*queue[index], ids[queue[index]]);
        Put(Record::MessageEnd);
        return std::move(bytes);
    }

private:
    // The size written is that of the argument's type, so callers must pass the exact width, as in
    // `std::int32_t{1}`.
    template <class... Plain>
    void Put(Plain... values) {
        (bytes.append(reinterpret_cast<const char*>(&values), sizeof(values)), ...);
    }

    // The length goes out seven bits at a time, lowest first, with the top bit set on all bytes
    // but the last: 300 becomes AC 02.
    void PutText(std::string_view text) {
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        bytes += text;
    }

    std::int32_t IdOf(const Node& node) {
        const auto [entry, added] = ids.try_emplace(&node, lastId + 1);
        if (added) {
            ++lastId;
            queue.push_back(&node);
        }
        return entry->second;
    }

    void PutTypeDetail(const SlotType& type) {
        if (type.kind == BinaryType::Primitive || type.kind == BinaryType::PrimitiveArray) Put(type.primitive);
        if (type.kind == BinaryType::Class || type.kind == BinaryType::SystemClass) PutText(type.className);
        if (type.kind == BinaryType::Class) Put(libraryId);
    }

    // The layout is written with the first instance, and later ones give only that instance's id.
    // Classes are told apart by address, so two equal `Class` objects are both written in full.
    void PutClass(const Class& type, std::int32_t id) {
        const auto [first, isFirst] = firstOfClass.try_emplace(&type, id);
        if (!isFirst) return Put(Record::ClassWithId, id, first->second);
        Put(type.isSystem ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes, id);
        PutText(type.name);
        Put(static_cast<std::int32_t>(type.members.size()));
        for (const Member& member : type.members) PutText(member.name);
        for (const Member& member : type.members) Put(member.type.kind);
        for (const Member& member : type.members) PutTypeDetail(member.type);
        if (!type.isSystem) Put(libraryId);
    }

    void PutArray(const SlotType& element, std::int32_t length, std::int32_t id) {
        if (element.kind == BinaryType::Primitive)
            return Put(Record::ArraySinglePrimitive, id, length, element.primitive);
        if (element.kind == BinaryType::String) return Put(Record::ArraySingleString, id, length);
        if (element.kind == BinaryType::Object) return Put(Record::ArraySingleObject, id, length);
        // Elements that are themselves arrays show either by their kind or by a class name that
        // ends in "[]".
        const bool ofArrays = element.kind >= BinaryType::ObjectArray || element.className.ends_with("[]");
        const std::uint8_t shape = ofArrays ? 1 : 0; // jagged, or single
        Put(Record::BinaryArray, id, shape, std::int32_t{1}, length, element.kind);
        PutTypeDetail(element);
    }

    // No count is written for an instance, so its values must match the members of its class in
    // number and order.
    void PutNode(const Node& node, std::int32_t id) {
        if (node.type) {
            PutClass(*node.type, id);
        } else {
            PutArray(node.elementType, static_cast<std::int32_t>(node.values.size()), id);
        }
        for (std::size_t index = 0; index < node.values.size(); ++index) {
            const SlotType& slot = node.type ? node.type->members[index].type : node.elementType;
            std::visit([&](const auto& value) { PutValue(value, slot); }, node.values[index]);
        }
    }

    void PutValue(std::monostate, const SlotType&) { Put(Record::ObjectNull); }

    // A text gets a new id at each use, so equal texts are written out again.
    void PutValue(const std::string& text, const SlotType&) {
        Put(Record::BinaryObjectString, ++lastId);
        PutText(text);
    }

    void PutValue(const Node* node, const SlotType&) {
        // A value node takes its number negated: if the last id was 7, it gets -8. An absent node
        // must be given as `std::monostate`, because the pointer is followed unchecked.
        node->isValue ? PutNode(*node, -++lastId) : Put(Record::MemberReference, IdOf(*node));
    }

    template <class Number>
    void PutValue(Number number, const SlotType& slot) {
        // In a primitive slot the type is not repeated, so the number must be of the type that the
        // slot declares. Elsewhere a tag goes before it.
        if (slot.kind != BinaryType::Primitive) Put(Record::MemberPrimitiveTyped, PrimitiveOf<Number>());
        Put(number);
    }

    std::string bytes;
    std::vector<const Node*> queue;
    std::unordered_map<const Node*, std::int32_t> ids;
    std::unordered_map<const Class*, std::int32_t> firstOfClass;
    std::int32_t lastId = 0;
    std::int32_t libraryId = 0;
};

} // namespace

// A root that is not a node makes `std::get` throw `std::bad_variant_access`.
std::string Write(const Graph& graph) {
    return GraphWriter().Write(*std::get<const Node*>(graph.root));
}

} // namespace Velmora::inline DataStorageSystem::Nrbf
