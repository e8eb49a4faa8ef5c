/*
 * Keeps the hero's run going between spawn and exit: it publishes the hero in a shared variable,
 * builds its states, pays for shots in arrows, heals and revives, and looks up artifacts. The tick
 * counts the bow's cooldown down and runs a pressed heal itself, while the other buttons are left
 * to the states. The button records it reads are written by the input handlers and cleared in the
 * late tick, so a heal has to be taken up in the tick between.
 */
#include "game/Actor/Player/Player.h"

#include <algorithm>

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Input/InputAction.h"
#include "engine/Reflection/Describe.h"
#include "framework/Variables/MediaVariables.h"
#include "framework/Variables/Variables.h"
#include "game/Actor/Player/PlayerStates.h"
#include "game/Actor/States/CommonStates.h"
#include "game/Actor/States/DeadStates.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/GamePlay/Interactables/InteractableManager.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/GamePlay/Rewards/RewardConfig.h"
#include "game/Helper/OptionalFx.h"
#include "game/Items/ArtifactData.h"
#include "game/Items/WeaponData.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline Actors {

namespace {

// In seconds, like the two buff times below.
constexpr float ReviveInvisibleTime = 4.5f;
constexpr float MinStrengthPotionTime = 20;
constexpr float MinAppleTime = 3;

/// With no more arrows than this, the chance of a free shot is doubled.
constexpr float FewArrows = 7;

} // namespace

// The fields marked Required are dereferenced without a check throughout the class. The events,
// isMoving and the interactable manager may be left empty and are tested before each use.
ENGINE_TYPE(Player, BasePlayer) {
    FIELD(playPersistentData).Required();
    FIELD(player).Required();
    FIELD(mainCamera).Required();
    FIELD(beginMoveEvent);
    FIELD(tapAttackEvent);
    FIELD(tapBowEvent);
    FIELD(tapHealEvent);
    FIELD(tapRollEvent);
    FIELD(tapArtifact1Event);
    FIELD(tapArtifact2Event);
    FIELD(tapArtifact3Event);
    FIELD(isMoving);
    FIELD(runData).Required();
    FIELD(levelUpFx);
    FIELD(levelUpFeedback);
    FIELD(interactableManager);
    FIELD(playerMoveInput).Required();
    FIELD(playerRollInput).Required();
    FIELD(playerAttackInput).Required();
    FIELD(playerAttackRangeInput).Required();
    FIELD(playerHealInput).Required();
    FIELD(playerArtifact1Input).Required();
    FIELD(playerArtifact2Input).Required();
    FIELD(playerArtifact3Input).Required();
    FIELD(playerAllyBuffInput).Required();
    METHOD(OnLevelUp);
    METHOD(Revive);
    METHOD(ForceSetHP);
}

Player::Player() {
    // The presses are cleared in LateTick. Without it one press would count in every frame.
    lateTick = true;
}

void Player::BindVariable() {
    BasePlayer::BindVariable();
    player->SetValue(this);
}

void Player::UnbindVariable() {
    BasePlayer::UnbindVariable();

    // The next scene's hero may have taken the variable over already.
    if (player->Value() == this) player->SetValue(nullptr);
}

void Player::InitProperties() {
    // Cleared before the base sets up, because MaxHp() answers with the cached value as long as
    // that is above 0 and would hide the new stats.
    _cachedMaxHp = 0;
    BasePlayer::InitProperties();
    rangeAttackCoolDown = 0;
    _canCoolDownRangeSkill = true;
    // Starts the press counters at 0 again as well as dropping the presses.
    inputs = {};
    OnStopMoveState();
}

void Player::InitStateMachine() {
    SetStates({New<AppearState>(*this, false), New<PlayerIdleState>(*this), New<PlayerMoveState>(*this),
               New<PlayerUseSkillState>(*this), New<GetHitState>(*this), New<KnockdownState>(*this),
               New<StaggerState>(*this), New<DeadAnimState>(*this)});
    // Needs the states registered above.
    ToIdleState();
}

void Player::Tick() {
    BasePlayer::Tick();
    // The base tick comes first, so a hero that starts to despawn in it neither cools down nor
    // heals afterwards.
    if (despawning) return;
    if (_canCoolDownRangeSkill && rangeAttackCoolDown > 0) rangeAttackCoolDown -= Time::DeltaTime();
    ExecutingArtifact();
}

// Runs the heal, despite the name. The skill is dereferenced unchecked, because HandleHeal records
// a press only once SkillHealAvailable() has agreed.
void Player::ExecutingArtifact() {
    if (!inputs.heal.IsExecuting()) return;
    UseQuickSkill(*SkillHeal());
    OnUseSkillHeal();
}

// The maximum is stored before the base runs, while the equipment still counts towards it. The
// base gets false whatever the caller passed.
void Player::OnExitRoom(bool) {
    _cachedMaxHp = MaxHp();
    BasePlayer::OnExitRoom(false);
}

