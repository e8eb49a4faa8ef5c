/*
 * Keeps the attack buttons in step with the hero's weapons. Three components run OnChangeWeapon on
 * inventory changes and also from DoEnable, so they do not wait for the first event. One swaps the
 * melee control, one picks the main button's sprite, and one shows the ranged weapon with its
 * arrow count. The sprite also follows the interactable state and the count follows the run data,
 * while the ranged cooldown is polled on every tick.
 */
#include "game/Input/WeaponButtons.h"

#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"
#include "engine/Text/Format.h"
#include "game/Actor/Player/Player.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/GamePlay/Interactables/InteractableManager.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/Input/OnScreenButtons.h"
#include "game/Items/WeaponData.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline Inputs {

ENGINE_TYPE(MainAttackButtonController, BaseMono) {
    FIELD(playPersistentDataSo).Default("profile/player");
    FIELD(player).Default("variables/player");
    FIELD(normalAttack).Required();
    FIELD(autoMeleeAttack).Required();
    FIELD(allyAttackButton).Required();
    METHOD(OnChangeWeapon);
    METHOD(SetupAutoMelee);
}

void MainAttackButtonController::ListenEvents() {
    playPersistentDataSo->OnInventoryChangedEvent.Add(this, &MainAttackButtonController::OnChangeWeapon);
}

void MainAttackButtonController::StopListenEvents() {
    playPersistentDataSo->OnInventoryChangedEvent.Remove(this, &MainAttackButtonController::OnChangeWeapon);
}

void MainAttackButtonController::OnChangeWeapon() {
    const Ref<Player> hero = player->Value();
    // With no hero or no weapon both conditions below are false, which leaves the normal control
    // on and the ally button hidden.
    const WeaponData* weapon = hero ? hero->GetWeapon() : nullptr;
    SetupAutoMelee(weapon && weapon->CanHoldAutoAttack());
    allyAttackButton->SetActive(weapon && weapon->CanAllyAimedBuff());
}

void MainAttackButtonController::SetupAutoMelee(bool isActive) {
    // Both controls are set from the same flag with opposite values, so one of them ends up
    // enabled and never both.
    autoMeleeAttack->SetEnabled(isActive);
    normalAttack->SetEnabled(!isActive);
}

ENGINE_TYPE(MeleeAttackButton, BaseMono) {
    FIELD(playPersistentDataSo).Default("profile/player");
    FIELD(player).Default("variables/player");
    FIELD(icon).Required();
    FIELD(interactableManager).Required();
    FIELD(interactSprite).Required();
    FIELD(attackSprite).Required();
    METHOD(OnChangeWeapon);
    METHOD(OnInteractableStateChanged);
}

void MeleeAttackButton::ListenEvents() {
    playPersistentDataSo->OnInventoryChangedEvent.Add(this, &MeleeAttackButton::OnChangeWeapon);
    interactableManager->OnStateChanged.Add(this, &MeleeAttackButton::OnInteractableStateChanged);
}

void MeleeAttackButton::StopListenEvents() {
    playPersistentDataSo->OnInventoryChangedEvent.Remove(this, &MeleeAttackButton::OnChangeWeapon);
    interactableManager->OnStateChanged.Remove(this, &MeleeAttackButton::OnInteractableStateChanged);
}

void MeleeAttackButton::OnChangeWeapon() {
    const Ref<Player> hero = player->Value();
    const WeaponData* weapon = hero ? hero->GetWeapon() : nullptr;
    _weaponSprite = weapon && weapon->ButtonIcon() ? weapon->ButtonIcon() : attackSprite;
    // While something can be used, the new face is only remembered; OnInteractableStateChanged
    // shows it once the state turns false.
    if (!_interacting) ShowSprite(_weaponSprite);
}

void MeleeAttackButton::OnInteractableStateChanged(bool state) {
    _interacting = state;
    // _weaponSprite is still null if this event arrives before the first OnChangeWeapon, hence the
    // second fallback.
    ShowSprite(state ? interactSprite : (_weaponSprite ? _weaponSprite : attackSprite));
}

void MeleeAttackButton::ShowSprite(const Ref<Sprite>& sprite) {
    icon->SetSprite(sprite.Get());
    // This follows SetSprite because the native size is that of the sprite now in place.
    icon->SetNativeSize();
}

ENGINE_TYPE(RangedAttackButton, BaseMono) {
    FIELD(playPersistentDataSo).Default("profile/player");
    FIELD(runData).Default("profile/run");
    FIELD(player).Default("variables/player");
    FIELD(icon).Required();
    FIELD(arrowRemain).Required();
    FIELD(noneWeapon).Required();
    FIELD(activeWeapon).Required();
    FIELD(iconCooldown).Required();
    METHOD(OnChangeWeapon);
    METHOD(SetupArrow);
}

void RangedAttackButton::ListenEvents() {
    playPersistentDataSo->OnInventoryChangedEvent.Add(this, &RangedAttackButton::OnChangeWeapon);
    runData->OnArrowBundleChangedEvent.Add(this, &RangedAttackButton::SetupArrow);
}

void RangedAttackButton::StopListenEvents() {
    playPersistentDataSo->OnInventoryChangedEvent.Remove(this, &RangedAttackButton::OnChangeWeapon);
    runData->OnArrowBundleChangedEvent.Remove(this, &RangedAttackButton::SetupArrow);
}

void RangedAttackButton::OnChangeWeapon() {
    const Ref<Player> hero = player->Value();
    const WeaponData* weapon = hero ? hero->GetRangeWeapon() : nullptr;
    ShowReady(weapon != nullptr);
    if (weapon) icon->SetSprite(weapon->ButtonIcon().Get());
    // This comes last because the arrow count has the final say: a bow with no arrows ends on the
    // empty face although ShowReady(true) has just run.
    SetupArrow(runData->ArrowBundle());
}

void RangedAttackButton::SetupArrow(float value) {
    const Ref<Player> hero = player->Value();
    // Only the text is cleared here; OnChangeWeapon sets the face for a missing weapon.
    if (!hero || !hero->GetRangeWeapon()) return arrowRemain->SetText("");
    // Part bundles round down: with 5 arrows per bundle, a value of 2.5 gives 12.5 and shows x12,
    // while 0.1 gives 0 and the empty face.
    const int arrows = FloorToInt(static_cast<float>(hero->ArrowPerBundle()) * value);
    arrowRemain->SetText(Format("x{0}", arrows));
    ShowReady(arrows > 0); // with no arrows it cannot shoot, so it wears the empty face
}

void RangedAttackButton::ShowReady(bool ready) {
    // The two objects take opposite states, so the button shows one face at a time.
    noneWeapon->SetActive(!ready);
    activeWeapon->SetActive(ready);
}

void RangedAttackButton::Tick() {
    // Without a hero the fill keeps its last value.
    if (const Ref<Player> hero = player->Value()) iconCooldown->SetFillAmount(hero->RangeAttackCoolDownRatio());
}

} // namespace Quorvane2::inline Inputs
