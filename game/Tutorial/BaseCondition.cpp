/*
 * Announces each triggered change of a condition, then its fulfilment if IsMeet holds after those
 * listeners ran.
 */
#include "game/Tutorial/BaseCondition.h"

#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline Tutorials {

ENGINE_TYPE(BaseCondition, BaseSO) {
    METHOD(Trigger);
}

void BaseCondition::Trigger() {
    OnChanged.Invoke();
    if (IsMeet()) OnConditionMeet.Invoke();
}

} // namespace Quorvane2::inline Tutorials
