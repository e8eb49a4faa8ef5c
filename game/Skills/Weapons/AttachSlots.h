#pragma once

#include "framework/Core/BaseMono.h"
#include "game/Skills/Weapons/AttachConfig.h"

namespace Quorvane2::inline Skills {

/// Marks where a model holds weapons of one type.
class PivotWeaponAttachSlot : public BaseMono {
public:
    WeaponAttachSlotType SlotType() const { return slotType; }

private:
    DESCRIBED(PivotWeaponAttachSlot);

    WeaponAttachSlotType slotType = WeaponAttachSlotType::None;
};

/// Carries a holder's weapons of one type. It follows a pivot of the model, so the weapons outlast a change of model.
class WeaponAttachSlot : public BaseMono {
public:
    WeaponAttachSlot();

    WeaponAttachSlotType SlotType() const { return slotType; }
    void Bind(Transform* target) { _target = target; }
    void UnBind() { _target = nullptr; }

    /// Binds it to the first pivot of its type below `holder`, or to nothing.
    void BindToPivotBelow(const Transform& holder);

    void DoEnable() override { Follow(); }
    void Tick() override { Follow(); }

    /// Animators pose the model after the tick.
    void LateTick() override { Follow(); }

private:
    DESCRIBED(WeaponAttachSlot);

    void Follow();

    WeaponAttachSlotType slotType = WeaponAttachSlotType::None;
    bool flatRotation = false; ///< It takes only the pivot's heading.
    Ref<Transform> _target;
};

} // namespace Quorvane2::inline Skills
