/*
 * Turns parsed content nodes into vectors, rotations, colours, rectangles, curves, flags and
 * `Any`, with a `ReadContent` overload per type. The overloads for vectors, rotations and
 * rectangles share `ReadVector`, which hands each number back to the reader, so the type of the
 * target decides how it is read. Colours, curves and `Any` accept several spellings and choose
 * between them by the kind of the node and the look of its text.
 */
#include "engine/Content/Spellings.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/Content/Asset.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuint, OutQuint, InBack, OutBack, InOutBack, OutElastic, OutBounce);

ENGINE_TYPE(Bounds) {
    FIELD(center);
    FIELD(size);
}

namespace {

// One number goes to every axis, so 2 gives (2, 2, 2) for a `Vec3`. A list must hold exactly N
// items, as the loop indexes it without another check.
template <int N, class T>
void ReadVector(ContentReader& reader, const ContentNode& node, glm::vec<N, T>& vector) {
    if (!node.IsScalar() && (!node.IsList() || node.items.size() != N)) node.Expected(fmt::format("{} numbers", N));
    for (int axis = 0; axis < N; ++axis) reader.Read(node.IsScalar() ? node : *node.items[axis].value, vector[axis]);
}

Curve::Key ReadCurveKey(ContentReader& reader, const ContentNode& node) {
    // Anything but a list counts as 0 items, so one test turns away both a wrong shape and a wrong
    // length.
    const std::size_t count = node.IsList() ? node.items.size() : 0;
    if (count != 2 && count != 3) node.Expected("a key such as [time, value] or [time, value, ease]");
    Curve::Key key;
    reader.Read(*node.items[0].value, key.time);
    reader.Read(*node.items[1].value, key.value);
    if (count == 3) reader.Read(*node.items[2].value, key.ease);
    return key;
}

// The whole text must be used up: "1.5" stops an int at the point, so it fails here and is tried
// as a float. A number out of range fails too, so 3000000000 is no int but passes as a float.
template <class Number>
bool IsWrittenAs(const std::string& text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

void ReadContent(ContentReader& reader, const ContentNode& node, Vec2& value) {
    ReadVector(reader, node, value);
}

void ReadContent(ContentReader& reader, const ContentNode& node, Vec3& value) {
    ReadVector(reader, node, value);
}

void ReadContent(ContentReader& reader, const ContentNode& node, Vec4& value) {
    ReadVector(reader, node, value);
}

void ReadContent(ContentReader& reader, const ContentNode& node, Vec2Int& value) {
    ReadVector(reader, node, value);
}

void ReadContent(ContentReader& reader, const ContentNode& node, Quat& value) {
    Vec3 degrees;
    ReadVector(reader, node, degrees);
    // A single 90 has filled all three axes by now; only the yaw is kept.
    value = node.IsScalar() ? Euler(0, degrees.y, 0) : Euler(degrees);
}

void ReadContent(ContentReader& reader, const ContentNode& node, Color& value) {
    if (node.IsList()) {
        std::vector<float> channels;
        reader.Read(node, channels);
        if (channels.size() != 3 && channels.size() != 4) node.Expected("3 or 4 channels");
        value = {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
    } else if (const std::optional<Color> color = Color::Parse(node.text)) {
        value = *color;
    } else if (node.IsScalar() && !node.text.starts_with('#')) {
        // A text that begins with '#' is not looked up as a name, so a mistyped colour is reported
        // as a colour. When no swatch comes back, `value` stays as it was.
        Ref<Swatch> swatch;
        reader.Read(node, swatch);
        if (swatch) value = swatch->color;
    } else {
        node.Expected("a colour such as \"#ffcc33\", in quotes");
    }
}

void ReadContent(ContentReader& reader, const ContentNode& node, Rect& value) {
    Vec4 numbers;
    ReadVector(reader, node, numbers);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadContent(ContentReader& reader, const ContentNode& node, Curve& value) {
    value = node.IsScalar() ? Curve::Constant(static_cast<float>(node.AsNumber())) : Curve();
    if (node.IsScalar()) return;
    for (const ContentNode::Item& key : node.AsList()) value.keys.push_back(ReadCurveKey(reader, *key.value));
    // Keys of equal time pass: only a time below the one before it is rejected.
    if (!std::ranges::is_sorted(value.keys, {}, &Curve::Key::time)) node.Fail("the keys must be in order of time");
}

void ReadContent(ContentReader&, const ContentNode& node, std::vector<bool>& value) {
    value.clear();
    // `std::vector<bool>` yields proxies, so no `bool&` to an element can be handed out for
    // reading; each flag is converted and pushed instead.
    for (const ContentNode* flag : node.OneOrMany()) value.push_back(flag->AsBool());
}

template <std::same_as<Any> T>
void ReadContent(ContentReader& reader, const ContentNode& node, T& value) {
    int whole = 0;
    float number = 0;
    if (const ContentNode* name = node.Find("ref")) {
        Ref<Object> object;
        reader.Read(*name, object);
        value = object;
    } else if (node.IsNull()) {
        value = nullptr;
    } else if (!node.quoted && (node.text == "true" || node.text == "false")) {
        value = node.AsBool();
    } else if (!node.quoted && IsWrittenAs(node.text, whole)) {
        // Tried before the float, which would take "3" as well. In quotes, "3" skips both and
        // stays text.
        value = whole;
    } else if (!node.quoted && IsWrittenAs(node.text, number)) {
        value = number;
    } else {
        value = node.AsText();
    }
}

// The header only declares this template, so other files that read an `Any` could not link without
// this line.
template void ReadContent(ContentReader&, const ContentNode&, Any&);

} // namespace Engine
