#include "framework/Events/EventListeners.h"

namespace Velmora::inline Events {

VELMORA_CLOSING(EventListener);
VELMORA_CLOSING(CombinedEventListener);
VELMORA_CLOSING(BooleanEventListener);
VELMORA_CLOSING(IntegerEventListener);
VELMORA_CLOSING(FloatEventListener);
VELMORA_CLOSING(DoubleEventListener);
VELMORA_CLOSING(StringEventListener);
VELMORA_CLOSING(ShortDoubleEventListener);
VELMORA_CLOSING(Vector3EventListener);
VELMORA_CLOSING(RectEventListener);
VELMORA_CLOSING(ObjectEventListener);
VELMORA_CLOSING(SystemObjectEventListener);
VELMORA_CLOSING(TypeEventListener);
VELMORA_CLOSING(DictionaryEventListener);
VELMORA_CLOSING(IdentityEventListener);
VELMORA_CLOSING(ShowPopupEventListener);
VELMORA_CLOSING(ConfirmationEventListener);
VELMORA_CLOSING(NotificationEventListener);
VELMORA_CLOSING(LoadingScreenEventListener);
VELMORA_CLOSING(AdsShowRewardedEventListener);
VELMORA_CLOSING(FlyCoinEventListener);
VELMORA_CLOSING(IntegerConvertibleEventListener);
VELMORA_CLOSING(FloatConvertibleEventListener);
VELMORA_CLOSING(ShortDoubleConvertibleEventListener);

} // namespace Velmora::inline Events
