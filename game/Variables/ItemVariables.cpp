/*
 * Holds the closing macros for the equipment and gem variables, the gem event and their listeners,
 * whose classes have empty bodies in the header.
 */
#include "game/Variables/ItemVariables.h"

#include "framework/Core/Closing.h"

namespace Quorvane2::inline Variables {

VELMORA_CLOSING(EquipmentDataVariable);
VELMORA_CLOSING(EquipmentDataVariableListener);
VELMORA_CLOSING(GemDataVariable);
VELMORA_CLOSING(GemDataVariableListener);
VELMORA_CLOSING(GemDataEvent);
VELMORA_CLOSING(GemDataEventListener);

} // namespace Quorvane2::inline Variables
