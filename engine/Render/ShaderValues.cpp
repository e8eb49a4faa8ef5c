/*
 * Turns shader value names into integer ids, keeps each set of values as a vector sorted by id,
 * and fills such sets from content. `ReadContent` hands each entry of a map to `ReadShaderValue`,
 * which goes by the written form: a list is a vector, text that parses as a colour is a colour,
 * other text that starts with a letter names an asset, and the rest must be a number. The ids come
 * from one static map that the whole program shares.
 */
#include "engine/Render/ShaderValues.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "engine/Content/ContentReader.h"
#include "engine/Core/Service.h"
#include "engine/Render/Compute.h"
#include "engine/Render/Texture.h"

namespace Engine {

namespace {

/// Starts with the values that mean "no effect" and are not zero.
struct GlobalShaderValues : ShaderValues {
    GlobalShaderValues() {
        SetColor("_Color", Color::White());
        SetColor("_DissolveColor", {1, 0.62f, 0.2f});
        for (const char* name : {"_GhostValue", "_Opacity", "_FakePointLightUnlitMult"}) SetFloat(name, 1);
    }
};

void ReadShaderVector(const ContentNode& node, ShaderProperty name, ShaderValues& values) {
    if (node.items.empty() || node.items.size() > 4) node.Expected("one to four numbers");
    Vec4 vector;
    for (std::size_t index = 0; index < node.items.size(); ++index) {
        vector[static_cast<int>(index)] = static_cast<float>(node.items[index].value->AsNumber());
    }
    values.SetVector(name, vector);
}

void ReadShaderAsset(ContentReader& reader, const ContentNode& node, ShaderProperty name, ShaderValues& values) {
    const auto accepts = [](Object& each) { return dynamic_cast<Texture*>(&each) || dynamic_cast<Swatch*>(&each); };
    Object& asset = reader.Resolve(node, node.text, accepts, "Texture or Swatch");
    if (auto* texture = dynamic_cast<Texture*>(&asset)) return values.SetTexture(name, texture);
    // What is not a texture must be a swatch here, so the same node is read again as a colour.
    Color color;
    reader.Read(node, color);
    values.SetColor(name, color);
}

void ReadShaderValue(ContentReader& reader, const ContentNode& node, ShaderProperty name, ShaderValues& values) {
    if (node.IsList()) return ReadShaderVector(node, name, values);
    const std::string& text = node.AsText();
    // Colours are tried before assets, so text that parses as a colour is never looked up as an
    // asset.
    if (const std::optional<Color> color = Color::Parse(text)) return values.SetColor(name, *color);
    if (!text.empty() && std::isalpha(static_cast<unsigned char>(text.front()))) {
        return ReadShaderAsset(reader, node, name, values);
    }
    values.SetFloat(name, static_cast<float>(node.AsNumber()));
}

} // namespace

ShaderProperty::ShaderProperty(std::string_view name) {
    // Constants made before `main` hold these numbers, so unlike all other state they outlive the engine.
    static std::map<std::string, int, std::less<>> ids;
    const auto known = ids.find(name);
    // The map's size before the insertion is the new id: the first name gets 0, the next 1. Ids
    // are never given back.
    id = known != ids.end() ? known->second : ids.emplace(name, static_cast<int>(ids.size())).first->second;
}

Color ShaderValues::GetColor(ShaderProperty name) const {
    const Vec4 vector = GetVector(name);
    return {vector.x, vector.y, vector.z, vector.w};
}

const ShaderValues::Value* ShaderValues::Find(ShaderProperty name) const {
    const auto found = std::ranges::find(values, name, &std::pair<ShaderProperty, Value>::first);
    return found == values.end() ? nullptr : &found->second;
}

// A name occurs at most once: a known one has its value replaced, a new one goes in at its place.
// The order is that of the ids, not of the alphabet.
void ShaderValues::Set(ShaderProperty name, Value value) {
    // Kept in order, so that two sets are equal whatever order they were filled in.
    const auto place = std::ranges::lower_bound(values, name, {}, &std::pair<ShaderProperty, Value>::first);
    if (place != values.end() && place->first == name) {
        place->second = std::move(value);
    } else {
        values.emplace(place, name, std::move(value));
    }
}

void ReadContent(ContentReader& reader, const ContentNode& node, ShaderValues& values) {
    for (const ContentNode::Item& item : node.AsMap()) {
        ReadShaderValue(reader, *item.value, std::string_view(item.key), values);
    }
}

ShaderValues& ShaderGlobals() {
    return Service<GlobalShaderValues>();
}

} // namespace Engine
