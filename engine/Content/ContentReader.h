#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Content/ContentNode.h"
#include "engine/Content/Spellings.h"
#include "engine/Reflection/TypeInfo.h"

namespace Engine {

class ContentDatabase;
class SceneObject;

/// Reads content into values, by their descriptions. A mistake is reported and reading goes on, so that one pass
/// finds them all. A type's own `ReadContent` is given one, to read its parts with.
class ContentReader {
public:
    /// `place` is the object that paths start from; null while an asset is read.
    ContentReader(ContentDatabase& database, SceneObject* place) : database(database), place(place) {}

    template <class T>
    void Read(const ContentNode& node, T& value) {
        ReadValue(node, ValueTypeOf<T>(), &value);
    }

    /// Reads a described record field by field, even if it has a spelling of its own.
    template <class T>
    void ReadFields(const ContentNode& node, T& record) {
        ReadFields(node, TypeOf<T>(), &record);
    }

    void ReadValue(const ContentNode& node, const ValueType& type, void* value);
    void ReadFields(const ContentNode& node, const TypeInfo& type, void* instance);

    /// What a name or path stands for: an asset, or the first of an object and its components that `accepts` takes.
    /// `wanted` is for the message when there is none.
    Object& Resolve(const ContentNode& node, std::string_view name, const std::function<bool(Object&)>& accepts,
                    std::string_view wanted);

    /// The full name of the entry that `node` names, without loading it. The content check tests it with `accepts`.
    std::string ResolveLazily(const ContentNode& node, const ValueType& reference);

    /// Reports a mistake without leaving the current value.
    void Report(ContentPlace where, const std::string& message);

private:
    void ReadUnguarded(const ContentNode& node, const ValueType& type, void* value);
    void ReadField(const ContentNode& node, const FieldInfo& field, void* value);
    /// Reports each number of `value`, as `node` wrote it, that lies outside the range of `field`.
    void CheckRange(const ContentNode& node, const FieldInfo& field, const ValueType& type, void* value);
    void ReadList(const ContentNode& node, const ValueType& type, void* list);
    void ReadMap(const ContentNode& node, const ValueType& type, void* map);
    void ReadRecord(const ContentNode& node, const ValueType& type, void* record);
    void ReadReference(const ContentNode& node, const ValueType& type, void* handle);

    ContentDatabase& database;
    SceneObject* place;
};

} // namespace Engine
