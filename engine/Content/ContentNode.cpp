/*
 * Reads values out of parsed content nodes and turns a node of the wrong shape into an error that
 * carries its place. The `As...` readers test the node's kind, and its text where it matters, then
 * hand a mismatch to `Expected`, which words the message and throws through `Fail`. Neither
 * returns, so the code after a failed test never runs.
 */
#include "engine/Content/ContentNode.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Engine {

namespace {

// `from_chars` stops at the first character that does not fit, so the `end` test is what refuses
// `12px`. Empty text and numbers out of range come back as errors. It takes no leading plus, hence
// the trimming.
template <class Number>
bool ParseWhole(std::string_view text, Number& value) {
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

std::string ContentPlace::ToString() const {
    return fmt::format("{}:{}", file ? *file : "content", line);
}

const ContentNode* ContentNode::Find(std::string_view key) const {
    // Lists keep their values in `items` too, so the kind must be tested before keys are compared.
    if (!IsMap()) return nullptr;
    const auto found = std::ranges::find(items, key, &Item::key);
    return found == items.end() ? nullptr : found->value.get();
}

// A key that is already there keeps its position in the order; only its contents are replaced.
void ContentNode::Set(const Item& item) {
    const auto found = std::ranges::find(items, item.key, &Item::key);
    (found == items.end() ? items.emplace_back() : *found) = item;
}

void ContentNode::Erase(std::string_view key) {
    std::erase_if(items, [&](const Item& item) { return item.key == key; });
}

// The pointers are borrowed, so they must not outlive this node.
std::vector<const ContentNode*> ContentNode::OneOrMany() const {
    if (IsNull()) return {};
    if (!IsList()) return {this};
    std::vector<const ContentNode*> values;
    values.reserve(items.size());
    for (const Item& item : items) values.push_back(item.value.get());
    return values;
}

const std::string& ContentNode::AsText() const {
    if (!IsScalar()) Expected("text");
    return text;
}

// A null passes too, so a key with nothing after it need not be a mistake.
const std::vector<ContentNode::Item>& ContentNode::AsList() const {
    if (!IsList() && !IsNull()) Expected("a list");
    return items;
}

const std::vector<ContentNode::Item>& ContentNode::AsMap() const {
    if (!IsMap() && !IsNull()) Expected("a map");
    return items;
}

bool ContentNode::AsBool() const {
    if (!IsScalar() || (text != "true" && text != "false")) Expected("true or false");
    return text == "true";
}

std::int64_t ContentNode::AsInteger() const {
    std::int64_t value = 0;
    if (!IsScalar() || !ParseWhole(text, value)) Expected("a whole number");
    return value;
}

double ContentNode::AsNumber() const {
    if (text == ".inf" || text == "-.inf") return text == ".inf" ? HUGE_VAL : -HUGE_VAL;
    double value = 0;
    // `from_chars` also reads `inf` and `nan` into a double, so `isfinite` turns these away;
    // infinity has to be spelled as above.
    if (!IsScalar() || !ParseWhole(text, value) || !std::isfinite(value)) Expected("a number");
    return value;
}

void ContentNode::Fail(const std::string& message) const {
    throw ContentError(place, message);
}

// `AsInteger` on the text 2.5, for example, gives "expected a whole number, found '2.5'".
void ContentNode::Expected(std::string_view what) const {
    const std::string found = IsScalar() ? fmt::format("'{}'", text)
                              : IsList() ? "a list"
                              : IsMap()  ? "a map"
                                         : "nothing";
    Fail(fmt::format("expected {}, found {}", what, found));
}

} // namespace Engine
