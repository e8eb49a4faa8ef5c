/*
 * Stores the new value before raising the event, so listeners that read it back see the new one.
 */
#include "framework/Core/Identity.h"

#include "engine/Reflection/Describe.h"

namespace Velmora::inline Core {

ENGINE_TYPE(Identity, BaseSO) {}

void Identity::SetValue(Ref<Object> value) {
    _value = std::move(value);
    OnChangedEvent.Invoke();
}

} // namespace Velmora::inline Core
