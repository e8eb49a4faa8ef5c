#pragma once

#include "game/Actor/Player/BasePlayer.h"

namespace Engine {
class InputAction;
}

namespace Velmora {
inline namespace Events {
class Event;
}
inline namespace Variables {
class BooleanVariable;
class CameraVariable;
} // namespace Variables
} // namespace Velmora

namespace Quorvane2 {
inline namespace Data {
class PlayPersistentDataSO;
}
inline namespace GamePlay {
class InteractableManager;
class RunData;
enum class RewardType;
} // namespace GamePlay
inline namespace Variables {
class PlayerVariable;
}
} // namespace Quorvane2

namespace Quorvane2::inline Actors {

/// What one button has done. A press shows for one frame; a button that is still held is known by its index.
class SkillInput {
public:
    enum class InputState { None, Execute };

    bool IsExecuting() const { return state == InputState::Execute; }
    void Execute() { state = InputState::Execute; }
    void Reset() { state = InputState::None; }

    /// Counts presses and releases, from 0 to 999 and round again.
    int Index() const { return index; }
    void IncreaseIndex() { index = (index + 1) % 1000; }

private:
    InputState state = InputState::None;
    int index = 0;
};

/// The hero's buttons.
struct PlayerInputs {
    SkillInput weapon;
    SkillInput rangeWeapon;
    SkillInput roll;
    SkillInput heal;
    SkillInput artifact1;
    SkillInput artifact2;
    SkillInput artifact3;
    SkillInput weaponAllyBuff;

    /// Null for a kind that has no button.
    SkillInput* Of(InputSkillIndex button);
    const SkillInput* Of(InputSkillIndex button) const { return const_cast<PlayerInputs*>(this)->Of(button); }
};

/// The hero under the player's control. In each frame the input actions write the button records, the states turn them
/// into skills during the tick, and the late tick clears the presses.
class Player : public BasePlayer {
public:
    Player();

    // ---- Lifecycle, ammunition and artifacts: Player.cpp

    void BindVariable() override;
    void Tick() override;
    void UnbindVariable() override;
    void OnExitRoom(bool backupPlayerData) override;

    /// Stays as it was once the hero has left, and its equipment has come off.
    float MaxHp() const override { return _cachedMaxHp > 0 ? _cachedMaxHp : BasePlayer::MaxHp(); }
    void ForceSetHP(float hp) { SetHp(hp); }
    void ClearStatusEffects() override;
    void OnLevelUp();

    /// Back to full health, and left alone by enemies for a few seconds.
    void Revive();

    /// Starts the buff of an apple or a strength potion. Other pickups mean nothing to the hero itself.
    void Collect(RewardType type, float value);

    int ZoneIndex() const { return zoneIndex; }
    void SetZoneIndex(int value) { zoneIndex = value; }

    bool IsMoving() const override;
    void OnBeginMoveState();
    void OnStopMoveState();

    /// Whether it holds a ranged weapon and more than one arrow.
    bool CanUseRangedWeapon() const;
    void UseRangeWeaponSkill(Skill& skill, int inputIndex) override;

    /// Seconds until the next shot. They do not pass while the button is held.
    float RangeAttackCoolDown() const { return rangeAttackCoolDown; }
    void SetRangeAttackCoolDown(float seconds) { rangeAttackCoolDown = seconds; }
    float RangeAttackCoolDownRatio() const;

    /// Any slot but the second and third artifact's means the first. Null for an empty one.
    ArtifactData* Artifact(SlotIndex slotTarget) const;
    Skill* ArtifactSkill(SlotIndex slotIndex) const;
    bool CheckArtifactSkill(SlotIndex slotIndex) const { return ArtifactSkill(slotIndex) != nullptr; }
    bool CheckArtifactCanUse(SlotIndex slotIndex) const;

    void EquipEquipment(SlotIndex slotIndex, EquipmentData& equipmentData, bool storeData) override;
    void UnEquipEquipment(EquipmentData& equipmentData, bool storeData) override;

    // ---- Buttons: PlayerInput.cpp

    void ListenEvents() override;
    void LateTick() override;
    void StopListenEvents() override;

    const PlayerInputs& Buttons() const { return inputs; }

    /// The game time of the last input to any hero.
    static float LastTimeInput();

