#include "framework/Variables/InputHandlerData.h"

namespace Velmora::inline Variables {

ENGINE_TYPE(InputHandlerData, Object) {}
VELMORA_CLOSING(InputHandlerDataVariable);
ENGINE_CLOSED(InputHandlerDataReference, InputHandlerDataReference);

} // namespace Velmora::inline Variables
