#pragma once

#include <functional>
#include <string_view>

#include "engine/Content/ContentNode.h"

namespace Engine {

struct TypeInfo;

/// Works out what an entry says once all that it inherits is written into it.
class Inheritance {
public:
    /// Gives the worked-out entry that a `base` names.
    using BaseLookup = std::function<ContentNode::Ptr(const ContentNode& name)>;

    explicit Inheritance(BaseLookup lookup) : findBase(std::move(lookup)) {}

    /// `written` on top of its own bases if it names any, else on top of `inherited`, which may be null.
    ContentNode::Ptr Apply(ContentNode::Ptr inherited, const ContentNode& written) const;

private:
    void ApplyChildren(ContentNode& object, const ContentNode::Item& written) const;
    void ApplyChild(ContentNode& children, std::string_view path, const ContentNode::Item& written) const;

    BaseLookup findBase;
};

/// The parameters that `with` has given, from the innermost outwards.
class ContentParameters {
public:
    /// `given` may be null. Its values may use the outer parameters, and each other. `user` is where the object or
    /// entry that they are given to is written, which a mistake that they make names.
    ContentParameters(const ContentNode* given, const ContentParameters* outer, ContentPlace user = {});

    /// The node with every "$name" and "${name}" that is known here filled in.
    ContentNode::Ptr Fill(const ContentNode& node) const;

private:
    const ContentNode* Find(std::string_view name) const;
    ContentNode::Ptr FillText(const ContentNode& node) const;

    ContentNode::Ptr values;
    const ContentParameters* outer;
    ContentPlace usedAt; ///< In the file of the outermost user, the nearest line.
};

/// Whether the entry is an object template or a scene, rather than an asset or a record.
bool DescribesObjects(const ContentNode& entry);

/// Whether a key of an object names a component.
bool IsComponentKey(std::string_view key);

/// The class that a key such as "EventListener#onDeath" names, or null.
const TypeInfo* ComponentTypeOf(std::string_view key);

/// A record or component written in its shorthand, as a map of that one field; any other node as it is.
ContentNode::Ptr SpellOut(const ContentNode& node, const TypeInfo& type);

} // namespace Engine
