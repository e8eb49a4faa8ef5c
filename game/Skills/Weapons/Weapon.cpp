/*
 * Holds a weapon's item, holder and charge effects. Setup gives it the item, and OnAttach then
 * places it, binds its visuals to the holder and decides whether it shows. StartCharge and
 * StopCharge swap one effect for the other.
 */
#include "game/Skills/Weapons/Weapon.h"

#include "engine/Reflection/Describe.h"
#include "framework/Utils/Extensions/TransformExtensions.h"
#include "game/Helper/OptionalFx.h"
#include "game/Items/WeaponData.h"
#include "game/Skills/Weapons/AttachSlots.h"
#include "game/Skills/Weapons/WeaponVisual.h"

namespace Quorvane2::inline Skills {

ENGINE_TYPE(AttachConfig) {
    FIELD(slot);
    FIELD(weaponTemplate);
}

ENGINE_TYPE(Weapon, BaseMono) {
    FIELD(visual);
    FIELD(chargeFx);
    FIELD(stopChargeFx);
}

WeaponData* Weapon::Data() const {
    return data.Get();
}

void Weapon::Setup(WeaponData* weaponData) {
    data = weaponData;
}

void Weapon::OnAttach(IEquipmentAttachable& holder, WeaponAttachSlot& slot, bool onBodyWeapon) {
    owner = holder;
    if (!onBodyWeapon) {
        GetTransform().SetParent(&slot.GetTransform(), Keep::LocalPose);
        TransformExtensions::ResetLocal(GetTransform(), true);
    }
    WeaponVisualSetter::Bind(owner.As<IActor>(), GetSceneObject());
    // Reads the item, so Setup has to come before this; a later Setup leaves the visibility as it
    // is.
    SetShown(data && !data->IsRangedWeapon());
}

void Weapon::SetShown(bool shown) {
    if (visual) visual->SetActive(shown);
}

void Weapon::StartCharge() {
    if (stopChargeFx) {
        stopChargeFx->Stop();
        // Clearing also takes away particles that the last release left in the air.
        stopChargeFx->Clear();
    }
    ReplayIfSet(chargeFx);
}

void Weapon::StopCharge() {
    StopIfSet(chargeFx);
    PlayIfSet(stopChargeFx);
}

} // namespace Quorvane2::inline Skills
