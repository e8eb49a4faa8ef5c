/*
 * Turns the bytes of an MS-NRBF message into a graph of nodes in one forward pass. `TakeRecord`
 * yields the next record, `TakeObject` makes a node or a text of it, and `TakeValues` fills the
 * node, going back to `TakeObject` for an object written in place. References by id are noted on
 * the way and settled after the end record, because an object may be written after the one that
 * refers to it. Sizes and nesting are held to the limits of `Budget`, and whatever fails a check
 * throws `FormatError`.
 */
#include <cstring>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "framework/DataStorage/Format/Nrbf.h"

namespace Velmora::inline DataStorageSystem::Nrbf {

namespace {

// Reading uses up `rest`, so one instance serves a single call of `Read`.
class GraphReader {
public:
    GraphReader(std::string_view bytes, Graph& graph) : rest(bytes), graph(graph) {}

    void Read() {
        if (Take<Record>() != Record::Header) throw FormatError("there is no header");
        const auto rootId = Take<std::int32_t>();
        Take<std::int32_t>(); // the id of headers, which only remote calls have
        if (Take<std::int32_t>() != 1 || Take<std::int32_t>() != 0) throw FormatError("the version is unknown");

        for (Record record = TakeRecord(); record != Record::MessageEnd; record = TakeRecord()) TakeObject(record, 0);
        // This has to wait for the end record, since an id may be defined by the last object. The
        // place still holds the null that `TakeValues` put there.
        for (const Reference& reference : references) reference.holder->values[reference.index] = Find(reference.id);
        graph.root = rootId == 0 ? Value() : Find(rootId);
    }

private:
    /// A value that names an object which may only come later.
    struct Reference {
        // Stays valid while nodes are added, because a deque does not move its elements when it
        // grows at the end.
        Node* holder;
        std::size_t index;
        std::int32_t id;
    };

    // `rest` shrinks here alone, so this one check catches any read past the end. The view points
    // into the caller's bytes.
    std::string_view TakeBytes(std::size_t count) {
        if (count > rest.size()) throw FormatError("the data ends too early");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    // Copies instead of casting, because values lie unaligned in the data. An enumeration read
    // this way can hold a number that has no name, which its users must expect.
    template <class Plain>
    Plain Take() {
        Plain value;
        std::memcpy(&value, TakeBytes(sizeof(value)).data(), sizeof(value)); // NOLINT(*-stringview-data-usage): sized
        return value;
    }

    std::size_t TakeCount() {
        const auto count = Take<std::int32_t>();
        if (count < 0) throw FormatError("a count is negative");
        return count;
    }

    // The length comes first, seven bits to a byte with the lowest first, and a set top bit means
    // that more follow. The bytes AC 02 give 0x2C + (2 << 7) = 300. Five bytes are the most that
    // are accepted.
    std::string TakeText() {
        std::size_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::size_t byte = Take<std::uint8_t>();
            length |= (byte & 0x7f) << shift;
            if (byte < 0x80) return std::string(TakeBytes(length));
        }
        throw FormatError("the length of a text is malformed");
    }

    /// Libraries are passed over: a class is known by its name alone.
    Record TakeRecord() {
        auto record = Take<Record>();
        for (; record == Record::BinaryLibrary; record = Take<Record>()) {
            Take<std::int32_t>();
            TakeText();
        }
        return record;
    }

    Value TakePrimitive(Primitive type) {
        switch (type) {
        case Primitive::Boolean: return Take<std::uint8_t>() != 0;
        case Primitive::Int32: return Take<std::int32_t>();
        case Primitive::Int64: return Take<std::int64_t>();
        case Primitive::Single: return Take<float>();
        case Primitive::Double: return Take<double>();
        default: throw FormatError(fmt::format("a save holds no primitive of type {}", static_cast<int>(type)));
        }
    }

    // The kind was read as a raw byte, so its range is checked before anything depends on it. The
    // library id after a class name is read only to get past it.
    void TakeTypeDetail(SlotType& type) {
        if (type.kind > BinaryType::PrimitiveArray) throw FormatError("a type is malformed");
        if (type.kind == BinaryType::Primitive || type.kind == BinaryType::PrimitiveArray)
            type.primitive = Take<Primitive>();
        if (type.kind == BinaryType::Class || type.kind == BinaryType::SystemClass) type.className = TakeText();
        if (type.kind == BinaryType::Class) Take<std::int32_t>();
    }

    // Names, kinds and details stand in three separate runs, not member by member, so the loops
    // cannot be merged.
    const Class& TakeClass(bool isSystem) {
        Class& type = graph.classes.emplace_back(TakeText(), std::vector<Member>(), isSystem);
        const std::size_t count = TakeCount();
        if (count > Budget::MaxMembers) throw FormatError("a class has too many members");
        while (type.members.size() < count) type.members.emplace_back(TakeText());
        for (Member& member : type.members) member.type.kind = Take<BinaryType>();
        for (Member& member : type.members) TakeTypeDetail(member.type);
        if (!isSystem) Take<std::int32_t>();
        return type;
    }

