#pragma once

// One description per type, in its .cpp and in its own namespace:
//
//     ENGINE_TYPE(Gate, BaseMono) {
//         FIELD(openDelay);
//         FIELD(key).Required();
//         METHOD(Open);
//     }
//
// It drives loading, instantiating, copying, binding by name and saving.

#include <cstddef>
#include <vector>

#include "engine/Content/ContentReader.h"
#include "engine/Content/Validation.h"
#include "engine/Reflection/Described.h"
#include "engine/Reflection/TypeInfo.h"

namespace Engine {

namespace Detail {

/// Null when the type is registered already, as a generic base is by its second subclass.
TypeInfo* RegisterType(const std::type_info& cppType, std::string_view name);
EnumInfo& RegisterEnum(const std::type_info& cppType, std::string_view name);

/// A method's parameter as a value: objects, however they are taken, travel as `Ref`s.
template <class Parameter, class Bare = std::remove_cvref_t<Parameter>>
struct Argument {
    using Value = Bare;
    static Value Pass(const Any& argument) { return argument.Get<Value>(); }
};

template <class Parameter, class T>
    requires std::is_polymorphic_v<T>
struct Argument<Parameter, T*> {
    using Value = Ref<std::remove_const_t<T>>;
    static T* Pass(const Any& argument) { return argument.Get<Value>().Get(); }
};

template <class Parameter, class T>
    requires(std::is_base_of_v<Object, T> || std::is_abstract_v<T>)
struct Argument<Parameter, T> {
    using Value = Ref<T>;
    static T& Pass(const Any& argument) { return *argument.Get<Value>(); }
};

template <class Result, class Class, class Parameter>
Argument<Parameter> ArgumentOf(Result (Class::*)(Parameter));

/// Picks one of a method's overloads by its parameter, or the only one when none is given.
template <class... Parameter>
struct Overload {
    template <class Result, class Class>
    static constexpr auto Of(Result (Class::*method)(Parameter...)) {
        return method;
    }
};

template <>
struct Overload<void> {
    template <class Result, class Class>
    static constexpr auto Of(Result (Class::*method)()) {
        return method;
    }
};

template <>
struct Overload<> {
    static constexpr auto Of(auto method) { return method; }
};

} // namespace Detail

/// What the body of an `ENGINE_TYPE` knows as `type`.
template <class T>
class TypeBuilder {
public:
    using Self = T;

    explicit TypeBuilder(TypeInfo& described) : info(described) {}

    FieldInfo& Field(std::string_view name, std::size_t offset, const ValueType& valueType) {
        return info.fields.emplace_back(name, offset, &valueType);
    }

    template <auto Member>
    void Method(std::string_view name) {
        MethodInfo& method = info.methods.emplace_back(name);
        if constexpr (std::is_invocable_v<decltype(Member), T&>) {
            method.invoke = [](Object& target, const Any&) { (static_cast<T&>(target).*Member)(); };
        } else {
            using Argument = decltype(Detail::ArgumentOf(Member));
            method.parameter = &ValueTypeOf<typename Argument::Value>();
            method.readArgument = &ReadAsAny<typename Argument::Value>;
            method.invoke = [](Object& target, const Any& argument) {
                auto&& passed = Argument::Pass(argument);
                (static_cast<T&>(target).*Member)(passed);
            };
        }
    }

    /// It may be stored in the save, under this full name, which must never change.
    void Saved(std::string_view fullName) {
        info.savedName = fullName;
        using Held = std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, T>;
        info.boxed = Box::Of<Held>();
        info.boxedList = Box::Of<std::vector<Held>>();
    }

    /// Content may write just this field's value in place of the whole record or component.
    void Shorthand(std::string_view field) { info.shorthandField = field; }

    /// Every content file with this extension is an asset of this type, with its path in the field `file`.
    void Imports(std::string_view extension) { info.fileExtension = extension; }

private:
    template <class Value>
    static Any ReadAsAny(ContentReader& reader, const ContentNode& node) {
        Value value{};
        reader.Read(node, value);
        return value;
    }

    TypeInfo& info;
};

/// What an `ENGINE_ENUM` gives, for its options to chain on.
class EnumBuilder {
public:
    /// `names` is the text of the list that gave `values`.
    template <class Enum>
    EnumBuilder(std::string_view name, std::string_view names, const std::vector<Enum>& values)
        : info(Detail::RegisterEnum(typeid(Enum), name)) {
        static_assert(sizeof(Enum) == sizeof(int), "a described enumeration is 32 bits wide");
        info.boxed = Box::Of<Enum>();
        info.boxedList = Box::Of<std::vector<Enum>>();
        for (const Enum value : values) AddItem(names, static_cast<int>(value));
    }

