/*
 * Fills C++ values from parsed content nodes, steered by descriptions of their types. ReadValue
 * guards one value and hands it to ReadUnguarded, which picks a reader by kind; the readers of
 * lists, maps and records call ReadValue again for their parts, so a mistake costs the innermost
 * value and its neighbours are still read. Fail and Expected leave the current value, while Report
 * notes a mistake and stays. Values travel as untyped pointers, so a pointer must belong to the
 * ValueType beside it. Named references end in Resolve, which looks in the database or walks the
 * scene from `place`.
 */
#include "engine/Content/ContentReader.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/Content/Content.h"
#include "engine/Content/ContentDatabase.h"
#include "engine/Content/ObjectPath.h"
#include "engine/Content/Validation.h"
#include "engine/Scene/Transform.h"

namespace Engine {

namespace {

int ReadInt(const ContentNode& node) {
    const std::int64_t number = node.AsInteger();
    // Checked before the cast, which would change the number: 3000000000 fits the 64 bits of
    // AsInteger but not an int of 32.
    if (!std::in_range<int>(number)) node.Expected("a smaller number");
    return static_cast<int>(number);
}

// Takes one name, or several for an enum marked as flags, and joins their values by bits: names
// worth 1 and 4 give 5. With no names the loop leaves 0.
int ReadEnum(const ContentNode& node, const EnumInfo& names) {
    if (!names.flags && !node.IsScalar()) node.Expected(fmt::format("a name of {}", names.name));
    int value = 0;
    for (const ContentNode* name : node.OneOrMany()) {
        const EnumInfo::Item* item = names.Find(name->AsText());
        if (!item) name->Fail(fmt::format("{} has no value '{}'", names.name, name->text));
        value |= item->value;
    }
    return value;
}

/// The number that a field of a plain number type holds; none for a value of any other kind.
std::optional<double> NumberIn(const ValueType& type, const void* value) {
    switch (type.kind) {
    case ValueKind::Int: return *static_cast<const int*>(value);
    case ValueKind::Int64: return static_cast<double>(*static_cast<const std::int64_t*>(value));
    case ValueKind::Float: return *static_cast<const float*>(value);
    case ValueKind::Double: return *static_cast<const double*>(value);
    default: return std::nullopt;
    }
}

} // namespace

void ContentReader::Report(ContentPlace where, const std::string& message) {
    database.Report(where, message);
}

void ContentReader::ReadValue(const ContentNode& node, const ValueType& type, void* value) {
    database.Attempt(node.place, [&] { ReadUnguarded(node, type, value); });
}

void ContentReader::ReadUnguarded(const ContentNode& node, const ValueType& type, void* value) {
    // Parameters that were given are filled in before this, so an unquoted '$' at the front is a
    // name that has no value. The test comes before `type.read`, so that a type's own reader is
    // held to it too; quoted text may begin with '$'.
    if (!node.quoted && node.text.starts_with('$')) node.Fail(fmt::format("unknown parameter '{}'", node.text));
    if (type.read) return type.read(*this, node, value);

    switch (type.kind) {
    case ValueKind::Bool: *static_cast<bool*>(value) = node.AsBool(); break;
    case ValueKind::Int: *static_cast<int*>(value) = ReadInt(node); break;
    case ValueKind::Int64: *static_cast<std::int64_t*>(value) = node.AsInteger(); break;
    case ValueKind::Float: *static_cast<float*>(value) = static_cast<float>(node.AsNumber()); break;
    case ValueKind::Double: *static_cast<double*>(value) = node.AsNumber(); break;
    case ValueKind::String: *static_cast<std::string*>(value) = node.IsNull() ? "" : node.AsText(); break;
    case ValueKind::Enum: WriteEnumValue(value, ReadEnum(node, EnumOf(*type.cppType))); break;
    case ValueKind::Reference: ReadReference(node, type, value); break;
    case ValueKind::List: ReadList(node, type, value); break;
    case ValueKind::Map: ReadMap(node, type, value); break;
    case ValueKind::Record: ReadRecord(node, type, value); break;
    case ValueKind::Optional:
        type.resize(value, node.IsNull() ? 0 : 1);
        if (!node.IsNull()) ReadValue(node, type.element(), type.at(value, 0));
        break;
    }
}

void ContentReader::ReadList(const ContentNode& node, const ValueType& type, void* list) {
    const std::vector<const ContentNode*> items = node.OneOrMany();
    type.resize(list, 0); // what the constructor put there must not show through
    // A list that cannot take on the written length refuses, and the message quotes the length it
    // has: three items for one that stays at two give "expected a list of 2 items".
    if (!type.resize(list, items.size())) node.Fail(fmt::format("expected a list of {} items", type.size(list)));
    for (std::size_t index = 0; index < items.size(); ++index) {
        ReadValue(*items[index], type.element(), type.at(list, index));
    }
}

void ContentReader::ReadMap(const ContentNode& node, const ValueType& type, void* map) {
    for (const ContentNode::Item& item : node.AsMap()) {
        // The key becomes a scalar node of its own, so that it goes through the same readers as a
        // value and its mistakes name the line of the key.
        ContentNode key;
        key.kind = ContentNode::Kind::Scalar;
        key.text = item.key;
        key.place = {item.value->place.file, item.keyLine};
        database.Attempt(key.place, [&] {
            int number = 0;
            const bool isText = type.key().kind == ValueKind::String;
            // A key other than text is read into an int, so its type must be one that fits there.
            // ReadUnguarded lets a bad key leave the whole Attempt; ReadValue would report it and
            // go on to insert the value under 0.
            if (!isText) ReadUnguarded(key, type.key(), &number);
            void* value = isText ? type.insert(map, &item.key) : type.insert(map, &number);
            ReadValue(*item.value, type.element(), value);
        });
    }
}

void ContentReader::ReadRecord(const ContentNode& node, const ValueType& type, void* record) {
    const TypeInfo* described = Types::Find(*type.cppType);
    if (!described) node.Fail(fmt::format("{} cannot be written in content", Types::ShortName(*type.cppType)));
    if (!node.IsMap() || !node.Find("base")) return ReadFields(node, *described, record);
    database.ReadInherited(node, [&](const ContentNode& fields) { ReadFields(fields, *described, record); });
}

void ContentReader::ReadFields(const ContentNode& written, const TypeInfo& type, void* instance) {
    // From here on a shorthand looks like a map of one field, and null like a record with no field
    // given, which still gets its default entries and the check for required fields.
    const ContentNode::Ptr node = SpellOut(written, type);
    const std::string name = type.name.empty() ? Types::ShortName(*type.cppType) : std::string(type.name);
    if (!node->IsMap() && !node->IsNull()) node->Expected(fmt::format("the fields of {}", name));

    std::vector<std::string_view> known;
    type.ForEachField(instance, [&](const FieldInfo& field, void* value) {
        known.push_back(field.name);
        const ContentNode* given = node->Find(field.name);
        if (given) {
            ReadField(*given, field, value);
        } else if (!field.defaultEntry.empty()) {
            field.type->setObject(value, Content::Find(field.defaultEntry, *field.type));
        }
        // Null written out counts as missing even where a default entry exists, because that
        // default is used only for a field left out.
        if (field.required && (given ? given->IsNull() : field.defaultEntry.empty())) {
            Report(node->place, fmt::format("{} needs its '{}'", name, field.name));
        }
    });
    // `known` is complete only after ForEachField has run, so stray keys are looked for
    // afterwards.
    for (const ContentNode::Item& item : node->items) {
        if (std::ranges::count(known, item.key) > 0) continue;
        Report({item.value->place.file, item.keyLine}, fmt::format("{} has no field '{}'", name, item.key));
    }
    if (type.validateValue && database.IsChecking()) {
        Validation validation(database, *node);
        type.validateValue(instance, validation);
    }
}

void ContentReader::ReadField(const ContentNode& node, const FieldInfo& field, void* value) {
    ReadValue(node, *field.type, value);
    if (field.IsBounded()) CheckRange(node, field, *field.type, value);
    if (!field.term) return;
    for (const ContentNode* term : node.OneOrMany()) {
        if (!term->text.empty()) database.Expect("term", term->text, term->place);
    }
}

void ContentReader::CheckRange(const ContentNode& node, const FieldInfo& field, const ValueType& type, void* value) {
    if (type.kind == ValueKind::List || type.kind == ValueKind::Optional) {
        const std::vector<const ContentNode*> items = node.OneOrMany();
        // The two lengths can differ, as when ReadList has refused the count, so the shorter one
        // bounds the walk: three items written for a list of two give two checks.
        for (std::size_t index = 0; index < std::min(items.size(), type.size(value)); ++index)
            CheckRange(*items[index], field, type.element(), type.at(value, index));
        return;
    }
    const std::optional<double> number = NumberIn(type, value);
    if (number && node.IsScalar() && !field.Allows(*number))
        Report(node.place, fmt::format("{} must be {}, not {}", field.name, field.RangeText(), node.text));
}

void ContentReader::ReadReference(const ContentNode& node, const ValueType& type, void* handle) {
    if (node.IsList()) node.Expected("a reference");
    // Stays null for a node that is neither a scalar nor a map, and null is then what the handle
    // is set to. A bare 12 or 1.5 is refused below, while 3rd or a quoted "12" goes on to Resolve
    // as a name.
    Object* object = nullptr;
    // No entry or object is named by a number; a list of references may be given one, as a list of one item.
    if (node.IsScalar() && !node.quoted && node.text.find_first_of("0123456789") == 0 &&
        node.text.find_first_not_of(".0123456789") == std::string::npos)
        node.Fail(fmt::format("expected a reference to a {}, found the number {}", Types::ShortName(*type.cppType),
                              node.text));
    if (node.IsScalar()) {
        object = &Resolve(node, node.text, type.accepts, Types::ShortName(*type.cppType));
    } else if (node.IsMap()) {
        Object& built = database.BuildInPlace(node, Types::Find(*type.cppType), place);
        object = FirstAccepted(built, type.accepts);
        if (!object)
            node.Fail(fmt::format("expected {}, found {}", Types::ShortName(*type.cppType), TypeOf(built).name));
    }
    type.setObject(handle, object);
}

Object& ContentReader::Resolve(const ContentNode& node, std::string_view name,
                               const std::function<bool(Object&)>& accepts, std::string_view wanted) {
    // A colon narrows the search to one class: "~Door:Lock" splits into the path "~Door" and the
    // class Lock. Without a colon the path is the whole name and the class is Object, which rules
    // nothing out.
    const std::size_t colon = name.find(':');
    const std::string_view path = name.substr(0, colon);
    const TypeInfo* onlyClass =
        colon == std::string_view::npos ? &TypeOf<Object>() : Types::Find(name.substr(colon + 1));
    if (!onlyClass) node.Fail(fmt::format("unknown type '{}'", name.substr(colon + 1)));
    const auto suits = [&](Object& each) { return accepts(each) && TypeOf(each).DerivesFrom(*onlyClass); };

    Object* found = nullptr;
    if (!IsObjectPath(path)) {
        Object* entry = database.Load(database.FullName(node, path));
        if (!entry) node.Fail(fmt::format("'{}' is abstract, or has a mistake of its own", path));
        found = FirstAccepted(*entry, suits);
    } else if (!place) {
        node.Fail(fmt::format("'{}' is a path, but this is not part of an object", path));
    } else if (path == "^") {
        // Starts at `place` itself and climbs, so the nearest object that suits wins.
        for (SceneObject* object = place; object && !found; object = object->Parent())
            found = FirstAccepted(*object, suits);
        if (!found) node.Fail(fmt::format("neither '{}' nor a parent has {}", place->Name(), wanted));
    } else {
        SceneObject* object = FollowPath(*place, path);
        if (!object) node.Fail(fmt::format("unknown reference '{}': there is no such object", path));
        found = FirstAccepted(*object, suits);
    }
    if (!found) node.Fail(fmt::format("'{}' is not, and has no, {}", name, wanted));
    return *found;
}

std::string ContentReader::ResolveLazily(const ContentNode& node, const ValueType& reference) {
    std::string name = database.FullName(node, node.AsText());
    // The check runs after this call has returned, so it owns a copy of `name`. `reference` is
    // captured by reference and must outlive the check; a temporary ValueType would not.
    database.CheckLater(node.place, [name, &reference] {
        if (Content::Find(name, reference)) return;
        throw std::runtime_error(
            fmt::format("'{}' is not, and has no, {}", name, Types::ShortName(*reference.cppType)));
    });
    return name;
}

} // namespace Engine
