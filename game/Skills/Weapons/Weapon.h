#pragma once

#include <vector>

#include "framework/Core/BaseMono.h"
#include "game/Skills/Weapons/IEquipmentAttachable.h"

namespace Engine {
class ParticleSystem;
}

namespace Quorvane2::inline Items {
class WeaponData;
}

namespace Quorvane2::inline Skills {

/// The model of one weapon in its holder's hand, which skills drive through a use.
class Weapon : public BaseMono {
public:
    /// Its item; null for a weapon that a skill has brought.
    WeaponData* Data() const;
    void Setup(WeaponData* weaponData);
    IEquipmentAttachable* Owner() const { return owner.Get(); }

    /// It starts hidden unless it belongs to a melee item. One that is not `onBodyWeapon` is moved into the slot.
    virtual void OnAttach(IEquipmentAttachable& holder, WeaponAttachSlot& slot, bool onBodyWeapon);
    virtual void OnDetach() {}

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    bool IsShown() const { return !visual || visual->ActiveSelf(); }
    void ToggleTrail(bool /*on*/) {}

    virtual Vec3 LauncherPosition() const { return GetTransform().Position(); }
    virtual void PrepareShoot() {}
    virtual void Shoot() {}
    virtual void OnStopUse() {}
    virtual void PlayShootLoopFx(float /*aliveTime*/) {}
    virtual void StopShootLoopFx() {}

    /// For every frame of aiming: shows a fan of lines, `spreadAngleStep` degrees apart.
    virtual void ShowIndicator(const Vec3& /*aimDir*/, const Vec3& /*aimPos*/, float /*range*/, int /*spreadCount*/,
                               float /*spreadAngleStep*/) {}

    virtual void StartCharge();
    virtual void OnChargeFull() {}
    virtual void StopCharge();

protected:
    Ref<IEquipmentAttachable> owner;

private:
    DESCRIBED(Weapon);

    void SetShown(bool shown);

    Ref<SceneObject> visual;
    Ref<ParticleSystem> chargeFx;
    Ref<ParticleSystem> stopChargeFx;
    Ref<WeaponData> data;
};

using Weapons = std::vector<Ref<Weapon>>;

} // namespace Quorvane2::inline Skills
