#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/Ref.h"

namespace Engine {

/// A call on an object that it does not keep alive: once the object has been freed, calling does nothing.
/// Two delegates are equal when they name the same object and method; a lambda equals only copies of itself.
template <class... Args>
class Delegate {
public:
    Delegate() = default;

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Delegate(T* object, Method method) : owner(Detail::ToObject(object)), self(object) {
        static_assert(sizeof(Method) == sizeof(methodBytes));
        std::memcpy(methodBytes.data(), &method, sizeof(Method));
        call = [](const Delegate& delegate, Args... args) {
            Method stored;
            std::memcpy(&stored, delegate.methodBytes.data(), sizeof(Method));
            (static_cast<T*>(delegate.self)->*stored)(std::forward<Args>(args)...);
        };
    }

    /// `function` may capture `object`, which may be null when it captures nothing that can go away.
    template <std::invocable<Args...> Function>
    Delegate(Object* object, Function function)
        : owner(object), closure(std::make_shared<Function>(std::move(function))), self(closure.get()) {
        call = [](const Delegate& delegate, Args... args) { // NOLINT(performance-unnecessary-value-param): as declared
            (*static_cast<Function*>(delegate.self))(std::forward<Args>(args)...);
        };
    }

    /// Whether calling it would do anything.
    explicit operator bool() const { return call && (!owner.WasSet() || owner.IsInMemory()); }

    void operator()(Args... args) const {
        if (*this) call(*this, std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        return owner == other.owner && closure == other.closure && methodBytes == other.methodBytes;
    }

    const Weak<Object>& Owner() const { return owner; }

private:
    Weak<Object> owner;
    std::shared_ptr<void> closure;
    void* self = nullptr;
    std::array<std::uintptr_t, 2> methodBytes{};
    void (*call)(const Delegate&, Args...) = nullptr;
};

/// The multicast list. Subscribers are called in the order they were added, once for each time they were added.
/// A raise works on the list as it was when it began, without allocating: a change in mid-raise copies the list.
template <class... Args>
class Signal {
public:
    using Subscriber = Delegate<Args...>;

    /// Takes `(this, &Class::Method)` or `(this, lambda)`.
    template <class T, class Call>
    void Add(T&& object, Call call) {
        Add(Subscriber(object, std::move(call)));
    }
    void Add(Subscriber subscriber) { Writable().push_back(std::move(subscriber)); }

    /// Removes the last equal subscriber, if there is one.
    template <class T, class Method>
    void Remove(T* object, Method method) {
        Remove(Subscriber(object, method));
    }
    void Remove(const Subscriber& subscriber) {
        for (std::size_t index = Count(); index-- > 0;) {
            if ((*subscribers)[index] == subscriber) {
                List& list = Writable();
                list.erase(list.begin() + index);
                return;
            }
        }
    }

    /// Removes every method and lambda that was added for `object`.
    void RemoveAll(const Object* object) {
        if (subscribers) std::erase_if(Writable(), [&](const Subscriber& each) { return each.Owner() == object; });
    }

    void Clear() { subscribers.reset(); }
    std::size_t Count() const { return subscribers ? subscribers->size() : 0; }
    bool Empty() const { return Count() == 0; }

    /// An exception ends the raise and reaches the caller.
    void Invoke(Args... args) const {
        if (const auto snapshot = subscribers) {
            for (const Subscriber& subscriber : *snapshot) subscriber(args...);
        }
    }

    /// An exception is logged, and the other subscribers are still called.
    void InvokeGuarded(Args... args) const {
        if (const auto snapshot = subscribers) {
            for (const Subscriber& subscriber : *snapshot) {
                Guarded(subscriber.Owner().GetObject(), [&] { subscriber(args...); });
            }
        }
    }

private:
    using List = std::vector<Subscriber>;

    List& Writable() {
        if (!subscribers) subscribers = std::make_shared<List>();
        if (subscribers.use_count() > 1) subscribers = std::make_shared<List>(*subscribers);
        return *subscribers;
    }

    std::shared_ptr<List> subscribers;
};

} // namespace Engine
