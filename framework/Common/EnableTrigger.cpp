/*
 * Registers the two callback lists that the enable and disable hooks in the header invoke.
 */
#include "framework/Common/EnableTrigger.h"

#include "engine/Reflection/Describe.h"

namespace Velmora::inline Common {

ENGINE_TYPE(EnableTrigger, BaseMono) {
    FIELD(onEnable);
    FIELD(onDisable);
}

} // namespace Velmora::inline Common
