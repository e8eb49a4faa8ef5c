/*
 * Offers the running engine's content as free functions. Files are looked up directly in the
 * sources, while entries go through the one content database, which builds and keeps them.
 */
#include "engine/Content/Content.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "engine/Content/Asset.h"
#include "engine/Content/ContentDatabase.h"
#include "engine/Content/ContentSource.h"
#include "engine/Content/ObjectPath.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Service.h"
#include "engine/Scene/Behaviour.h"

namespace Engine::Content {

namespace {

const ContentSource* SourceWithFile(const std::string& path) {
    // The sources are tried from last to first, so a later one replaces a file of an earlier one.
    for (const auto& source : Runtime::Settings().content | std::views::reverse) {
        if (source->HasFile(path)) return source.get();
    }
    return nullptr;
}

} // namespace

Object* Find(std::string_view name, const ValueType& reference) {
    Object* entry = Service<ContentDatabase>().Load(std::string(name));
    return entry ? FirstAccepted(*entry, reference.accepts) : nullptr;
}

void ThrowMissing(std::string_view name, const std::type_info& wanted) {
    throw std::runtime_error(fmt::format("the content has no {} named '{}'", Types::ShortName(wanted), name));
}

std::vector<std::string> Names(std::string_view prefix) {
    return Service<ContentDatabase>().Names(prefix);
}

std::string ReadFile(const std::string& path) {
    if (const ContentSource* source = SourceWithFile(path)) return source->ReadFile(path);
    throw std::runtime_error(fmt::format("the content has no file '{}'", path));
}

bool HasFile(const std::string& path) {
    return SourceWithFile(path) != nullptr;
}

void ApplyDefaults(Object& object) {
    // The type is that of the object itself and not of the reference, so the fields of a subclass
    // get their defaults as well. A class without a description is left as it is.
    const TypeInfo* type = Types::Find(typeid(object));
    if (!type) return;
    // The cast to void* gives the address of the complete object, whichever base the reference
    // names.
    type->ForEachField(dynamic_cast<void*>(&object), [](const FieldInfo& field, void* value) {
        // A reference that is already set wins over the default.
        if (field.defaultEntry.empty() || field.type->getObject(value)) return;
        field.type->setObject(value, Find(field.defaultEntry, *field.type));
    });
}

std::vector<std::string> Check(std::string_view prefix) {
    return Service<ContentDatabase>().Check(prefix);
}

std::vector<std::string> Check(const std::vector<std::string>& names) {
    // False says that the names are not the whole content, so the checks that need all of it are
    // left out.
    return Service<ContentDatabase>().Check(names, false);
}

std::vector<std::string> LoadedNames() {
    return Service<ContentDatabase>().LoadedNames();
}

std::vector<std::string> UnusedTypes() {
    const auto isBase = [](const TypeInfo* type) {
        return std::ranges::count(Types::All(), type, &TypeInfo::base) > 0;
    };
    std::vector<std::string> unused;
    for (const TypeInfo* type : Types::All()) {
        if (!type->create || !(type->DerivesFrom(TypeOf<Behaviour>()) || type->DerivesFrom(TypeOf<Asset>()))) continue;
        // A base class is in use through its subclasses, which answer for themselves.
        if (!Service<ContentDatabase>().IsUsed(*type) && !isBase(type)) unused.emplace_back(type->name);
    }
    return unused;
}

} // namespace Engine::Content
