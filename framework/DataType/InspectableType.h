#pragma once

#include <string>

#include "engine/Content/ContentReader.h"
#include "framework/Namespaces.h"

namespace Velmora::inline DataType {

/// A class that a designer picks for a field that expects some `T`. Content writes its name, or "null".
template <class T>
class InspectableType {
public:
    InspectableType(ClassName type = {}) : storedType(type) {}
    operator ClassName() const { return storedType; }

    std::string ToString() const { return storedType.ToString(); }

    /// The form in which it is stored, and which `OnAssetLoaded` looks up.
    const std::string& QualifiedName() const { return qualifiedName; }

    void OnAssetSaving() { qualifiedName = storedType.ToString(); }
    void OnAssetLoaded() { storedType = {NamesNothing() ? nullptr : Types::Find(qualifiedName)}; }

    friend void ReadContent(ContentReader& reader, const ContentNode& node, InspectableType& value) {
        reader.Read(node, value.qualifiedName);
        if (!value.NamesNothing()) reader.Read(node, value.storedType);
    }

private:
    bool NamesNothing() const { return qualifiedName.empty() || qualifiedName == "null"; }

    std::string qualifiedName;
    ClassName storedType;
};

} // namespace Velmora::inline DataType
