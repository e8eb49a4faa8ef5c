#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Reflection/TypeInfo.h"
#include "framework/Namespaces.h"

// Hints for an editor of ids. The running game reads none of them.
namespace Velmora::inline Attributes {

/// A field that holds a generated id.
struct GUIDAttribute {
    std::string prefix;
};

/// A field that holds an id chosen by hand.
struct NamedIdAttribute {};

/// A field that names an asset by its id.
struct GuidReferenceAttribute {
    GuidReferenceAttribute() = default;
    explicit GuidReferenceAttribute(std::vector<ClassName> types, std::vector<ClassName> excludes = {})
        : types(std::move(types)), excludes(std::move(excludes)) {}
    GuidReferenceAttribute(std::string prefix, std::vector<ClassName> types)
        : types(std::move(types)), prefix(std::move(prefix)) {}

    std::vector<ClassName> types;
    std::vector<ClassName> excludes;
    std::string prefix;
};

/// A class whose assets can be named by id.
struct GuidReferenceableAttribute {
    ClassName referenceType;
};

} // namespace Velmora::inline Attributes