    /// Content may combine values: `[Player, Pet]`.
    EnumBuilder Flags();

    /// It may be stored in the save, under this full name, which must never change.
    EnumBuilder Saved(std::string_view fullName);

private:
    /// Takes its name off the front of `names`.
    void AddItem(std::string_view& names, int value);

    EnumInfo& info;
};

namespace Detail {

template <class T, class Base = void>
bool Register(std::string_view name, void (*describe)(TypeBuilder<T>&)) {
    TypeInfo* info = RegisterType(typeid(T), name);
    if (!info) return false;
    if constexpr (!std::is_void_v<Base>) {
        info->cppBase = &typeid(Base);
        info->toBase = [](void* instance) -> void* { return static_cast<Base*>(static_cast<T*>(instance)); };
        if constexpr (requires { requires std::same_as<typename Base::GenericSelf, Base>; }) {
            Register<Base, typename Base::GenericBase>("", &Base::DescribeGeneric);
        }
    }
    if constexpr (std::is_base_of_v<Object, T>) {
        if constexpr (std::is_default_constructible_v<T>) info->create = []() -> Object* { return new T(); };
    } else if constexpr (requires(const T& value, Validation& check) { value.Validate(check); }) {
        info->validateValue = [](const void* value, Validation& check) {
            static_cast<const T*>(value)->Validate(check);
        };
    }
    TypeBuilder<T> builder(*info);
    describe(builder);
    return true;
}

} // namespace Detail

} // namespace Engine

#define ENGINE_PASTE_NOW(a, b) a##b
#define ENGINE_PASTE(a, b) ENGINE_PASTE_NOW(a, b)
#define ENGINE_AT_START [[maybe_unused]] static const bool ENGINE_PASTE(registered, __COUNTER__) =

/// Opens the description of a class with its base, or of a record with or without one. The body may be empty.
#define ENGINE_TYPE(Class, ...)                                                                          \
    void DescribeType(::Engine::TypeBuilder<Class>& type);                                               \
    ENGINE_AT_START ::Engine::Detail::Register<Class __VA_OPT__(, ) __VA_ARGS__>(#Class, &DescribeType); \
    void DescribeType([[maybe_unused]] ::Engine::TypeBuilder<Class>& type)

/// The same inside a class template, which is registered along with its subclasses. It leaves the access public.
/// A generic record, which has no subclass to do that, writes `void` as its base and is named by `ENGINE_CLOSED`.
#define ENGINE_GENERIC(Class, ...)   \
public:                              \
    using GenericSelf = Class;       \
    using GenericBase = __VA_ARGS__; \
    static void DescribeGeneric([[maybe_unused]] ::Engine::TypeBuilder<Class>& type)

/// Registers one closing of a generic under a name: `ENGINE_CLOSED(FloatRange, Range<float>);`.
#define ENGINE_CLOSED(Name, ...)                                                                \
    ENGINE_AT_START ::Engine::Detail::Register<__VA_ARGS__, typename __VA_ARGS__::GenericBase>( \
        #Name, &__VA_ARGS__::DescribeGeneric)

#define ENGINE_SELF typename std::remove_reference_t<decltype(type)>::Self

#define FIELD(member)                                  \
    type.Field(#member, offsetof(ENGINE_SELF, member), \
               ::Engine::ValueTypeOf<decltype(std::declval<ENGINE_SELF>().member)>())

/// `METHOD(Open)`. An overloaded one also gives its parameter: `METHOD(Show, void)`, `METHOD(Show, int)`.
#define METHOD(member, ...)                                           \
    type.template Method<::Engine::Detail::Overload<__VA_ARGS__>::Of( \
        &std::remove_reference_t<decltype(type)>::Self::member)>(#member)

/// Names an enumeration's values for content: `ENGINE_ENUM(Rank, Common, Rare, Epic);`.
/// It may go on with `.Flags()` or `.Saved("Full.Name")`.
#define ENGINE_ENUM(Enum, ...)                                                 \
    [[maybe_unused]] static const auto ENGINE_PASTE(registered, __COUNTER__) = \
        ::Engine::EnumBuilder(#Enum, #__VA_ARGS__, [] {                        \
            using enum Enum;                                                   \
            return std::vector<Enum>{__VA_ARGS__};                             \
        }())
