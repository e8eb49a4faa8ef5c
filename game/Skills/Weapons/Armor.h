#pragma once

#include "framework/Core/BaseMono.h"
#include "game/Skills/Weapons/IEquipmentAttachable.h"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Quorvane2::inline Actors {
class Player;
}

namespace Quorvane2::inline Skills {

/// A worn armour. For a hero it is the whole model, with the animator, the pivots and the hit boxes.
class Armor : public BaseMono {
public:
    void OnAttach(IEquipmentAttachable& owner);
    virtual void OnDetach();

private:
    DESCRIBED(Armor);

    Ref<SkinnedMeshRenderer> meshRenderer;
    Ref<Player> _playerOwner;
};

} // namespace Quorvane2::inline Skills