    // The id is that of an earlier node, whose class the new node then shares. Texts and arrays
    // have no class and are refused.
    const Class& TakeEarlierClass() {
        const Value earlier = Find(Take<std::int32_t>());
        const auto* node = std::get_if<const Node*>(&earlier);
        if (!node || !(*node)->type) throw FormatError("a class refers to something that is not a class");
        return *(*node)->type;
    }

    /// Reads what stands between a node's id and its values, and returns how many of those follow.
    std::size_t TakeLayout(Record record, Node& node) {
        switch (record) {
        case Record::ClassWithId: return (node.type = &TakeEarlierClass())->members.size();
        case Record::ClassWithMembersAndTypes: return (node.type = &TakeClass(false))->members.size();
        case Record::SystemClassWithMembersAndTypes: return (node.type = &TakeClass(true))->members.size();
        case Record::ArraySingleObject: return TakeArrayLayout(node, BinaryType::Object);
        case Record::ArraySingleString: return TakeArrayLayout(node, BinaryType::String);
        case Record::ArraySinglePrimitive: return TakeArrayLayout(node, BinaryType::Primitive);
        case Record::BinaryArray:
            // The shape may be 0, a single array, or 1, an array of arrays; the number of
            // dimensions must be 1.
            if (Take<std::uint8_t>() > 1 || Take<std::int32_t>() != 1) throw FormatError("an array is not a plain row");
            return TakeArrayLayout(node, std::nullopt);
        default: throw FormatError(fmt::format("a record of type {} is out of place", static_cast<int>(record)));
        }
    }

    // Without an implied kind, the kind is read from the data, after the length.
    std::size_t TakeArrayLayout(Node& node, std::optional<BinaryType> impliedKind) {
        const std::size_t length = TakeCount();
        node.elementType.kind = impliedKind ? *impliedKind : Take<BinaryType>();
        TakeTypeDetail(node.elementType);
        return length;
    }

    Value TakeObject(Record record, int depth) {
        if (depth > Budget::MaxDepth) throw FormatError("values are nested too deeply");
        const auto id = Take<std::int32_t>();
        if (record == Record::BinaryObjectString) return Define(id, TakeText());

        Node& node = graph.nodes.emplace_back();
        const std::size_t count = TakeLayout(record, node);
        // Charged before any value is read, since the length of an array is only a number in the
        // data. A length of 600000 is above the 524288 of `MaxValues` and throws here, before a
        // run of nulls could fill it.
        budget.SpendValues(count);
        // Defined before its values are read, so that an instance nested in them can already take
        // its class from this id.
        Define(id, &node);
        while (node.values.size() < count) TakeValues(node, count, depth);
        return &node;
    }

    /// One value, or a run of nulls.
    void TakeValues(Node& node, std::size_t count, int depth) {
        // The number of values so far is also the index of the next one. A primitive slot holds
        // the bare value, with no record byte before it.
        const SlotType& slot = node.type ? node.type->members[node.values.size()].type : node.elementType;
        if (slot.kind == BinaryType::Primitive) return node.values.push_back(TakePrimitive(slot.primitive));

        const auto addNulls = [&](std::size_t nulls) {
            // With 10 places and 7 of them filled, a run of 3 fits and a run of 4 throws. The
            // check must precede the resize, which would otherwise allocate whatever the data asks
            // for.
            if (nulls > count - node.values.size()) throw FormatError("there are more nulls than places");
            node.values.resize(node.values.size() + nulls);
        };
        switch (const Record record = TakeRecord()) {
        case Record::ObjectNull: return addNulls(1);
        case Record::ObjectNullMultiple256: return addNulls(Take<std::uint8_t>());
        case Record::ObjectNullMultiple: return addNulls(TakeCount());
        case Record::MemberPrimitiveTyped: return node.values.push_back(TakePrimitive(Take<Primitive>()));
        case Record::MemberReference:
            // The index is taken before the null is added, so it is that of the place to be filled
            // later.
            references.push_back({&node, node.values.size(), Take<std::int32_t>()});
            return addNulls(1);
        default: return node.values.push_back(TakeObject(record, depth + 1));
        }
    }

    const Value& Define(std::int32_t id, Value value) { // NOLINT(performance-unnecessary-value-param): moved in
        const auto [entry, added] = objects.try_emplace(id, std::move(value));
        if (!added || objects.size() > Budget::MaxValues)
            throw FormatError("an id is used twice, or there are too many");
        return entry->second;
    }

    // The caller copies what it finds, so a text is charged at each lookup: one of 1 MiB can be
    // found 32 times, and the next time throws.
    const Value& Find(std::int32_t id) {
        const auto found = objects.find(id);
        if (found == objects.end()) throw FormatError(fmt::format("the object {} is missing", id));
        if (const auto* text = std::get_if<std::string>(&found->second)) budget.SpendText(text->size());
        return found->second;
    }

    std::string_view rest;
    Graph& graph;
    Budget budget;
    std::map<std::int32_t, Value> objects;
    std::vector<Reference> references;
};

} // namespace

// The graph keeps copies of all names and texts, so `bytes` need not outlive it. After a throw it
// may be partly filled.
void Read(std::string_view bytes, Graph& graph) {
    GraphReader(bytes, graph).Read();
}

} // namespace Velmora::inline DataStorageSystem::Nrbf
