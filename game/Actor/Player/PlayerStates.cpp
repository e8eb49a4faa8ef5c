/*
 * Turns the hero's buttons and stick into movement, skill use and changes of state. Standing and
 * walking share a base that brings the melee weapon back after a short delay and hands over to the
 * skill state when a button asks for a usable move. The skill state reads the same buttons again
 * on entry, so the press that caused the change is also the one it queues and uses. After that its
 * update queues new presses, tries the queued one, and failing that looks for a way out to walking
 * or idling. The combo counters outlive a visit to that state: too long a pause, a roll or a move
 * with the other kind of weapon clears them.
 */
#include "game/Actor/Player/PlayerStates.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "framework/Utils/SimpleMath.h"
#include "game/Items/WeaponData.h"

namespace Quorvane2::inline Actors {

namespace {

// Counted in seconds from the latest entry into standing or walking, so a stay shorter than this,
// as between two skills, does not bring the weapon back.
constexpr float WeaponShowDelay = 0.2f;

/// A walk blend below this snaps to standing.
constexpr float StandingBlend = 0.1f;
// Must stay larger than the stopping distance below: a walk that halted outside this range would
// not be reported as complete.
constexpr float AutoMoveArrivalRange = 0.1f;
constexpr float AutoMoveStoppingDistance = 0.001f;

/// Seconds for which a press waits for its turn, and for which a combo waits for its next press.
constexpr float PressBufferTime = 0.05f;
// Measured from leaving the skill state, not from the press itself.
constexpr float ComboTimeout = 2;

struct ArtifactControl {
    InputSkillIndex button;
    SlotIndex slot;
};

constexpr ArtifactControl ArtifactControls[] = {{InputSkillIndex::Artifact1, SlotIndex::Artifacts1},
                                                {InputSkillIndex::Artifact2, SlotIndex::Artifacts2},
                                                {InputSkillIndex::Artifact3, SlotIndex::Artifacts3}};

// Relies on the order of the enum: the roll first, the third artifact last, and nothing but
// artifacts between. A move inserted there would gain the right to cut into running skills.
bool IsRollOrArtifact(InputSkillIndex move) {
    return move >= InputSkillIndex::Roll && move <= InputSkillIndex::Artifact3;
}

} // namespace

void PlayerLocomotionState::OnStateEnter(State*, const Any&) {
    _t = Time::Now();
}

void PlayerLocomotionState::UpdateWeaponVisual() {
    // The -1 set below makes this happen once per entry: entered at 10.0, the weapon comes back in
    // the first update after 10.2 and the later ones return here.
    if (_t <= 0 || Time::Now() - _t <= WeaponShowDelay) return;
    _t = -1;
    player->TurnOnWeapon();
}

// Only decides whether to leave, and does not pass on which button it was. A ranged press without
// a ranged weapon, or an artifact that fails its check, does not interrupt standing or walking.
bool PlayerLocomotionState::TryUseSkill() {
    const PlayerInputs& buttons = player->Buttons();
    bool asked = buttons.roll.IsExecuting() || buttons.weapon.IsExecuting() || buttons.weaponAllyBuff.IsExecuting() ||
                 (buttons.rangeWeapon.IsExecuting() && player->GetRangeWeapon());
    for (const auto [button, slot] : ArtifactControls) {
        asked = asked || (buttons.Of(button)->IsExecuting() && player->CheckArtifactSkill(slot));
    }
    if (asked) ChangeState<PlayerUseSkillState>();
    return asked;
}

void PlayerIdleState::OnStateEnter(State* from, const Any& data) {
    PlayerLocomotionState::OnStateEnter(from, data);
    player->StopMovement();
    // The next animator state is checked too, so that a blend already on its way to locomotion is
    // not started again.
    if (!player->IsInLocomotion() && player->GetAnimator()->NextState() != ActorAnims::Locomotion) {
        player->PlayLocomotion();
    }
}

void PlayerIdleState::OnStateUpdate() {
    UpdateWeaponVisual();
    const Animator* animator = player->GetAnimator();
    if (animator && animator->GetFloat(ActorAnims::Vertical) > StandingBlend) {
        player->UpdateLocomotion({}, Time::DeltaTime());
    } else {
        player->UpdateLocomotion({});
    }

    // Skills are tried before the pause is looked at, so paused movement holds back walking but
    // not a skill.
    if (TryUseSkill() || player->IsPauseMovement()) return;
    if (!IsZero(player->JoystickInput()) || player->IsAutoMoving()) ChangeState<PlayerMoveState>();
}

void PlayerMoveState::OnStateEnter(State* from, const Any& data) {
    PlayerLocomotionState::OnStateEnter(from, data);
    player->OnBeginMoveState();
    player->StopMovement();
    // Walking moves the hero by run speed, so the clip's root motion is muted to keep it from
    // adding to that. The exit sets it back to 1.
    player->SetRootMotionMult(0);
    player->PlayLocomotion();
}

void PlayerMoveState::OnStateUpdate() {
    UpdateWeaponVisual();
    if (player->IsAutoMoving()) return UpdateAutoMove();
    if (TryUseSkill()) return;

    const Vec3 stick = player->JoystickInput();
    if (IsZero(stick)) return ChangeState<IIdleState>();
    player->MoveDirection(stick, player->RunSpeed());
    player->RotateDirection(stick, player->RotateSpeed(), false);
    Stride();
}

void PlayerMoveState::UpdateAutoMove() {
    const Vec3 target = player->AutoMoveTarget();
    if (SimpleMath::InRange(player->Position(), target, AutoMoveArrivalRange)) {
        // Reported before the change, because the idle state starts walking again if it still
        // finds an automatic walk going on.
        player->TriggerAutoMoveComplete();
        ChangeState<IIdleState>();
    } else {
        player->MovePosition(target, player->RunSpeed(), player->RotateSpeed(), AutoMoveStoppingDistance);
        Stride();
    }
}

void PlayerMoveState::Stride() {
    player->UpdateLocomotion({0, 1}, Time::DeltaTime());
    // The distance is speed times frame time, not a measured one: at speed 5, a frame of 0.02
    // seconds adds 0.1.
    player->UpdateMoveDistance(player->RunSpeed() * Time::DeltaTime());
}

void PlayerMoveState::OnStateExit(State*) {
    player->SetRootMotionMult(1);
    player->OnStopMoveState();
}

void PlayerUseSkillState::OnStateEnter(State*, const Any&) {
    // Left at 10.0 and entered again at 11.5, a combo goes on; entered at 12.5, it starts over.
    if (Time::Now() - _lastTimeExitSkill > ComboTimeout) {
        ResetCombo();
        ResetComboRange();
    }
    _lastProcessMoveIndexTime = 0;
    player->UpdateLocomotion({});
    // The entering press is used at once, without the buffer and cancel tests that later presses
    // go through.
    ProcessNextMoveIndex(true);
    UseSkill();
}

void PlayerUseSkillState::OnStateUpdate() {
    if (!player || !player->GetWeapon()) return;
    ProcessNextMoveIndex(false);
    if (TryUseQueuedMove()) return;

    // Comes after the queued move, so a buffered press wins over the stick. The stick can cut off
    // the tail of a skill as soon as another skill could follow.
    if (player->IsCanMoveNextSkill() && !IsZero(player->JoystickInput())) {
        ChangeState<PlayerMoveState>();
    } else if (IsSkillOver()) {
        ChangeState<IIdleState>();
    }
}

void PlayerUseSkillState::OnStateExit(State*) {
    if (player) {
        player->OnExitSkillState();
        player->StopCurrentSkill();
    }
    _lastTimeExitSkill = Time::Now();
}

bool PlayerUseSkillState::IsSkillOver() const {
    const Skill* skill = player->CurrentSkill();
    // A roll is over at its stop condition; other skills must also wait until the animator is back
    // in locomotion.
    return !skill || (skill->IsStopConditionMet() && (skill == player->SkillRoll() || player->IsInLocomotion()));
}

void PlayerUseSkillState::ResetCombo() {
    if (WeaponData* weapon = player->GetWeapon()) weapon->ResetSkillCombo();
    _comboIndex = 0;
}

void PlayerUseSkillState::ResetComboRange() {
    if (WeaponData* bow = player->GetRangeWeapon()) {
        player->SetRangedPerfectCount(0);
        bow->ResetSkillCombo();
    }
    _rangeComboIndex = 0;
}

void PlayerUseSkillState::ProcessNextMoveIndex(bool isEnterState) {
    const auto pressed = [&](InputSkillIndex move) { return player->Buttons().Of(move)->IsExecuting(); };
    // A later call overwrites an earlier one, so the checks below run from the lowest priority to
    // the highest: attack and roll in one frame leave the roll queued.
    const auto queue = [&](InputSkillIndex move) {
        _nextMoveIndex = move;
        if (move != InputSkillIndex::Roll) _inputIndex = player->Buttons().Of(move)->Index();
        _lastProcessMoveIndexTime = Time::Now();
    };

    for (const auto move : {InputSkillIndex::WeaponAttack, InputSkillIndex::WeaponAllyBuff}) {
        if (pressed(move) && MayChain(player->GetWeapon(), _comboIndex, isEnterState)) queue(move);
    }
    if (pressed(InputSkillIndex::RangeWeaponAttack) && player->CanUseRangedWeapon() &&
        MayChain(player->GetRangeWeapon(), _rangeComboIndex, isEnterState)) {
        queue(InputSkillIndex::RangeWeaponAttack);
    }
    for (const auto [button, slot] : ArtifactControls) {
        if (pressed(button) && player->Artifact(slot)) queue(button);
    }
    if (pressed(InputSkillIndex::Roll)) queue(InputSkillIndex::Roll);
}

bool PlayerUseSkillState::MayChain(const WeaponData* weapon, int comboIndex, bool isEnterState) const {
    if (!weapon) return false;
    // Entering the state or following a roll opens a chain without asking the weapon. The length
    // limit still holds: with three moves, counters 0 to 2 pass and 3 is refused until a reset.
    const bool mayFollow = isEnterState || weapon->CanCombo() || player->CurrentSkill() == player->SkillRoll();
    return mayFollow && (weapon->InfiniteCombo() || comboIndex < std::ssize(weapon->RuntimeCombo()));
}

bool PlayerUseSkillState::TryUseQueuedMove() {
    if (_nextMoveIndex == InputSkillIndex::None) return false;
    // A press at 5.00 can still be used at 5.04, but no longer at 5.06.
    if (Time::Now() - _lastProcessMoveIndexTime >= PressBufferTime) return false;

    Skill* current = player->CurrentSkill();
    // A roll or an artifact need not wait for the running skill to allow a follow-up, only for it
    // to allow a cancel. Weapon moves have to wait.
    const bool cutsIn = IsRollOrArtifact(_nextMoveIndex) && (!current || current->CanRollCancel());
    if (!cutsIn && !player->IsCanMoveNextSkill()) return false;

    if (cutsIn && current) {
        player->PlayAnimation(ActorAnims::Locomotion, {.fade = true});
        // The old skill is told of its cancel before the new one starts, while the pointer taken
        // above still stands for the skill being cut off.
        current->OnRollCancel();
    }
    UseSkill();
    return true;
}

void PlayerUseSkillState::UseSkill() {
    // Emptying the queue first means that a press is spent once, even if the move turns out to be
    // unusable.
    const InputSkillIndex move = std::exchange(_nextMoveIndex, InputSkillIndex::None);
    switch (move) {
    case InputSkillIndex::RangeWeaponAttack: UseRangeWeapon(); break;
    case InputSkillIndex::WeaponAttack: UseWeapon(false); break;
    case InputSkillIndex::WeaponAllyBuff: UseWeapon(true); break;
    case InputSkillIndex::Roll:
        ResetCombo();
        ResetComboRange();
        player->UseSkill(*player->SkillRoll());
        break;
    case InputSkillIndex::Artifact1: UseArtifact(SlotIndex::Artifacts1, move); break;
    case InputSkillIndex::Artifact2: UseArtifact(SlotIndex::Artifacts2, move); break;
    case InputSkillIndex::Artifact3: UseArtifact(SlotIndex::Artifacts3, move); break;
    case InputSkillIndex::None: break;
    }
}

void PlayerUseSkillState::UseWeapon(bool allyAimed) {
    const WeaponData* weapon = player->GetWeapon();
    if (!weapon) return;
    // The ranged move clears the melee combo in the same way, so at most one of the two counters
    // is above zero.
    ResetComboRange();
    player->ChangeRangeWeapon(false);
    if (Skill* skill = weapon->GetNextSkillWithAlternative()) player->UseWeaponSkill(*skill, _inputIndex, allyAimed);
    ++_comboIndex;
}

void PlayerUseSkillState::UseRangeWeapon() {
    const WeaponData* bow = player->GetRangeWeapon();
    if (!bow) return;
    ResetCombo();
    player->ChangeRangeWeapon(true);
    if (Skill* skill = bow->GetNextSkillWithAlternative()) player->UseRangeWeaponSkill(*skill, _inputIndex);
    ++_rangeComboIndex;
}

void PlayerUseSkillState::UseArtifact(SlotIndex slot, InputSkillIndex button) {
    Skill* skill = player->ArtifactSkill(slot);
    if (!skill) return;
    // Asked before availability, so a second press reaches a running skill even if it could not be
    // started afresh.
    if (skill->Performing()) return skill->OnPerformingUseSkill();
    if (!skill->Available()) return;

    const auto* quick = dynamic_cast<QuickActionSkill*>(skill);
    if (quick && quick->RunsBesideCurrentSkill()) {
        player->UseQuickSkill(*skill);
    } else {
        player->UseSkill(*skill, -1, _inputIndex, button);
    }
    player->OnUseArtifactSkill();
}

} // namespace Quorvane2::inline Actors