void Player::ClearStatusEffects() {
    BasePlayer::ClearStatusEffects();
    ResetFx(levelUpFx);
}

void Player::OnLevelUp() {
    PlayIfSet(levelUpFeedback);
    PlayIfSet(levelUpFx);
    Heal({.amount = MaxHp()});
}

void Player::Revive() {
    Heal({.amount = MaxHp(), .revive = true});
    ClearStatusEffects();
    isDying = raisedDieEvent = false;
    _canCoolDownRangeSkill = true;
    // A routine left from an earlier revive would end the new one's protection early: with revives
    // at 0 s and 3 s, it would switch it off at 4.5 s instead of 7.5 s.
    invisibleRevive.Stop();
    invisibleRevive = StartRoutine(InvisibleRevive());
    OnRevive();
    ChangeState<AppearState>();
}

Routine Player::InvisibleRevive() {
    SetIsInvisible(true);
    co_await WaitSeconds(ReviveInvisibleTime);
    SetIsInvisible(false);
}

// The value is a duration with a floor: a strength potion worth 5 lasts 20 s, one worth 25 lasts
// 25 s, and an apple worth 0 lasts 3 s.
void Player::Collect(RewardType type, float value) {
    if (type == RewardType::StrengthPotion) BuffStrengthPotion({{std::max(MinStrengthPotionTime, value)}});
    if (type == RewardType::Apple) BuffApple({{std::max(MinAppleTime, value)}});
}

bool Player::IsMoving() const {
    return isMoving && isMoving->Value();
}

void Player::OnBeginMoveState() {
    if (beginMoveEvent) beginMoveEvent->Raise();
    if (isMoving) isMoving->SetValue(true);
}

void Player::OnStopMoveState() {
    if (isMoving) isMoving->SetValue(false);
}

// The run counts arrows as fractions of a bundle. With 20 to a bundle an arrow costs 0.05, and the
// strict comparison means that exactly 0.05 left is not enough.
bool Player::CanUseRangedWeapon() const {
    return GetRangeWeapon() && runData->ArrowBundle() > ArrowCost();
}

// The arrow count is checked again here, since the button handler looks only at the weapon and its
// cooldown. The arrow is paid before the base performs the skill.
void Player::UseRangeWeaponSkill(Skill& skill, int inputIndex) {
    if (!CanUseRangedWeapon()) return;
    rangeAttackCoolDown = GetRangeWeapon()->CoolDown();
    if (!IsShotFree()) runData->SetArrowBundle(runData->ArrowBundle() - ArrowCost());
    BasePlayer::UseRangeWeaponSkill(skill, inputIndex);
}

// Compares in bundles: with 20 arrows to a bundle, the chance doubles at 0.35 bundles or less, so
// 0.2 becomes 0.4. The arrow about to be shot is still in the count.
bool Player::IsShotFree() const {
    const float chance = Stat(&Parameters::NonConsumeAmmoChance);
    const bool runningOut = runData->ArrowBundle() <= FewArrows / static_cast<float>(ArrowPerBundle());
    // Testing for 0 first matters, because a roll of exactly 0 would pass the comparison even
    // without the stat.
    return chance > 0 && EngineRandom().Value() <= (runningOut ? chance * 2 : chance);
}

// The share of the wait that is left: 1.5 s of a 2 s cooldown gives 0.75. A bow without a cooldown
// gives 0 rather than a division by zero.
float Player::RangeAttackCoolDownRatio() const {
    const WeaponData* bow = GetRangeWeapon();
    return bow && bow->CoolDown() != 0 ? rangeAttackCoolDown / bow->CoolDown() : 0;
}

ArtifactData* Player::Artifact(SlotIndex slotTarget) const {
    const int index = slotTarget == SlotIndex::Artifacts3 ? 3 : slotTarget == SlotIndex::Artifacts2 ? 2 : 1;
    return PlayerItemBridge() ? PlayerItemBridge()->GetArtifact(index) : nullptr;
}

Skill* Player::ArtifactSkill(SlotIndex slotIndex) const {
    const ArtifactData* artifact = Artifact(slotIndex);
    return artifact ? artifact->RuntimeSkill() : nullptr;
}

// A skill that is already running is asked whether it takes another press, not whether it is
// available.
bool Player::CheckArtifactCanUse(SlotIndex slotIndex) const {
    const Skill* skill = ArtifactSkill(slotIndex);
    return skill && (skill->Performing() ? skill->CanPerformingUseSkill() : skill->Available());
}

void Player::EquipEquipment(SlotIndex slotIndex, EquipmentData& equipmentData, bool storeData) {
    playPersistentData->EquipEquipment(slotIndex, equipmentData, storeData);
}

void Player::UnEquipEquipment(EquipmentData& equipmentData, bool storeData) {
    playPersistentData->UnEquipEquipment(&equipmentData, storeData);
}

} // namespace Quorvane2::inline Actors
