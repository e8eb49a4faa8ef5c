#pragma once

#include "engine/Core/Ref.h"
#include "framework/Namespaces.h"

namespace Velmora::inline Events {

template <class T = void>
class IEvent;

/// Hears a channel whose payload is a `T`. Only an `Object` may implement it; the channel does not keep it alive.
template <class T = void>
class IEventListener {
public:
    virtual void OnEventRaised(const T& data) = 0;

protected:
    ~IEventListener() = default;
};

/// Hears channels that have no payload, and is told which of them was raised.
template <>
class IEventListener<void> {
public:
    virtual void OnEventRaised(IEvent<>& raised) = 0;

protected:
    ~IEventListener() = default;
};

/// A channel that calls its listeners at once, the newest first. A listener is in it at most once.
/// An exception ends the raise and reaches the raiser.
template <class T>
class IEvent {
public:
    virtual void Raise(T value) = 0;
    virtual void AddListener(const Weak<IEventListener<T>>& listener) = 0;
    virtual void RemoveListener(const Weak<IEventListener<T>>& listener) = 0;
    virtual void RemoveAll() = 0;

protected:
    ~IEvent() = default;
};

template <>
class IEvent<void> {
public:
    virtual void Raise() = 0;
    virtual void AddListener(const Weak<IEventListener<>>& listener) = 0;
    virtual void RemoveListener(const Weak<IEventListener<>>& listener) = 0;
    virtual void RemoveAll() = 0;

protected:
    ~IEvent() = default;
};

} // namespace Velmora::inline Events
