/*
 * Turns input actions into the button records that the states and the tick read. A press marks its
 * button for the frame and drops the other presses, and LateTick wipes the marks. Holding is told
 * by the counter instead: presses and releases both raise it, so a charging skill that remembers
 * its value learns of the release when the value has changed. Accepted inputs also stamp a clock
 * that all heroes share.
 */
#include "engine/Core/Service.h"
#include "engine/Core/Time.h"
#include "engine/Input/InputAction.h"
#include "framework/Events/BaseEvent.h"
#include "game/Actor/Player/Player.h"
#include "game/GamePlay/Interactables/InteractableManager.h"

namespace Quorvane2::inline Actors {

namespace {

// Kept as a service rather than in the hero, so the time outlives any one of them. It reads 0
// until the first input.
struct InputClock {
    float lastInput = 0;
};

void RaiseIfSet(const Ref<Event>& event) {
    if (event) event->Raise();
}

} // namespace

// The heal falls under the default. ResetInput relies on the null for None, and Press must not be
// given a kind without a record.
SkillInput* PlayerInputs::Of(InputSkillIndex button) {
    switch (button) {
    case InputSkillIndex::RangeWeaponAttack: return &rangeWeapon;
    case InputSkillIndex::WeaponAttack: return &weapon;
    case InputSkillIndex::Roll: return &roll;
    case InputSkillIndex::Artifact1: return &artifact1;
    case InputSkillIndex::Artifact2: return &artifact2;
    case InputSkillIndex::Artifact3: return &artifact3;
    case InputSkillIndex::WeaponAllyBuff: return &weaponAllyBuff;
    default: return nullptr;
    }
}

void Player::ListenEvents() {
    BasePlayer::ListenEvents();
    // Roll and heal act on the press alone, so their release is not listened to.
    playerRollInput->performed.Add(this, &Player::HandleRoll);
    playerHealInput->performed.Add(this, &Player::HandleHeal);

    const auto listen = [this](const Ref<InputAction>& action, auto onDown, auto onUp) {
        action->performed.Add(this, onDown);
        action->canceled.Add(this, onUp);
    };
    listen(playerArtifact1Input, &Player::HandleArtifact1Down, &Player::HandleArtifact1Up);
    listen(playerArtifact2Input, &Player::HandleArtifact2Down, &Player::HandleArtifact2Up);
    listen(playerArtifact3Input, &Player::HandleArtifact3Down, &Player::HandleArtifact3Up);
    listen(playerAttackInput, &Player::HandleAttackDown, &Player::HandleAttackUp);
    listen(playerAttackRangeInput, &Player::HandleRangeAttackDown, &Player::HandleRangeAttackUp);
    listen(playerAllyBuffInput, &Player::HandleAllyBuffDown, &Player::HandleAllyBuffUp);
}

// An action added to ListenEvents has to join this list too, or it would go on calling this hero.
void Player::StopListenEvents() {
    BasePlayer::StopListenEvents();
    for (const auto& action : {playerRollInput, playerHealInput, playerArtifact1Input, playerArtifact2Input,
                               playerArtifact3Input, playerAttackInput, playerAttackRangeInput, playerAllyBuffInput}) {
        action->performed.RemoveAll(this);
        action->canceled.RemoveAll(this);
    }
}

void Player::LateTick() {
    BasePlayer::LateTick();
    // None matches no record, so every press goes, the heal's included. The counters stay, which
    // keeps a held button recognizable.
    ResetInput(InputSkillIndex::None);
}

float Player::LastTimeInput() {
    return Service<InputClock>().lastInput;
}

void Player::StampInput() {
    Service<InputClock>().lastInput = Time::Now();
}

// Does not go through Press: the aim stick keeps its direction and the roll's counter does not
// move.
void Player::HandleRoll() {
    if (despawning || !SkillRollAvailable()) return;
    ResetInput(InputSkillIndex::Roll);
    inputs.roll.Execute();
    StampInput();
    RaiseIfSet(tapRollEvent);
}

// Leaves the other presses alone, since the heal runs beside the states rather than through them.
void Player::HandleHeal() {
    if (despawning || !SkillHealAvailable() || !Alive()) return;
    inputs.heal.Execute();
    StampInput();
    RaiseIfSet(tapHealEvent);
}

void Player::HandleAttackDown() {
    if (despawning) return;
    if (interactableManager && interactableManager->IsInteracting()) {
        // The first call fetches the action and the second runs it. No press is recorded, so the
        // hero does not attack as well.
        interactableManager->PendingInteractAction()();
        return;
    }
    Press(InputSkillIndex::WeaponAttack);
    RaiseIfSet(tapAttackEvent);
}

void Player::HandleRangeAttackDown() {
    if (despawning || !GetRangeWeapon() || rangeAttackCoolDown > 0) return;
    // Freezes the cooldown until the button is let go. It comes after the checks, so a refused
    // press freezes nothing.
    _canCoolDownRangeSkill = false;
    Press(InputSkillIndex::RangeWeaponAttack);
    RaiseIfSet(tapAttackEvent);
    RaiseIfSet(tapBowEvent);
}

void Player::HandleRangeAttackUp() {
    // Done before Release, which returns early for a despawning hero.
    _canCoolDownRangeSkill = true;
    Release(inputs.rangeWeapon);
}

void Player::HandleAllyBuffDown() {
    if (!despawning) Press(InputSkillIndex::WeaponAllyBuff);
}

void Player::PressArtifact(SlotIndex slot, InputSkillIndex button, const Ref<Event>& tapEvent) {
    if (despawning || !CheckArtifactCanUse(slot)) return;
    Press(button);
    RaiseIfSet(tapEvent);
}

// Clears the old aim, so the attack follows the move stick or the body until the button is
// dragged. The counter goes up once here and once in Release: from 4, a press makes 5 and letting
// go makes 6.
void Player::Press(InputSkillIndex button) {
    ResetInput(button);
    rightJoystickInput = {};
    inputs.Of(button)->Execute();
    inputs.Of(button)->IncreaseIndex();
    StampInput();
}

void Player::Release(SkillInput& button) {
    if (despawning) return;

    // Letting go of a dragged button ends the aim, which a skill that is still winding up has to keep.
    if (!IsZero(rightJoystickInput) && currentSkill) currentSkill->CacheInput();
    rightJoystickInput = {};
    button.Reset();
    button.IncreaseIndex();
    StampInput();
}

void Player::ResetInput(InputSkillIndex curIndex) {
    for (SkillInput* button : {&inputs.weapon, &inputs.rangeWeapon, &inputs.roll, &inputs.heal, &inputs.artifact1,
                               &inputs.artifact2, &inputs.artifact3, &inputs.weaponAllyBuff}) {
        // Compares addresses, so the kept button is the very record that Of returns.
        if (button != inputs.Of(curIndex)) button->Reset();
    }
}

// Takes the counter value the skill remembered: 5 stored and 6 now means released. Wrapping from
// 999 to 0 still counts as a change. The roll is ruled out because its counter never moves.
bool Player::GetChargingInputRelease(int index, InputSkillIndex inputSkillIndex) const {
    const SkillInput* button = inputs.Of(inputSkillIndex);
    return button && inputSkillIndex != InputSkillIndex::Roll && button->Index() != index;
}

// Drops pending attacks only. Roll, heal and artifact presses stay for this frame, and the
// counters are untouched, so this does not look like a release.
void Player::OnBeKnockdownOrPull() {
    inputs.weapon.Reset();
    inputs.rangeWeapon.Reset();
    inputs.weaponAllyBuff.Reset();
}

} // namespace Quorvane2::inline Actors
