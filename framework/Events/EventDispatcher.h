#pragma once

#include "framework/Core/BaseMono.h"

namespace Velmora::inline Events {

class Event;

/// Raises a channel when a button or a clip asks it to and, with `dispatchOnEnable`, when it is initialised.
class EventDispatcher : public BaseMono {
public:
    void Initialize() override;
    void Dispatch();

private:
    DESCRIBED(EventDispatcher);

    Ref<Event> event;
    bool dispatchOnEnable = false;
};

} // namespace Velmora::inline Events
