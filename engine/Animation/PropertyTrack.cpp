/*
 * Reads tracks that animate one property of an object, and applies them at a given time.
 * ReadContent settles the property and its kind first, then reads the keys as values of that kind,
 * each widened to a Vec4. Apply finds the target anew on each call, evaluates the keys and hands
 * the value to the transform, the object or a component, with WithValue turning it back into its
 * proper type.
 */
#include "engine/Animation/PropertyTrack.h"

#include <algorithm>
#include <cctype>

#include "engine/Content/ContentReader.h"
#include "engine/Scene/Transform.h"

namespace Engine {

namespace {

Component* ComponentOfType(const SceneObject& object, const TypeInfo& wanted) {
    for (Component* component : object.Components()) {
        // Goes by the component's actual type, so a track for a base class also finds a derived
        // one. The first match wins, and types unknown to reflection are passed over.
        const TypeInfo* type = Types::Find(typeid(*component));
        if (type && type->DerivesFrom(wanted)) return component;
    }
    return nullptr;
}

const FieldInfo* FieldNamed(const TypeInfo& type, std::string_view name) {
    const auto found = std::ranges::find(type.fields, name, &FieldInfo::name);
    // A type's own field comes before one of the same name in its base.
    return found != type.fields.end() ? &*found : type.base ? FieldNamed(*type.base, name) : nullptr;
}

Vec4 Widened(float value) {
    return Vec4(value);
}
Vec4 Widened(Vec2 value) {
    return {value, 0, 0};
}
Vec4 Widened(const Vec3& value) {
    return {value, 0};
}
Vec4 Widened(const Color& value) {
    return value.ToVec4();
}

} // namespace

SceneObject* FindAnimated(const SceneObject& root, const std::string& path) {
    const Transform& top = root.GetTransform();
    // An empty path means the root itself. Others are tried as a path from the root first, and
    // then as a descendant.
    const Transform* found = path.empty() ? &top : top.Find(path);
    if (!found) found = top.FindDescendant(path);
    return found ? &found->GetSceneObject() : nullptr;
}

template <class Visit>
void PropertyTrack::WithValue(const Vec4& value, Visit&& visit) const {
    switch (kind) {
    case Kind::Flag: return visit(value.x != 0);
    case Kind::Number: return visit(value.x);
    case Kind::Pair: return visit(Vec2(value));
    case Kind::Triple: return visit(Vec3(value));
    case Kind::Colour: return visit(Color{value.x, value.y, value.z, value.w});
    }
}

bool PropertyTrack::Fits(const SceneObject& root) const {
    const SceneObject* target = FindAnimated(root, on);
    return target && (!componentType || ComponentOfType(*target, *componentType));
}

void PropertyTrack::Apply(const SceneObject& root, float time) const {
    SceneObject* target = FindAnimated(root, on);
    // A missing target is passed over in silence. Evaluate needs at least one key, so a track with
    // none has to stop here.
    if (!target || keys.empty()) return;
    const Vec4 value = Evaluate(time);
    switch (property) {
    case Property::Position: return target->GetTransform().SetLocalPosition(value);
    // The angles are blended as plain numbers: halfway from 350 to 10 is 180, not 0.
    case Property::Rotation: return target->GetTransform().SetLocalEulerAngles(value);
    case Property::Scale: return target->GetTransform().SetLocalScale(value);
    case Property::Active: return target->SetActive(value.x != 0);
    case Property::OfComponent: return ApplyToComponent(*target, value);
    }
}

Vec4 PropertyTrack::Evaluate(float time) const {
    // Finds the first key later than the time. Of several keys at the same time the last one
    // counts, which allows a sudden jump.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return after->value;
    const Key& before = *std::prev(after);
    // Past the last key its value holds. A flag has nothing in between, so it keeps its value
    // until the next key.
    if (after == keys.end() || kind == Kind::Flag) return before.value;
    // The ease is that of the key being approached. From 0 at 0 s to 10 at 2 s, a time of 0.5 s is
    // a quarter of the way, or 2.5 without easing. Unclamped, so that an ease can overshoot.
    return LerpUnclamped(before.value, after->value, Eased(after->ease, InverseLerp(before.time, after->time, time)));
}

void PropertyTrack::ApplyToComponent(const SceneObject& target, const Vec4& value) const {
    Component* component = ComponentOfType(target, *componentType);
    if (!component) return;
    WithValue(value, [&](auto typed) {
        // A setter is preferred to writing the field, so that the component can react to the
        // change.
        if (setter) return setter->invoke(*component, Any(typed));
        // The fields are those of the actual type, so their addresses count from the start of the
        // whole object, which this cast gives even where the Component base lies further in.
        TypeOf(*component).ForEachField(dynamic_cast<void*>(component), [&](const FieldInfo& each, void* address) {
            if (&each == field) *static_cast<decltype(typed)*>(address) = typed;
        });
    });
}

void PropertyTrack::ReadProperty(const ContentNode& node) {
    const std::string& text = node.AsText();
    constexpr std::array BuiltIn{"position", "rotation", "scale", "active"};
    // The position in the list is the enum's value, so both must keep the same order. A text that
    // is not found gives 4, which stands for OfComponent.
    property = static_cast<Property>(std::ranges::find(BuiltIn, text) - BuiltIn.begin());
    kind = property == Property::Active ? Kind::Flag : Kind::Triple;
    if (property != Property::OfComponent) return;

    const std::size_t dot = text.find('.');
    componentType = Types::Find(std::string_view(text).substr(0, dot));
    // Catches a text with no dot, where dot is the largest possible number, as well as one that
    // ends in its dot.
    if (!componentType || dot >= text.size() - 1) node.Expected("position, rotation, scale, active or Class.field");
    const std::string name = text.substr(dot + 1);
    const auto initial = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    // For "Lamp.color" this looks for SetColor on Lamp.
    setter = componentType->FindMethod("Set" + (initial + name.substr(1)), true);
    if (setter && !setter->parameter) setter = nullptr;
    field = FieldNamed(*componentType, name);
    if (!setter && !field) node.Fail(std::string(componentType->name) + " has no field '" + name + "'");

    // The setter's parameter decides the type, even if a field of that name has another.
    const std::type_info& valueType = *(setter ? setter->parameter : field->type)->cppType;
    // In the order of Kind, since the index found becomes the kind.
    const std::array kinds{&typeid(bool), &typeid(float), &typeid(Vec2), &typeid(Vec3), &typeid(Color)};
    const auto found = std::ranges::find_if(kinds, [&](const std::type_info* each) { return *each == valueType; });
    if (found == kinds.end()) node.Fail("'" + text + "' is not a flag, a number, a vector or a colour");
    kind = static_cast<Kind>(found - kinds.begin());
}

PropertyTrack::Key PropertyTrack::ReadKey(ContentReader& reader, const ContentNode& node) const {
    const auto& items = node.AsList();
    if (items.size() < 2 || items.size() > 3) node.Expected("[time, value] or [time, value, ease]");
    Key key;
    reader.Read(*items[0].value, key.time);
    // Evaluate searches by halves and needs sorted keys. Equal times are allowed.
    if (!keys.empty() && key.time < keys.back().time) node.Fail("keys must be in order of time");
    // The empty value serves only to get a variable of the right type to read into, so the kind
    // must be known by now.
    WithValue({}, [&](auto typed) {
        reader.Read(*items[1].value, typed);
        key.value = Widened(typed);
    });
    if (items.size() == 3) reader.Read(*items[2].value, key.ease);
    return key;
}

void ReadContent(ContentReader& reader, const ContentNode& node, PropertyTrack& track) {
    for (const ContentNode::Item& item : node.AsMap()) {
        // Refuses unknown fields, so that a misspelt one does not go unnoticed.
        if (item.key != "on" && item.key != "property" && item.key != "keys") {
            item.value->Fail("a track has no field '" + item.key + "'");
        }
    }
    const ContentNode* property = node.Find("property");
    const ContentNode* keys = node.Find("keys");
    if (!property || !keys) node.Fail("a track needs a property and keys");
    if (const ContentNode* on = node.Find("on")) track.on = on->AsText();

    // Has to come before the keys, which are read by the kind it sets.
    track.ReadProperty(*property);
    // Keys are added one at a time because ReadKey compares each with the last one in the list.
    for (const ContentNode::Item& key : keys->AsList()) track.keys.push_back(track.ReadKey(reader, *key.value));
}

} // namespace Engine
