#pragma once

#include <vector>

#include "engine/Reflection/Callbacks.h"
#include "framework/Core/BaseMono.h"
#include "framework/Events/BaseEvent.h"

namespace Velmora::inline Events {

struct IEventResponse {};

/// The methods that content has bound to a listener.
template <class T = void>
struct BaseEventResponse : Callbacks<T>, IEventResponse {};

/// Passes every raise that it hears on to its response.
template <class T>
class EventResponder : public BaseMono, public IEventListener<T> {
public:
    void OnEventRaised(const T& data) override { response.Invoke(data); }

    ENGINE_GENERIC(EventResponder, BaseMono) { FIELD(response); }

protected:
    EventResponder() = default;

    BaseEventResponse<T> response;
};

template <>
class EventResponder<void> : public BaseMono, public IEventListener<> {
public:
    void OnEventRaised(IEvent<>&) override { response.Invoke(); }

    ENGINE_GENERIC(EventResponder, BaseMono) { FIELD(response); }

protected:
    EventResponder() = default;

    BaseEventResponse<> response;
};

/// Listens to one `TEvent` while it is enabled.
template <class TEvent, class Responder = EventResponder<typename TEvent::Payload>>
class BaseEventListener : public Responder {
public:
    void ListenEvents() override {
        Responder::ListenEvents();
        if (event) event->AddListener(this);
    }

    void StopListenEvents() override {
        Responder::StopListenEvents();
        if (event) event->RemoveListener(this);
    }

    ENGINE_GENERIC(BaseEventListener, Responder) { FIELD(event).Required(); }

protected:
    BaseEventListener() = default;

    Ref<TEvent> event;
};

/// Gives one response to several channels, without telling which was raised.
template <class TEvent>
class BaseCombinedEventListener : public EventResponder<typename TEvent::Payload> {
public:
    void ListenEvents() override {
        BaseMono::ListenEvents();
        for (const Ref<TEvent>& event : events) {
            if (event) event->AddListener(this);
        }
    }

    void StopListenEvents() override {
        BaseMono::StopListenEvents();
        for (const Ref<TEvent>& event : events) {
            if (event) event->RemoveListener(this);
        }
    }

    ENGINE_GENERIC(BaseCombinedEventListener, EventResponder<typename TEvent::Payload>) { FIELD(events); }

protected:
    BaseCombinedEventListener() = default;

    std::vector<Ref<TEvent>> events;
};

} // namespace Velmora::inline Events
