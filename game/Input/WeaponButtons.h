#pragma once

#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Engine {
class Image;
class Label;
class Sprite;
} // namespace Engine
namespace Quorvane2 {
inline namespace Data {
class PlayPersistentDataSO;
}
inline namespace GamePlay {
class InteractableManager;
class RunData;
} // namespace GamePlay
inline namespace Variables {
class PlayerVariable;
}
} // namespace Quorvane2

namespace Quorvane2::inline Inputs {

class OnScreenAttackButton;
class OnScreenMeleeAttackButton;

/// Gives the main button the control that suits the melee weapon, and shows the ally button for one that buffs.
class MainAttackButtonController : public BaseMono {
public:
    void OnChangeWeapon();
    void SetupAutoMelee(bool isActive);

    void ListenEvents() override;
    void DoEnable() override { OnChangeWeapon(); }
    void StopListenEvents() override;

private:
    DESCRIBED(MainAttackButtonController);

    Ref<PlayPersistentDataSO> playPersistentDataSo;
    Ref<PlayerVariable> player;
    Ref<OnScreenAttackButton> normalAttack;
    Ref<OnScreenMeleeAttackButton> autoMeleeAttack;
    Ref<SceneObject> allyAttackButton;
};

/// The main button's face: a hand while there is something to use, and otherwise the held weapon.
class MeleeAttackButton : public BaseMono {
public:
    void OnChangeWeapon();
    void OnInteractableStateChanged(bool state);

    void ListenEvents() override;
    void DoEnable() override { OnChangeWeapon(); }
    void StopListenEvents() override;

private:
    DESCRIBED(MeleeAttackButton);

    void ShowSprite(const Ref<Sprite>& sprite);

    Ref<PlayPersistentDataSO> playPersistentDataSo;
    Ref<PlayerVariable> player;
    Ref<Image> icon;
    Ref<InteractableManager> interactableManager;
    Ref<Sprite> interactSprite, attackSprite;
    /// The melee weapon's own button face, or the plain blade when it has none.
    Ref<Sprite> _weaponSprite;
    bool _interacting = false;
};

/// The ranged button's face: the weapon, its cooldown and the arrows left.
class RangedAttackButton : public BaseMono {
public:
    RangedAttackButton() { tick = true; }

    void OnChangeWeapon();

    /// `value` is in bundles. Without an arrow the button looks as it does with no bow.
    void SetupArrow(float value);

    void ListenEvents() override;
    void DoEnable() override { OnChangeWeapon(); }
    void Tick() override;
    void StopListenEvents() override;

private:
    DESCRIBED(RangedAttackButton);

    /// The weapon's own face, or the dim one of an empty slot.
    void ShowReady(bool ready);

    Ref<PlayPersistentDataSO> playPersistentDataSo;
    Ref<RunData> runData;
    Ref<PlayerVariable> player;
    Ref<Image> icon;
    Ref<Label> arrowRemain;
    Ref<SceneObject> noneWeapon, activeWeapon;
    Ref<Image> iconCooldown;
};

} // namespace Quorvane2::inline Inputs
