/*
 * Sets the active state of a chosen object, once when this component is enabled and again at each
 * show or hide event that carries its identity, so the latest call decides what is seen.
 */
#include "game/GamePlay/Switches/SetActiveObject.h"

#include "engine/Reflection/Describe.h"
#include "framework/Core/Identity.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(SetActiveObject, BaseMono) {
    FIELD(target);
    FIELD(hideOnEnable);
    METHOD(OnShow);
    METHOD(OnHide);
    METHOD(ToggleTarget);
}

void SetActiveObject::DoEnable() {
    BaseMono::DoEnable();
    ToggleTarget(!hideOnEnable);
}

void SetActiveObject::OnShow(const Ref<Identity>& named) {
    if (named == identity) ToggleTarget(true);
}

void SetActiveObject::OnHide(const Ref<Identity>& named) {
    if (named == identity) ToggleTarget(false);
}

} // namespace Quorvane2::inline GamePlay
