/*
 * Checks a whole stream while constructing: the header first, then records until tag 11, then
 * every referenced id against the defined ones. The readers share the cursor at and move it past
 * what they take, so calls must follow the order of the bytes. A breach throws std::runtime_error
 * through Require, and Byte throws std::out_of_range past the end.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Testing {

/// Walks an MS-NRBF stream by the published grammar. It shares no code with the game's reader, and is stricter about
/// what that one has no use for, so that a mistake made on both sides of the store does not go unseen.
class StreamWalker {
public:
    explicit StreamWalker(std::string stream) : bytes(std::move(stream)) {
        Require(Byte() == 0, "header");
        referenced.insert(Int());
        Int();
        Require(Int() == 1 && Int() == 0, "version");
        while (bytes.at(at) != 11) Record(true);
        Require(at + 1 == bytes.size(), "bytes after the end");
        // Waits until the end because a reference may come before the record that defines its id.
        for (const int id : referenced) Require(id > 0 && defined.contains(id), "dangling reference");
    }

    /// The member names of each class met.
    std::map<std::string, std::vector<std::string>> classes;

private:
    static void Require(bool holds, const std::string& what) {
        if (!holds) throw std::runtime_error("malformed stream: " + what);
    }

    int Byte() { return static_cast<std::uint8_t>(bytes.at(at++)); }

    int Int() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= static_cast<std::uint32_t>(Byte()) << shift;
        return static_cast<int>(value);
    }

    // The length comes in seven bits per byte, lowest first, while the high bit is set: AC 02
    // gives 0x2c + (2 << 7) = 300.
    std::string Text() {
        std::size_t length = 0;
        for (int shift = 0, byte = 0x80; byte & 0x80; shift += 7)
            length |= std::size_t((byte = Byte()) & 0x7f) << shift;
        // Moves the cursor past the text first, then takes the length off again to cut from where
        // it began.
        return bytes.substr((at += length) - length, length);
    }

    int NewId() {
        const int id = Int();
        Require(defined.insert(id).second, "id used twice");
        return id;
    }

    /// The primitive type of a slot, or 0 for one that holds a record.
    int Detail(int kind) {
        Require(kind <= 7, "binary type");
        if (kind == 3 || kind == 4) Text();
        if (kind == 4) Require(libraries.contains(Int()), "library before its record");
        // Kinds 0 and 7 both carry a primitive byte that must be consumed, but a slot of kind 7
        // holds a record and so yields 0.
        const int primitive = kind == 0 || kind == 7 ? Byte() : 0;
        return kind == 0 ? primitive : 0;
    }

    void Slots(const std::vector<int>& slots) {
        static const std::map<int, int> sizes{{1, 1}, {6, 8}, {8, 4}, {9, 8}, {11, 4}};
        for (const int primitive : slots) primitive ? void(at += sizes.at(primitive)) : Record(false);
    }

    void Class(bool inLibrary) {
        // Nested classes may add layouts while Slots runs; a std::map keeps this reference valid.
        std::vector<int>& slots = layouts[NewId()];
        std::vector<std::string>& names = classes[Text()];
        names.resize(Int());
        for (std::string& name : names) name = Text();
        for (std::size_t index = 0; index < names.size(); ++index) slots.push_back(Byte());
        // All kind bytes come before the first detail, hence two passes: kinds 0 and 1 become,
        // say, 8 and 0.
        for (int& slot : slots) slot = Detail(slot);
        if (inLibrary) Require(libraries.contains(Int()), "library before its record");
        Slots(slots);
    }

    void Array(int tag) {
        NewId();
        if (tag == 7) Require(Byte() <= 1 && Int() == 1, "array shape");
        const int length = Int();
        Slots(std::vector<int>(length, tag == 7 ? Detail(Byte()) : tag == 15 ? Byte() : 0));
    }

    void Record(bool topLevel) {
        const int tag = Byte();
        const bool isArray = tag == 7 || (tag >= 15 && tag <= 17);
        // An array may not sit inside another record; the slot holds a reference by tag 9 and the
        // array stands at the top level.
        Require(topLevel ? tag < 8 || tag == 12 || isArray : !isArray, "record out of place");
        if (isArray) return Array(tag);
        switch (tag) {
        case 1: return NewId(), Slots(layouts.at(Int()));
        case 4:
        case 5: return Class(tag == 5);
        case 6: return NewId(), void(Text());
        case 8: return Slots({Byte()});
        case 9: return void(referenced.insert(Int()));
        case 10: return;
        case 12: return libraries.insert(Int()), void(Text());
        default: Require(false, "record type");
        }
    }

    std::string bytes;
    std::size_t at = 0;
    std::set<int> defined;
    std::set<int> referenced;
    std::set<int> libraries;
    std::map<int, std::vector<int>> layouts;
};

} // namespace Testing
