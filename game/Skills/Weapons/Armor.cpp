/*
 * Puts a worn armour on its holder as a child with its local pose reset, and has a Player take it
 * up as a model; detaching undoes only the Player's part.
 */
#include "game/Skills/Weapons/Armor.h"

#include "engine/Reflection/Describe.h"
#include "engine/Render/MeshRenderer.h"
#include "framework/Utils/Extensions/TransformExtensions.h"
#include "game/Actor/Player/Player.h"

namespace Quorvane2::inline Skills {

ENGINE_TYPE(ArmorAttachConfig) {
    FIELD(armorTemplate);
    type.Shorthand("armorTemplate");
}

ENGINE_TYPE(Armor, BaseMono) {
    FIELD(meshRenderer);
}

void Armor::OnAttach(IEquipmentAttachable& owner) {
    GetTransform().SetParent(&owner.GetTransform(), Keep::LocalPose);
    TransformExtensions::ResetLocal(GetTransform(), true);

    _playerOwner = dynamic_cast<Player*>(&owner);
    // Any other holder just gets the object parented; the null owner makes OnDetach skip
    // UnApplyModel.
    if (!_playerOwner) return;
    _playerOwner->SetupModel();
    if (meshRenderer) _playerOwner->SetupParticleSkinnedMesh(*meshRenderer);
}

void Armor::OnDetach() {
    if (_playerOwner) _playerOwner->UnApplyModel();
    _playerOwner = nullptr;
}

} // namespace Quorvane2::inline Skills
