#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/Namespaces.h"

/// The MS-NRBF binary format for object graphs, as far as saves use it. It knows nothing of the game's types.
namespace Velmora::inline DataStorageSystem::Nrbf {

/// Bytes that are not a graph, or a graph that is not a save.
class FormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// What one graph may cost, so that a few hostile bytes cannot stand for gigabytes. A real save stays far below.
class Budget {
public:
    static constexpr int MaxDepth = 64;
    static constexpr std::size_t MaxMembers = 256;
    static constexpr std::size_t MaxValues = 1 << 19;

    void SpendValues(std::size_t count) { Spend(valuesLeft, count); }
    void SpendText(std::size_t bytes) { Spend(textLeft, bytes); }

private:
    static void Spend(std::size_t& left, std::size_t amount) {
        if (amount > left) throw FormatError("the save is too large");
        left -= amount;
    }

    std::size_t valuesLeft = MaxValues;
    std::size_t textLeft = 32 << 20;
};

enum class Record : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17
};

enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

enum class Primitive : std::uint8_t { None = 0, Boolean = 1, Double = 6, Int32 = 8, Int64 = 9, Single = 11 };

/// What a member or the elements of an array are declared as.
struct SlotType {
    BinaryType kind = BinaryType::Object;
    Primitive primitive = Primitive::None;
    std::string className;
};

struct Member {
    std::string name;
    SlotType type;
};

struct Class {
    std::string name;
    std::vector<Member> members;
    bool isSystem = false; ///< One of the format's own collections, which belong to no library.
};

struct Node;

using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, const Node*>;

/// An instance of a class or, with no class, an array.
struct Node {
    const Class* type = nullptr;
    SlotType elementType;
    std::vector<Value> values;
    bool isValue = false; ///< Written where it is used, having no identity.
};

/// Its parts never move, so they point at each other.
struct Graph {
    Graph() = default;
    Graph(const Graph&) = delete;

    std::deque<Class> classes;
    std::deque<Node> nodes;
    Value root;
};

/// The root must be a node.
std::string Write(const Graph& graph);

/// Trusts nothing in `bytes`. Throws `FormatError`.
void Read(std::string_view bytes, Graph& graph);

} // namespace Velmora::inline DataStorageSystem::Nrbf
