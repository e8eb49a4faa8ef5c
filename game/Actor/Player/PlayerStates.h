#pragma once

#include "game/Actor/Player/Player.h"
#include "game/Actor/States/ActorState.h"

namespace Quorvane2::inline Actors {

/// Base of the states in which the hero answers the controls.
class PlayerState : public ActorState {
protected:
    explicit PlayerState(Player& owner) : ActorState(owner), player(owner) {}

    Weak<Player> player;
};

/// What standing and walking have in common.
class PlayerLocomotionState : public PlayerState {
protected:
    using PlayerState::PlayerState;

    void OnStateEnter(State* from, const Any& data) override;

    /// Brings the melee weapon back, shortly after the state was entered.
    void UpdateWeaponVisual();

    /// Leaves for the skill state if a button asks for it, and says so.
    bool TryUseSkill();

private:
    float _t = -1; ///< When it was entered; -1 once the weapon is shown.
};

class PlayerIdleState : public PlayerLocomotionState, public IIdleState {
public:
    explicit PlayerIdleState(Player& owner) : PlayerLocomotionState(owner) {}

protected:
    void OnStateEnter(State* from, const Any& data) override;
    void OnStateUpdate() override;
};

/// Walks by the stick, or to the target of an automatic walk, during which the buttons are not heard.
class PlayerMoveState : public PlayerLocomotionState {
public:
    explicit PlayerMoveState(Player& owner) : PlayerLocomotionState(owner) {}

protected:
    void OnStateEnter(State* from, const Any& data) override;
    void OnStateUpdate() override;
    void OnStateExit(State* to) override;

private:
    void UpdateAutoMove();
    void Stride();
};

/// Uses skills and chains them into combos. A press that comes a moment too early is kept for that moment.
class PlayerUseSkillState : public PlayerState {
public:
    explicit PlayerUseSkillState(Player& owner) : PlayerState(owner) {}

protected:
    void OnStateEnter(State* from, const Any& data) override;
    void OnStateUpdate() override;
    void OnStateExit(State* to) override;

private:
    void ResetCombo();
    void ResetComboRange();

    /// Queues this frame's press. Of several, the roll goes first, then artifacts, the ranged and the melee weapon.
    void ProcessNextMoveIndex(bool isEnterState);
    bool MayChain(const WeaponData* weapon, int comboIndex, bool isEnterState) const;

    /// Uses the queued move if it may be used now, and says so.
    bool TryUseQueuedMove();
    void UseSkill();
    void UseWeapon(bool allyAimed);
    void UseRangeWeapon();
    void UseArtifact(SlotIndex slot, InputSkillIndex button);
    bool IsSkillOver() const;

    int _comboIndex = 0;
    int _rangeComboIndex = 0;
    InputSkillIndex _nextMoveIndex = InputSkillIndex::None;
    int _inputIndex = 0;
    float _lastProcessMoveIndexTime = 0;
    float _lastTimeExitSkill = 0;
};

} // namespace Quorvane2::inline Actors
