#include "framework/Events/EventDispatcher.h"

#include "framework/Events/BaseEvent.h"

namespace Velmora::inline Events {

ENGINE_TYPE(EventDispatcher, BaseMono) {
    FIELD(event).Required();
    FIELD(dispatchOnEnable);
    METHOD(Dispatch);
}

void EventDispatcher::Initialize() {
    if (dispatchOnEnable) Dispatch();
}

void EventDispatcher::Dispatch() {
    event->Raise();
}

} // namespace Velmora::inline Events
