#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/Core/Ref.h"

namespace Engine {

/// Nothing, or one value of any copyable type. An object, given by handle or pointer, is held as a `Ref<Object>` and
/// can be read back as any of its classes or interfaces. Text is always held as a `std::string`.
class Any {
public:
    Any() = default;
    Any(std::nullptr_t) {}
    Any(const char* text) : Any(std::string(text)) {}
    Any(std::string_view text) : Any(std::string(text)) {}

    template <class T>
        requires(!std::same_as<T, Any>)
    Any(T given) { // NOLINT(performance-unnecessary-value-param): a value is moved in, a handle only read
        if constexpr (IsHandle<T>) {
            HoldObject(given.GetObject());
        } else if constexpr (std::is_pointer_v<T> && std::is_polymorphic_v<std::remove_pointer_t<T>>) {
            HoldObject(Detail::ToObject(given));
        } else {
            HoldValue(std::move(given));
        }
    }

    bool HasValue() const { return type != nullptr; }

    /// The value if it is exactly a `T`, else null. No conversion is made between numbers.
    template <class T>
    const T* TryGet() const {
        static_assert(!IsHandle<T>, "objects are read with As<T>()");
        return type && *type == typeid(T) ? static_cast<const T*>(value.get()) : nullptr;
    }

    /// The object as a `T`, which may be an interface, or null.
    template <class T>
    T* As() const {
        return dynamic_cast<T*>(GetObject());
    }

    /// Whether this holds exactly a `T`; for a class of objects or an interface, whether it holds one of those.
    template <class T>
    bool Is() const {
        if constexpr (std::is_base_of_v<Object, T> || std::is_abstract_v<T>) {
            return As<T>() != nullptr;
        } else {
            return TryGet<T>() != nullptr;
        }
    }

    /// The value. Throws when it is not a `T`. Nothing reads as an empty `Ref`.
    template <class T>
    T Get() const {
        if constexpr (std::same_as<T, Any>) {
            return *this;
        } else if constexpr (IsHandle<T>) {
            if (auto* object = As<typename T::Target>()) return object;
            if (HasValue() && (GetObject() || *type != typeid(Ref<Object>))) ThrowWrongType(typeid(typename T::Target));
            return nullptr;
        } else {
            if (const T* held = TryGet<T>()) return *held;
            ThrowWrongType(typeid(T));
        }
    }

    /// The object, or null when this holds none.
    Object* GetObject() const;

    /// `void` for nothing.
    const std::type_info& Type() const { return type ? *type : typeid(void); }
    const void* Data() const { return value.get(); }

    /// As "{0}" prints it: numbers short, enumerations by name, objects and records by their `ToString`.
    std::string ToString() const;

private:
    using Printer = std::string (*)(const void*);

    template <class T>
    void HoldValue(T given) { // NOLINT(performance-unnecessary-value-param): moved in where the type can be
        value = std::make_shared<T>(std::move(given));
        type = &typeid(T);
        if constexpr (requires(const T& held) { std::string(held.ToString()); }) {
            printer = [](const void* held) { return std::string(static_cast<const T*>(held)->ToString()); };
        }
    }
    void HoldObject(Object* object);
    [[noreturn]] void ThrowWrongType(const std::type_info& wanted) const;

    std::shared_ptr<const void> value;
    const std::type_info* type = nullptr;
    Printer printer = nullptr;
};

} // namespace Engine
