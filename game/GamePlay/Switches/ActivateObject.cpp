/*
 * Sets its target on or off when enabled, and afterwards as events name its identity.
 */
#include "game/GamePlay/Switches/ActivateObject.h"

#include "engine/Reflection/Describe.h"
#include "framework/Core/Identity.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(ActivateObject, BaseMono) {
    FIELD(target).Required();
    FIELD(hideOnEnable);
    METHOD(OnShow);
    METHOD(OnHide);
}

void ActivateObject::DoEnable() {
    BaseMono::DoEnable();
    // By default the target starts off. Enabling again overrides whatever the events last set.
    target->Activate(!hideOnEnable);
}

void ActivateObject::OnShow(const Ref<Identity>& named) {
    if (named == identity) target->Activate(true);
}

void ActivateObject::OnHide(const Ref<Identity>& named) {
    if (named == identity) target->Activate(false);
}

} // namespace Quorvane2::inline GamePlay