    void HandleRoll();
    void HandleHeal();
    void HandleAttackDown();
    void HandleAttackUp() { Release(inputs.weapon); }
    void HandleRangeAttackDown();
    void HandleRangeAttackUp();
    void HandleAllyBuffDown();
    void HandleAllyBuffUp() { Release(inputs.weaponAllyBuff); }
    void HandleArtifact1Down() { PressArtifact(SlotIndex::Artifacts1, InputSkillIndex::Artifact1, tapArtifact1Event); }
    void HandleArtifact2Down() { PressArtifact(SlotIndex::Artifacts2, InputSkillIndex::Artifact2, tapArtifact2Event); }
    void HandleArtifact3Down() { PressArtifact(SlotIndex::Artifacts3, InputSkillIndex::Artifact3, tapArtifact3Event); }
    void HandleArtifact1Up() { Release(inputs.artifact1); }
    void HandleArtifact2Up() { Release(inputs.artifact2); }
    void HandleArtifact3Up() { Release(inputs.artifact3); }

    /// Forgets every press but that of `curIndex`.
    void ResetInput(InputSkillIndex curIndex);
    bool GetChargingInputRelease(int index, InputSkillIndex inputSkillIndex) const override;

    // ---- Sticks and aim assist: PlayerAim.cpp

    /// The move stick and the aim stick, as unit directions on the ground or zero.
    const Vec3& JoystickInput() const { return joystickInput; }
    const Vec3& RightJoystickInput() const { return rightJoystickInput; }

    /// For an attack button that is being dragged.
    void HandleAim(Vec2 direction);

    /// From the screen to the ground, as the camera sees it.
    Vec3 ConvertJoystickDirection(Vec2 inputDir) const;

    Vec3 AimedDirection() const override { return _aimedDirection; }
    Vec3 ForwardDirection() const override;
    Vec3 GetMoveDirection() const override { return joystickInput; }

    /// Falls back on breakables when no enemy is in the cone.
    IDamageTaker* GetAimedEnemy(const Vec3& forward, float range, bool followAngle) override;

protected:
    void InitProperties() override;
    void InitStateMachine() override;
    void UpdateDirection() override;
    Vec3 EvaluatePullForce(const Vec3& force, float rawForce, bool canEscape) override;
    void OnBeKnockdownOrPull() override;
    virtual void OnUseSkillHeal() {}

private:
    DESCRIBED(Player);

    /// The heal works in every state.
    void ExecutingArtifact();
    bool IsShotFree() const;

    /// One arrow, in the bundles that the run counts.
    float ArrowCost() const { return 1 / static_cast<float>(ArrowPerBundle()); }
    Routine InvisibleRevive();

    static void StampInput();
    void Press(InputSkillIndex button);
    void PressArtifact(SlotIndex slot, InputSkillIndex button, const Ref<Event>& tapEvent);
    void Release(SkillInput& button);

    Ref<PlayPersistentDataSO> playPersistentData;
    Ref<PlayerVariable> player;
    Ref<CameraVariable> mainCamera;
    Ref<BooleanVariable> isMoving;
    Ref<RunData> runData;
    Ref<InteractableManager> interactableManager; ///< While it has an offer, the attack button takes that up instead.
    Ref<ParticleSystem> levelUpFx;
    Ref<Feedback> levelUpFeedback;

    Ref<Event> beginMoveEvent;
    Ref<Event> tapAttackEvent, tapBowEvent, tapHealEvent, tapRollEvent;
    Ref<Event> tapArtifact1Event, tapArtifact2Event, tapArtifact3Event;

    Ref<InputAction> playerMoveInput, playerRollInput, playerHealInput;
    Ref<InputAction> playerAttackInput, playerAttackRangeInput, playerAllyBuffInput;
    Ref<InputAction> playerArtifact1Input, playerArtifact2Input, playerArtifact3Input;

    PlayerInputs inputs;
    Vec3 joystickInput;
    Vec3 rightJoystickInput;
    Vec3 _aimedDirection;
    int zoneIndex = 0;
    float rangeAttackCoolDown = 0;
    bool _canCoolDownRangeSkill = true;
    float _cachedMaxHp = 0;
    RoutineHandle invisibleRevive;
};

} // namespace Quorvane2::inline Actors
