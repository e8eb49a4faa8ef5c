/*
 * Registers the two contact components, whose hooks in the header pass contacts on to signals.
 */
#include "framework/Common/Triggers.h"

#include "engine/Reflection/Describe.h"

namespace Velmora::inline Common {

ENGINE_TYPE(TriggerEnter, BaseMono) {}
ENGINE_TYPE(Trigger, TriggerEnter) {}

} // namespace Velmora::inline Common
