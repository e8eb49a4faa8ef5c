/*
 * Keeps the descriptions of types and enumerations and answers searches by C++ type, name or saved
 * name. Static initialisers fill it through `RegisterType` and `RegisterEnum`, and builders then
 * complete the entries in place. The first search through `Types` links bases and builds the name
 * tables, once. A description must therefore be registered before that search, or the name tables
 * will lack it.
 */
#include "engine/Reflection/TypeInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/Reflection/Describe.h"

namespace Engine {

// The root of the class chain. Without it, every class that names `Object` as its base would be
// listed as a fault.
ENGINE_TYPE(Object) {}

namespace {

/// Filled before `main` by the descriptions, in no order, and linked when it is first searched.
struct TypeRegistry {
    // Keyed by the address of the `type_info`. Entries of an `unordered_map` do not move when it
    // grows, so the tables below and `TypeInfo::base` can point straight at them.
    std::unordered_map<const std::type_info*, TypeInfo> types;
    std::unordered_map<const std::type_info*, EnumInfo> enums;

    bool linked = false;
    std::vector<const TypeInfo*> sorted;
    std::unordered_map<std::string_view, const TypeInfo*> byName;
    std::unordered_map<std::string_view, const TypeInfo*> bySavedName;
    std::unordered_map<std::string_view, const EnumInfo*> enumsBySavedName;
    std::unordered_map<const std::type_info*, const Box*> boxes;
    // Collected instead of thrown, so that one run can show them all.
    std::vector<std::string> faults;

    void Link() {
        linked = true;
        for (auto& [cppType, type] : types) LinkType(type);
        for (const auto& [cppType, info] : enums) {
            if (!info.savedName.empty()) enumsBySavedName.emplace(info.savedName, &info);
            AddBoxes(info.boxed, info.boxedList);
        }
        // Both lists were filled in the order of a hash table keyed by addresses, so sorting keeps
        // them the same from run to run.
        std::ranges::sort(sorted, {}, &TypeInfo::name);
        std::ranges::sort(faults);
    }

    void AddBoxes(const Box& one, const Box& list) {
        // A type that was not described as `Saved` has no box, and adds nothing.
        if (!one.type) return;
        boxes.emplace(one.type->cppType, &one);
        boxes.emplace(list.type->cppType, &list);
    }

