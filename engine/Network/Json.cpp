/*
 * Turns JSON text into `Json` values and back, with an nlohmann document as the step between.
 * Parsing limits the depth while the text is read, which bounds the recursive copy that follows.
 * Writing visits the variant and builds a document again before that is printed.
 */
#include "engine/Network/Json.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Document = nlohmann::json;

Json FromDocument(const Document& node) {
    if (node.is_boolean()) return node.get<bool>();
    if (node.is_string()) return node.get<std::string>();
    if (node.is_number()) {
        constexpr std::uint64_t Largest = std::numeric_limits<std::int64_t>::max();
        // The parser stores non-negative integers as unsigned, so 9223372036854775808, one above
        // the largest `std::int64_t`, becomes a double instead of wrapping to a negative number.
        const bool whole = node.is_number_unsigned() ? node.get<std::uint64_t>() <= Largest : node.is_number_integer();
        return whole ? Json(node.get<std::int64_t>()) : Json(node.get<double>());
    }
    if (node.is_array()) {
        Json::Items items;
        for (const Document& item : node) items.push_back(FromDocument(item));
        return items;
    }
    if (node.is_object()) {
        Json::Members members;
        for (const auto& member : node.items()) members.emplace(member.key(), FromDocument(member.value()));
        return members;
    }
    return {};
}

} // namespace

// Stays outside the unnamed namespace, because `Json` befriends `Engine::JsonWriter`.
struct JsonWriter {
    static Document Write(const Json& json) { return std::visit(JsonWriter(), json.value); }

    Document operator()(std::monostate) const { return nullptr; }
    Document operator()(const auto& scalar) const { return scalar; }

    Document operator()(const Json::Items& items) const {
        // Starting from an explicit array keeps empty `Items` as [] rather than null.
        Document array = Document::array();
        for (const Json& item : items) array.push_back(Write(item));
        return array;
    }

    Document operator()(const Json::Members& members) const {
        Document object = Document::object();
        for (const auto& [name, member] : members) object[name] = Write(member);
        return object;
    }
};

Json Json::Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > MaxDepth) throw std::runtime_error("The JSON is nested too deeply");
        return true;
    };
    try {
        return FromDocument(Document::parse(text, limitDepth));
    } catch (const Document::exception& error) {
        throw std::runtime_error(error.what());
    }
}

std::string Json::ToString() const {
    // By default `dump` would throw on invalid UTF-8. A double that is not finite comes out as
    // null.
    return JsonWriter::Write(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

const Json* Json::Find(std::string_view name) const {
    const Members* members = TryGet<Members>();
    if (!members) return nullptr;
    const auto found = members->find(name);
    return found != members->end() ? &found->second : nullptr;
}

// The alternative counts too: the integer 3 and the double 3.0 differ.
bool Json::operator==(const Json&) const = default;

} // namespace Engine
