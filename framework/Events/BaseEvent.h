#pragma once

#include "framework/Core/BaseSO.h"
#include "framework/Core/Closing.h"
#include "framework/Events/IEvent.h"
#include "framework/Events/ListenerList.h"

namespace Velmora::inline Events {

/// A channel asset whose raises carry a `T`; an object travels as a `Ref`. No listener runs twice in one raise.
template <class T = void>
class BaseEvent : public BaseSO, public IEvent<T> {
public:
    using Payload = T;

    void AddListener(const Weak<IEventListener<T>>& listener) override { listeners.Add(listener, &*listener); }
    void RemoveListener(const Weak<IEventListener<T>>& listener) override { listeners.Remove(listener); }
    void RemoveAll() override { listeners.Clear(); }

    void Raise(T value) override {
        const auto call = [](void* listener, void* payload) {
            static_cast<IEventListener<T>*>(listener)->OnEventRaised(*static_cast<const T*>(payload));
        };
        listeners.Raise(ListenerList::Repeats::Skipped, call, &value);
    }

    ENGINE_GENERIC(BaseEvent, BaseSO) { METHOD(Raise); }

protected:
    BaseEvent() = default;

private:
    ListenerList listeners;
};

/// A channel without a payload. A listener that removes an older one while it is being called is called again.
template <>
class BaseEvent<void> : public BaseSO, public IEvent<> {
public:
    using Payload = void;

    void Raise() override;
    void AddListener(const Weak<IEventListener<>>& listener) override { listeners.Add(listener, &*listener); }
    void RemoveListener(const Weak<IEventListener<>>& listener) override { listeners.Remove(listener); }
    void RemoveAll() override { listeners.Clear(); }

protected:
    BaseEvent() = default;

private:
    ListenerList listeners;
};

class Event : public BaseEvent<> {};

} // namespace Velmora::inline Events