    void LinkType(TypeInfo& type) {
        AddBoxes(type.boxed, type.boxedList);
        // A type without a base has a null `cppBase`, which matches no entry, and so passes both
        // branches.
        if (const auto base = types.find(type.cppBase); base != types.end()) {
            type.base = &base->second;
        } else if (type.cppBase) {
            faults.push_back(fmt::format("the base of {} has no description", Types::FullName(*type.cppType)));
        }
        // A generic base is registered with an empty name. It still links its subclasses to their
        // inherited members, but cannot be found by name or listed.
        if (type.name.empty()) return;
        sorted.push_back(&type);
        // The first type to take a name keeps it. For a second `Door` the test stops there, so its
        // saved name is not entered either, and one fault covers both.
        const bool unique = byName.emplace(type.name, &type).second &&
                            (type.savedName.empty() || bySavedName.emplace(type.savedName, &type).second);
        if (!unique) faults.push_back(fmt::format("two types share the name or saved name of {}", type.name));
    }
};

TypeRegistry& UnlinkedRegistry() {
    // Made on first use, because the initialisers that register types run in no set order across
    // source files.
    static TypeRegistry registry;
    return registry;
}

const TypeRegistry& Registry() {
    TypeRegistry& registry = UnlinkedRegistry();
    if (!registry.linked) registry.Link();
    return registry;
}

template <class Table, class Key>
const typename Table::mapped_type* FindIn(const Table& table, const Key& key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

template <class Info>
const Info* FindByName(const std::unordered_map<std::string_view, const Info*>& table, std::string_view name) {
    const auto found = FindIn(table, name);
    return found ? *found : nullptr;
}

} // namespace

TypeInfo* Detail::RegisterType(const std::type_info& cppType, std::string_view name) {
    const auto [entry, added] = UnlinkedRegistry().types.try_emplace(&cppType);
    TypeInfo& type = entry->second;
    type.cppType = &cppType;
    // Done for a known type too: a generic first met as a base has no name until `ENGINE_CLOSED`
    // gives it one. An empty name never erases one already given.
    if (!name.empty()) type.name = name;
    return added ? &type : nullptr;
}

EnumInfo& Detail::RegisterEnum(const std::type_info& cppType, std::string_view name) {
    return UnlinkedRegistry().enums[&cppType] = {.name = name, .cppType = &cppType};
}

EnumBuilder EnumBuilder::Flags() {
    info.flags = true;
    return *this;
}

EnumBuilder EnumBuilder::Saved(std::string_view fullName) {
    info.savedName = fullName;
    return *this;
}

// Each call eats one name. From "Common, Rare, Epic" the first takes "Common" and leaves ", Rare,
// Epic", whose leading comma and space the next call skips. Names and values must thus come in the
// same order.
void EnumBuilder::AddItem(std::string_view& names, int value) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    info.items.push_back({name, value});
}

FieldInfo& FieldInfo::Required() {
    required = true;
    return *this;
}

FieldInfo& FieldInfo::AtLeast(double bound) {
    least = bound;
    return *this;
}

FieldInfo& FieldInfo::Within(double lowest, double highest) {
    least = lowest;
    most = highest;
    return *this;
}

// A side without a finite bound is left out: `Within(0.5, 2.5)` reads "from 0.5 to 2.5".
std::string FieldInfo::RangeText() const {
    if (!std::isfinite(most)) return fmt::format("{} or more", least);
    if (!std::isfinite(least)) return fmt::format("{} or less", most);
    return fmt::format("from {} to {}", least, most);
}

FieldInfo& FieldInfo::Term() {
    term = true;
    return *this;
}

FieldInfo& FieldInfo::AnimatorState() {
    animatorState = true;
    return *this;
}

FieldInfo& FieldInfo::Default(std::string_view entry) {
    defaultEntry = entry;
    return *this;
}

FieldInfo& FieldInfo::Named(std::string_view otherName) {
    // Replaces the name `FIELD` took from the member; the offset still leads to the same member.
    name = otherName;
    return *this;
}

FieldInfo& FieldInfo::SavedAsList() {
    savedAsList = true;
    return *this;
}

bool TypeInfo::DerivesFrom(const TypeInfo& other) const {
    // A type derives from itself. Comparing addresses is enough, as each type has a single entry.
    return this == &other || (base && base->DerivesFrom(other));
}

// The class's own methods come before its base's, so a redescribed method hides the inherited one.
// The two forms are searched apart: `Show(int)` does not hide an inherited `Show()`.
const MethodInfo* TypeInfo::FindMethod(std::string_view method, bool withArgument) const {
    for (const MethodInfo& each : methods) {
        if (each.name == method && (each.parameter != nullptr) == withArgument) return &each;
    }
    return base ? base->FindMethod(method, withArgument) : nullptr;
}

std::string_view TypeInfo::Shorthand() const {
    // The nearest class that sets a shorthand decides.
    return shorthandField.empty() && base ? base->Shorthand() : shorthandField;
}

const EnumInfo::Item* EnumInfo::Find(std::string_view itemName) const {
    const auto found = std::ranges::find(items, itemName, &Item::name);
    return found == items.end() ? nullptr : &*found;
}

Any EnumInfo::Boxed(int value) const {
    // Made by the enumeration's own box and then overwritten, so the result has the right C++ type
    // though only a number is known here.
    Any box = boxed.create();
    WriteEnumValue(const_cast<void*>(box.Data()), value);
    return box;
}

std::string EnumInfo::NameOf(int value) const {
    const auto found = std::ranges::find(items, value, &Item::value);
    // A value without a name, such as an unlisted combination of flags, comes out as its number.
    return found == items.end() ? std::to_string(value) : std::string(found->name);
}

const TypeInfo* Types::Find(std::string_view name) {
    return FindByName(Registry().byName, name);
}

const TypeInfo* Types::Find(const std::type_info& cppType) {
    return FindIn(Registry().types, &cppType);
}

const TypeInfo* Types::FindSaved(std::string_view savedName) {
    return FindByName(Registry().bySavedName, savedName);
}

std::span<const TypeInfo* const> Types::All() {
    return Registry().sorted;
}

const EnumInfo* Types::FindEnum(const std::type_info& cppType) {
    return FindIn(Registry().enums, &cppType);
}

const EnumInfo* Types::FindSavedEnum(std::string_view savedName) {
    return FindByName(Registry().enumsBySavedName, savedName);
}

const Box* Types::FindBox(const std::type_info& cppType) {
    const auto found = FindIn(Registry().boxes, &cppType);
    return found ? *found : nullptr;
}

const std::vector<std::string>& Types::Faults() {
    return Registry().faults;
}

std::string Types::FullName(const std::type_info& cppType) {
    // `__cxa_demangle` allocates with `malloc`, hence `free`. It gives null when it fails, and the
    // raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(cppType.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : cppType.name();
    for (std::size_t at = 0; (at = name.find("::", at)) != std::string::npos;) name.replace(at, 2, ".");
    return name;
}

std::string Types::ShortName(const std::type_info& cppType) {
    if (cppType == typeid(std::string)) return "text";
    const std::string name = FullName(cppType);
    // Looks for the last dot before any template argument, so "Engine.Range<Engine.Vec2>" becomes
    // "Range<Engine.Vec2>". With no dot at all, `npos + 1` wraps to 0 and the whole name is kept.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

// For callers that cannot go on without a description; `Types::Find` gives null instead.
const TypeInfo& TypeOf(const std::type_info& cppType) {
    if (const TypeInfo* type = Types::Find(cppType)) return *type;
    throw std::logic_error(fmt::format("{} has no ENGINE_TYPE", Types::FullName(cppType)));
}

const EnumInfo& EnumOf(const std::type_info& cppType) {
    if (const EnumInfo* names = Types::FindEnum(cppType)) return *names;
    throw std::logic_error(fmt::format("{} has no ENGINE_ENUM", Types::FullName(cppType)));
}

int ReadEnumValue(const void* value) {
    int number = 0;
    // Copies bytes because the enumeration's type is unknown here. The assertion in `EnumBuilder`
    // that it is as wide as an `int` makes this fit.
    std::memcpy(&number, value, sizeof(number));
    return number;
}

void WriteEnumValue(void* value, int number) {
    std::memcpy(value, &number, sizeof(number));
}

void ReadContent(ContentReader&, const ContentNode& node, ClassName& value) {
    // An explicit null in content clears the class, while a name that matches no type is an error.
    value.type = node.IsNull() ? nullptr : Types::Find(node.AsText());
    if (!value && !node.IsNull()) node.Fail(fmt::format("unknown type '{}'", node.text));
}

} // namespace Engine
