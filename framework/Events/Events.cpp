#include "framework/Events/Events.h"

namespace Velmora::inline Events {

VELMORA_CLOSING(BooleanEvent);
VELMORA_CLOSING(IntegerEvent);
VELMORA_CLOSING(FloatEvent);
VELMORA_CLOSING(DoubleEvent);
VELMORA_CLOSING(StringEvent);
VELMORA_CLOSING(ShortDoubleEvent);
VELMORA_CLOSING(Vector3Event);
VELMORA_CLOSING(RectEvent);
VELMORA_CLOSING(ObjectEvent);
VELMORA_CLOSING(SystemObjectEvent);
VELMORA_CLOSING(TypeEvent);
VELMORA_CLOSING(DictionaryEvent);
VELMORA_CLOSING(IdentityEvent);
VELMORA_CLOSING(MissionStartEvent);
VELMORA_CLOSING(EquipmentButtonClickEvent);
VELMORA_CLOSING(EquipmentCellEvent);

} // namespace Velmora::inline Events
