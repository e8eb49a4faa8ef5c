#include "framework/Events/BaseEvent.h"

namespace Velmora::inline Events {

ENGINE_TYPE(BaseEvent<>, BaseSO) {
    METHOD(Raise);
}

ENGINE_TYPE(Event, BaseEvent<>) {}

void BaseEvent<>::Raise() {
    const auto call = [](void* listener, void* channel) {
        static_cast<IEventListener<>*>(listener)->OnEventRaised(*static_cast<BaseEvent*>(channel));
    };
    listeners.Raise(ListenerList::Repeats::Allowed, call, this);
}

} // namespace Velmora::inline Events
