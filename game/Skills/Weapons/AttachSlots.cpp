/*
 * Keeps a holder's weapon slot on a pivot of the model by copying its pose. BindToPivotBelow picks
 * the pivot by slot type, and Follow then copies position, rotation and local scale each time it
 * runs.
 */
#include "game/Skills/Weapons/AttachSlots.h"

#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline Skills {

ENGINE_ENUM(WeaponAttachSlotType, None, Sword, Bow, Staff, Axe, Dagger);

ENGINE_TYPE(PivotWeaponAttachSlot, BaseMono) {
    FIELD(slotType);
    type.Shorthand("slotType");
}

ENGINE_TYPE(WeaponAttachSlot, BaseMono) {
    FIELD(slotType);
    FIELD(flatRotation);
    type.Shorthand("slotType");
}

WeaponAttachSlot::WeaponAttachSlot() {
    tick = lateTick = true;
}

void WeaponAttachSlot::BindToPivotBelow(const Transform& holder) {
    // Cleared first, so that a model with no matching pivot leaves the slot unbound, not tied to
    // the former one.
    UnBind();
    for (const auto* pivot : holder.GetComponentsInChildren<PivotWeaponAttachSlot>(Inactive::Include)) {
        if (pivot->SlotType() == slotType) return Bind(&pivot->GetTransform());
    }
}

void WeaponAttachSlot::Follow() {
    if (!_target) return;
    const Quat rotation = flatRotation ? LookRotation(Flat(_target->Forward())) : _target->Rotation();
    GetTransform().SetPositionAndRotation(_target->Position(), rotation);
    GetTransform().SetLocalScale(_target->LocalScale());
}

} // namespace Quorvane2::inline Skills
