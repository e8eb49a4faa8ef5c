#include "framework/Events/PopupEvents.h"

namespace Velmora::inline Events {

ENGINE_ENUM(ShowAction, DoNothing, DismissCurrent, PauseCurrent, DismissAll);

ENGINE_TYPE(ShowPopupData) {
    type.Shorthand("type");
    FIELD(type);
    FIELD(animated);
    FIELD(showAction);
    FIELD(data);
}

ENGINE_TYPE(PopupEventData) {}

VELMORA_CLOSING(ShowPopupEvent);
VELMORA_CLOSING(PopupEvent);

} // namespace Velmora::inline Events
