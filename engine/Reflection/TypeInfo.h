#pragma once

#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Core/Any.h"
#include "engine/Reflection/ValueType.h"

namespace Engine {

/// One field that designers set. The setters chain after `FIELD(...)`.
struct FieldInfo {
    std::string_view name;
    std::size_t offset = 0;
    const ValueType* type = nullptr;
    std::string_view defaultEntry;
    bool required = false;
    bool term = false;
    bool animatorState = false;
    bool savedAsList = false;
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();

    /// Content must set it.
    FieldInfo& Required();

    /// Content may give it, or each number of its list, no value below `bound`: `FIELD(cooldown).AtLeast(0)`.
    FieldInfo& AtLeast(double bound);

    /// Content may give it, or each number of its list, only values from `lowest` to `highest`.
    FieldInfo& Within(double lowest, double highest);

    bool IsBounded() const { return std::isfinite(least) || std::isfinite(most); }
    bool Allows(double value) const { return value >= least && value <= most; }

    /// "0 or more", "from 0 to 1".
    std::string RangeText() const;

    /// It holds a localisation term, or a list of them, which the content check looks up.
    FieldInfo& Term();

    /// It names a state of the animator controller of whoever plays it, which the content check looks up.
    FieldInfo& AnimatorState();

    /// It refers to this content entry unless content says otherwise.
    FieldInfo& Default(std::string_view entry);

    /// Content and saves know it by another name than the code does.
    FieldInfo& Named(std::string_view otherName);

    /// The save file holds this vector as a growable list rather than as an array.
    FieldInfo& SavedAsList();

    void* In(void* instance) const { return static_cast<char*>(instance) + offset; }
};

/// One method that content can bind, or a clip's event can name. It takes one argument or none.
struct MethodInfo {
    std::string_view name;
    const ValueType* parameter = nullptr;
    void (*invoke)(Object& target, const Any& argument) = nullptr;
    Any (*readArgument)(ContentReader&, const ContentNode&) = nullptr;
};

/// How to make an `Any` that holds one C++ type, and what is then in it.
struct Box {
    const ValueType* type = nullptr;
    Any (*create)() = nullptr;

    template <class T>
    static Box Of() {
        return {&ValueTypeOf<T>(), [] { return Any(T()); }};
    }
};

/// The description of a class or record: all that loading, copying, binding and saving know of it.
struct TypeInfo {
    std::string_view name; ///< As content writes it. Empty for a generic base.
    std::string_view savedName;
    std::string_view shorthandField;
    std::string_view fileExtension;
    const std::type_info* cppType = nullptr;
    const std::type_info* cppBase = nullptr;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* instance) = nullptr;
    Object* (*create)() = nullptr; ///< Null for abstract classes and for values.
    void (*validateValue)(const void* instance, Validation&) = nullptr;
    std::vector<FieldInfo> fields; ///< Its own, without those of its bases.
    std::vector<MethodInfo> methods;

    // Set for a saved type. An object is boxed as a `Ref`.
    Box boxed;
    Box boxedList;

    /// True for the type itself as well.
    bool DerivesFrom(const TypeInfo& other) const;

    /// Looks through the bases too. `withArgument` picks between two of the same name.
    const MethodInfo* FindMethod(std::string_view method, bool withArgument) const;

    /// The field that content may write in place of the whole, its own or a base's; empty when there is none.
    std::string_view Shorthand() const;

    /// Calls `visit(field, address)` for every field of `instance`, those of its bases first.
    template <class Visit>
    void ForEachField(void* instance, Visit&& visit) const {
        if (base) base->ForEachField(toBase(instance), visit);
        for (const FieldInfo& field : fields) visit(field, field.In(instance));
    }
};

struct EnumInfo {
    struct Item {
        std::string_view name;
        int value = 0;
    };

    std::string_view name;
    std::string_view savedName;
    const std::type_info* cppType = nullptr;
    std::vector<Item> items;
    bool flags = false;
    Box boxed;
    Box boxedList;

    const Item* Find(std::string_view itemName) const;

    Any Boxed(int value) const;

    /// The number, as text, for a value that has no name.
    std::string NameOf(int value) const;
};

/// Every described type in the program.
namespace Types {

const TypeInfo* Find(std::string_view name);
const TypeInfo* Find(const std::type_info& cppType);
const TypeInfo* FindSaved(std::string_view savedName);
std::span<const TypeInfo* const> All();

const EnumInfo* FindEnum(const std::type_info& cppType);
const EnumInfo* FindSavedEnum(std::string_view savedName);

/// The saved record, enumeration or list of them that is boxed as this C++ type, or null.
const Box* FindBox(const std::type_info& cppType);

/// Mistakes in the descriptions themselves: two types of one name, or a base that has no description.
const std::vector<std::string>& Faults();

/// With its namespaces, joined by dots: "Velmora.Core.Ticker". Any type has one, described or not.
std::string FullName(const std::type_info& cppType);
std::string ShortName(const std::type_info& cppType);

} // namespace Types

/// Both throw for a class that has no `ENGINE_TYPE`.
const TypeInfo& TypeOf(const std::type_info& cppType);
inline const TypeInfo& TypeOf(const Object& object) {
    return TypeOf(typeid(object));
}

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& type = TypeOf(typeid(T));
    return type;
}

/// A class as a value. Content writes its name.
struct ClassName {
    const TypeInfo* type = nullptr;

    template <class T>
    static ClassName Of() {
        return {&TypeOf<T>()};
    }
    static ClassName Of(const Object& object) { return {&TypeOf(object)}; }

    explicit operator bool() const { return type != nullptr; }
    std::string ToString() const { return type ? std::string(type->name) : ""; }
    bool operator==(const ClassName&) const = default;
};

void ReadContent(ContentReader& reader, const ContentNode& node, ClassName& value);

const EnumInfo& EnumOf(const std::type_info& cppType);

/// The number behind a value of any described enumeration.
int ReadEnumValue(const void* value);
void WriteEnumValue(void* value, int number);

/// The name that `ENGINE_ENUM` gave to the value.
template <class Enum>
    requires std::is_enum_v<Enum>
std::string EnumName(Enum value) {
    return EnumOf(typeid(Enum)).NameOf(static_cast<int>(value));
}

/// Every named value, in the order of `ENGINE_ENUM`.
template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const EnumInfo::Item& item : EnumOf(typeid(Enum)).items) values.push_back(static_cast<Enum>(item.value));
    return values;
}

} // namespace Engine
