#pragma once

#include <compare>
#include <concepts>
#include <functional>
#include <utility>

#include "engine/Core/Object.h"

namespace Engine {

namespace Detail {

[[noreturn]] void ThrowBadHandle(bool wasSet);

/// The object behind a pointer to a class or to an interface.
template <class T>
Object* ToObject(T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return const_cast<std::remove_const_t<T>*>(pointer);
    } else {
        return const_cast<Object*>(dynamic_cast<const Object*>(pointer));
    }
}

/// The part of a handle that does not depend on what it points at.
template <bool Owning>
class Hold {
public:
    Hold() = default;
    explicit Hold(Lifeline* held) : lifeline(held) {
        if (!lifeline) return;
        ++lifeline->handles;
        if constexpr (Owning) ++lifeline->owners;
    }
    Hold(const Hold& other) : Hold(other.lifeline) {}
    Hold(Hold&& other) noexcept : lifeline(std::exchange(other.lifeline, nullptr)) {}
    Hold& operator=(Hold other) noexcept {
        std::swap(lifeline, other.lifeline);
        return *this;
    }
    ~Hold() {
        if (!lifeline) return;
        if constexpr (Owning) {
            if (--lifeline->owners == 0 && lifeline->counted) Lifetime::Doom(*lifeline);
        }
        if (--lifeline->handles == 0) delete lifeline;
    }

    /// False when empty, and once the object has been destroyed.
    explicit operator bool() const { return lifeline && !lifeline->destroyed; }

    /// Tells a handle whose object is gone from one that never had any.
    bool WasSet() const { return lifeline != nullptr; }

    /// True while the object's memory is there, which for a destroyed one is until the end of the frame.
    bool IsInMemory() const { return lifeline && lifeline->object; }

    /// The object, or null when this handle tests false.
    Object* GetObject() const { return *this ? lifeline->object : nullptr; }

    /// The checked cast: the object as a `U`, which may be an interface, or null.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(GetObject());
    }

    /// The object's serial number, which stays readable after it is gone; 0 when empty.
    std::uint64_t Serial() const { return lifeline ? lifeline->serial : 0; }

    Lifeline* GetLifeline() const { return lifeline; }

private:
    Lifeline* lifeline = nullptr;
};

/// See `Ref` and `Weak`.
template <class T, bool Owning>
class Handle : public Hold<Owning> {
public:
    using Target = T;

    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : Hold<Owning>(target ? &ToObject(target)->GetLifeline() : nullptr), pointer(target) {}
    Handle(T& target) : Handle(&target) {}

    template <class U, bool OtherOwning>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U, OtherOwning>& other)
        : Hold<Owning>(other.GetLifeline()), pointer(other.IsInMemory() ? other.operator->() : nullptr) {}

    /// The object, or null when this handle tests false.
    T* Get() const { return *this ? pointer : nullptr; }

    /// Throws when the handle is empty or its object has been freed.
    T* operator->() const {
        if (!this->IsInMemory()) ThrowBadHandle(this->WasSet());
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    /// Handles are equal when they name the same object.
    template <class U, bool OtherOwning>
    bool operator==(const Handle<U, OtherOwning>& other) const {
        return this->GetLifeline() == other.GetLifeline();
    }
    template <class U>
    bool operator==(U* other) const {
        return other ? this->GetLifeline() == &ToObject(other)->GetLifeline() : !*this;
    }
    bool operator==(std::nullptr_t) const { return !*this; }

    /// Handles sort by creation, never by address, so that ordered containers are the same in every run.
    std::strong_ordering operator<=>(const Handle& other) const { return this->Serial() <=> other.Serial(); }

private:
    T* pointer = nullptr;
};

} // namespace Detail

/// The handle that is stored. It keeps a run-time copy or a record alive. It does not own a scene object or a
/// component, and tests false once that is destroyed. `T` may be an interface, and incomplete where it is declared.
template <class T>
using Ref = Detail::Handle<T, true>;

/// A part's pointer back to what owns it: a `Ref` that keeps nothing alive.
template <class T>
using Weak = Detail::Handle<T, false>;

template <class T>
inline constexpr bool IsHandle = false;
template <class T, bool Owning>
inline constexpr bool IsHandle<Detail::Handle<T, Owning>> = true;

/// Makes an object that lives for as long as a `Ref` holds it, and at least until the end of the frame.
template <class T, class... Args>
Ref<T> New(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    Lifetime::Adopt(*object, true);
    return object;
}

} // namespace Engine

template <class T, bool Owning>
struct std::hash<Engine::Detail::Handle<T, Owning>> {
    std::size_t operator()(const Engine::Detail::Handle<T, Owning>& handle) const { return handle.Serial(); }
};
