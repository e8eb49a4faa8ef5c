#pragma once

#include <vector>

#include "game/Skills/Weapons/AttachConfig.h"

namespace Engine {
class Transform;
}

namespace Quorvane2::inline Skills {

class WeaponAttachSlot;

/// Anything that carries weapon objects: an actor, or the hero's preview in the menus.
class IEquipmentAttachable {
public:
    /// Null when it has no slot of that type.
    virtual WeaponAttachSlot* FindAttachSlot(WeaponAttachSlotType configSlot) const = 0;
    virtual const std::vector<Ref<WeaponAttachSlot>>& GetAllAttachSlot() const = 0;
    virtual Transform& GetTransform() const = 0;

protected:
    ~IEquipmentAttachable() = default;
};

} // namespace Quorvane2::inline Skills
