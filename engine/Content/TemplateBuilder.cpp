/*
 * Builds the tree of objects for one template entry, depth first. `BuildObject` makes an object,
 * handles its keys and passes its children to `BuildChild`, which calls `BuildObject` again, once
 * or once per repeat. Parameters travel down the same path, each level adding its own to those
 * around it. Plain properties such as the position are set at once, while the contents of
 * components are only queued in `unfilled`.
 */
#include "engine/Content/TemplateBuilder.h"

#include <fmt/format.h>

#include "engine/Content/ContentReader.h"
#include "engine/Scene/Hierarchy.h"
#include "engine/Scene/Layer.h"

namespace Engine {

namespace {

// Both limits guard against runaway content. The count covers the whole tree, so a repeat of 200
// inside a repeat of 200 is stopped although neither is large by itself.
constexpr int MaxObjectsInTemplate = 20'000;
constexpr int MaxTemplateDepth = 64;

// The transform is made together with its object, so its type must be known before any component
// is built. The first key that names a type of transform wins; a plain `Transform` is the default.
const TypeInfo& TransformTypeOf(const ContentNode& object) {
    for (const ContentNode::Item& item : object.items) {
        const TypeInfo* type = ComponentTypeOf(item.key);
        if (type && type->create && type->DerivesFrom(TypeOf<Transform>())) return *type;
    }
    return TypeOf<Transform>();
}

/// `{index: N}`.
ContentNode::Ptr IndexParameter(std::size_t index, ContentPlace place) {
    // Built by hand in the shape of a written `with` map, so that `ContentParameters` can take it
    // like any other.
    const auto number = std::make_shared<ContentNode>();
    number->kind = ContentNode::Kind::Scalar;
    number->text = std::to_string(index);
    number->place = place;
    const auto parameters = std::make_shared<ContentNode>();
    parameters->kind = ContentNode::Kind::Map;
    parameters->Set({"index", number});
    return parameters;
}

} // namespace

SceneObject& TemplateBuilder::Build(const ContentNode& entry, const std::string& name) {
    return BuildObject(entry, name, {});
}

SceneObject& TemplateBuilder::BuildObject(const ContentNode& node, const std::string& name, Position position) {
    if (++objectCount > MaxObjectsInTemplate || position.depth > MaxTemplateDepth)
        node.Fail("the template is too large");
    // Lives in this call's frame. The children get a pointer to it, which holds because they are
    // built before this call returns.
    const ContentParameters parameters(node.Find("with"), position.parameters, node.place);
    SceneObject& object = Hierarchy::MakeObject(name, TransformTypeOf(node));
    if (position.parent) Hierarchy::Link(object, &position.parent->GetTransform(), nullptr);

    for (const ContentNode::Item& item : node.items) {
        // A root skips `type` and a child skips `repeat`. The other way round the key is not
        // skipped, so it is handled like any other key of the object.
        const bool readElsewhere =
            item.key == "children" || item.key == "with" || item.key == (position.parent ? "repeat" : "type");
        if (readElsewhere) continue;
        database.Attempt(item.value->place, [&] {
            if (IsComponentKey(item.key)) return BuildComponent(object, item, parameters);
            ReadProperty(object, item.key, *parameters.Fill(*item.value));
        });
    }
    if (const ContentNode* children = node.Find("children")) {
        for (const ContentNode::Item& child : children->AsMap()) {
            BuildChild(child, {&object, &parameters, position.depth + 1});
        }
    }
    return object;
}

// A child without `repeat` keeps its key as its name. With `repeat: 3`, a child `Lamp` becomes
// Lamp1, Lamp2 and Lamp3, whose `index` parameters are 0, 1 and 2.
void TemplateBuilder::BuildChild(const ContentNode::Item& child, Position position) {
    const ContentNode* written = child.value->Find("repeat");
    if (!written) {
        BuildObject(*child.value, child.key, position);
        return;
    }
    // Filled first, so the count or the list may itself come from a parameter. A count of zero or
    // an empty list makes no object.
    const ContentNode::Ptr repeat = position.parameters->Fill(*written);
    const std::int64_t count = repeat->IsList() ? std::ssize(repeat->items) : repeat->AsInteger();
    for (std::int64_t index = 0; index < count; ++index) {
        const ContentParameters numbered(IndexParameter(index, repeat->place).get(), position.parameters);
        // With a list, each item is combined with the child's node, so the copies can differ; with
        // a count, all copies are built from the same node.
        const ContentNode::Ptr copy =
            repeat->IsList() ? database.GetInheritance().Apply(child.value, *repeat->items[index].value) : child.value;
        // The depth is passed on unchanged, as the copies are siblings.
        BuildObject(*copy, child.key + std::to_string(index + 1), {position.parent, &numbered, position.depth});
    }
}

void TemplateBuilder::BuildComponent(SceneObject& object, const ContentNode::Item& item,
                                     const ContentParameters& parameters) {
    // The mistakes below are about the key, so they name its line rather than that of the value.
    const ContentPlace place{item.value->place.file, item.keyLine};
    const TypeInfo* type = ComponentTypeOf(item.key);
    if (!type) throw ContentError(place, fmt::format("unknown type '{}'", item.key));
    if (!type->create || !type->DerivesFrom(TypeOf<Component>())) {
        throw ContentError(place, fmt::format("'{}' is not a component that an object can have", item.key));
    }
    Transform& transform = object.GetTransform();
    const bool isTransform = type->DerivesFrom(TypeOf<Transform>());
    // The object already has the transform that `TransformTypeOf` chose, so a key for that type
    // only fills it, and a key for another type of transform is a second one.
    if (isTransform && type != &TypeOf(transform)) throw ContentError(place, "an object has only one transform");
    Component& component = isTransform ? transform : Hierarchy::MakeComponent(object, *type);
    // The parameters are put in now because they are gone once `BuildObject` returns, while the
    // fields are read later.
    unfilled.push_back({component, parameters.Fill(*item.value), &object});
}

void TemplateBuilder::ReadProperty(SceneObject& object, const std::string& key, const ContentNode& value) {
    // The argument gives both the type to read, which selects the spelling, and the value to start
    // from.
    const auto read = [&]<class T>(T result) {
        ContentReader(database, &object).Read(value, result);
        return result;
    };
    Transform& transform = object.GetTransform();
    if (key == "name") return object.SetName(value.AsText());
    if (key == "active") return object.SetActive(value.AsBool());
    if (key == "layer") return object.SetLayer(read(LayerMask()).FirstLayer());
    if (key == "position") return transform.SetLocalPosition(read(Vec3()));
    if (key == "rotation") return transform.SetLocalRotation(read(Quat()));
    if (key == "scale") return transform.SetLocalScale(read(Vec3(1)));
    // Each known key has returned above, so only an unknown one gets here.
    value.Fail(fmt::format("an object has no '{}' (an asset needs a 'type')", key));
}

} // namespace Engine
