/*
 * Turns touches on a button into a control value of 1 on press and 0 on release, and into aim for
 * the hero while the finger drags. OnPointerDown looks up the slot's equipment and decides whether
 * this press may aim. OnDrag then opens the stick once the finger has moved far enough and hands
 * its direction to the hero, and Release puts it all back. The subclasses choose the equipment,
 * and may change the aiming condition or add repeated presses.
 */
#include "game/Input/OnScreenButtons.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Reflection/Describe.h"
#include "game/Actor/Player/Player.h"
#include "game/Items/ArtifactData.h"
#include "game/Items/WeaponData.h"
#include "game/Skills/Skill.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline Inputs {

ENGINE_TYPE(OnScreenAimButton, OnScreenControl) {
    FIELD(player).Default("variables/player");
    FIELD(button).Required();
    FIELD(background).Required();
    FIELD(handle).Required();
    FIELD(slotTarget);
    METHOD(Release);
}

void OnScreenAimButton::OnEnable() {
    OnScreenControl::OnEnable();
    _canvas = GetComponentInParent<Canvas>();
    _dragging = false;
    ShowJoystick(false);
}

bool OnScreenAimButton::MayAim() const {
    return _equipmentData && _equipmentData->CanHold();
}

void OnScreenAimButton::OnPointerDown(const PointerData& pointer) {
    // A second finger is ignored during an aiming press. A press that may not aim leaves this
    // false, so another finger can take the button over.
    if (_dragging) return;
    // The lookup comes before MayAim, which reads its result, and is skipped without a hero
    // because FindEquipment dereferences the player's value.
    _equipmentData = player->Value() ? FindEquipment() : nullptr;
    _dragging = MayAim();
    _forceRelease = false;
    _pointerId = pointer.pointerId;
    _downPos = pointer.position;
    SendValueToControl(1.0f);
}

void OnScreenAimButton::OnDrag(const PointerData& pointer) {
    if (_forceRelease || !_dragging || pointer.pointerId != _pointerId) return;
    const Ref<Player> hero = player->Value();
    // Holding is checked again here because MayAim can agree on other grounds, such as a finished
    // cooldown.
    if (!hero || !_equipmentData || !_equipmentData->CanHold()) return;

    if (!_showJoystick && IsPastThreshold(pointer.position)) ShowJoystick(true);
    if (!_showJoystick) return;
    RefreshJoystick(pointer.position);
    hero->HandleAim(_direction);
}

void OnScreenAimButton::OnPointerUp(const PointerData& pointer) {
    if (pointer.pointerId == _pointerId) Release();
}

void OnScreenAimButton::Release() {
    _dragging = false;
    ShowJoystick(false);
    SendValueToControl(0.0f);
    _forceRelease = true;
}

bool OnScreenAimButton::IsPastThreshold(Vec2 screen) const {
    // Travel is measured against the button's scaled half size: a button 200 wide at scale 1.5 has
    // a half size of 150, so a sideways drag must pass 75.
    return Length((screen - _downPos) / (button->Size() * 0.5f * _canvas->ScaleFactor())) > 0.5f;
}

void OnScreenAimButton::ShowJoystick(bool shown) {
    _showJoystick = shown;
    background->GetSceneObject().SetActive(shown);
    handle->GetSceneObject().SetActive(shown);
    if (shown) handle->SetAnchoredPosition(Vec2(0));
    _direction = Vec2(0);
}

void OnScreenAimButton::RefreshJoystick(Vec2 screen) {
    const Vec2 radius = background->Size() * 0.5f;
    // Dividing by the radius puts the rim at 1, and the clamp keeps the knob inside: with radius
    // 100, a local point of (300, 0) gives (1, 0) and the knob sits at (100, 0).
    _direction = ClampLength(background->ScreenToLocal(screen).value_or(Vec2(0)) / radius, 1);
    handle->SetAnchoredPosition(radius * _direction);
}

ENGINE_TYPE(OnScreenAttackButton, OnScreenAimButton) {}

EquipmentData* OnScreenAttackButton::FindEquipment() const {
    const Player& hero = *player->Value();
    switch (slotTarget) {
    case SlotIndex::DefaultWeapon: return hero.GetWeapon();
    case SlotIndex::RangeWeapon: return hero.GetRangeWeapon();
    case SlotIndex::Artifacts1:
    case SlotIndex::Artifacts2:
    case SlotIndex::Artifacts3: return hero.Artifact(slotTarget);
    default: return nullptr;
    }
}

// The ranged slot goes by its cooldown alone, an artifact with a skill by that skill's
// availability, and anything else by whether it can be held.
bool OnScreenAttackButton::MayAim() const {
    const Ref<Player> hero = player->Value();
    if (hero && slotTarget == SlotIndex::RangeWeapon) return hero->RangeAttackCoolDownRatio() <= 0;
    const auto* artifact = dynamic_cast<const ArtifactData*>(_equipmentData.Get());
    if (artifact && artifact->RuntimeSkill()) return artifact->RuntimeSkill()->Available();
    return OnScreenAimButton::MayAim();
}

ENGINE_TYPE(OnScreenMeleeAttackButton, OnScreenAimButton) {}

EquipmentData* OnScreenMeleeAttackButton::FindEquipment() const {
    return slotTarget == SlotIndex::DefaultWeapon ? player->Value()->GetWeapon() : nullptr;
}

void OnScreenMeleeAttackButton::OnEnable() {
    OnScreenAimButton::OnEnable();
    RepeatWhileHeld(RepeatSeconds);
}

void OnScreenMeleeAttackButton::OnDisable() {
    RepeatWhileHeld(0);
    OnScreenAimButton::OnDisable();
}

} // namespace Quorvane2::inline Inputs
