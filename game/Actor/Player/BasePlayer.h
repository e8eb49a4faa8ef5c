#pragma once

#include <vector>

#include "game/Actor/Actor.h"
#include "game/Actor/Player/PlayerBuffs.h"
#include "game/Actor/Player/PlayerConfig.h"
#include "game/Actor/Player/PlayerItemBridge.h"
#include "game/Items/ItemTypes.h"
#include "game/Parameters/Parameters.h"
#include "game/Skills/QuickActionSkill.h"

namespace Quorvane2 {
inline namespace Events {
class UsingSkillEvent;
}
inline namespace GamePlay {
class IDropExecutor;
}
inline namespace Items {
class ArmorData;
}
inline namespace ParameterSystem {
class ParameterModify;
}
} // namespace Quorvane2

namespace Quorvane2::inline Actors {

/// The `attackId`s by which talents recognise particular attacks.
namespace AttackIds {
inline constexpr int TetheredBlades = 678;
inline constexpr int Dagger = 1515;
inline constexpr int Sword = 2200;
} // namespace AttackIds

/// What makes an actor the hero: stats from the profile's sheet and from timed buffs, the equipment of its class, a
/// roll and a heal of its own. The controls are `Player`'s.
///
/// A launcher instantiates it, gives it a bridge, a configuration and parameters, initialises it and calls
/// `OnEnterRoom`. It has no model of its own: that is the armour of its class's current skin.
class BasePlayer : public Actor {
public:
    // ---- Lifecycle, equipment and skills: BasePlayer.cpp

    void SetConfig(ActorConfig& newConfig, TeamConfig& newTeamConfig) override;
    void SetParameters(Parameters* value) override;
    void Tick() override;
    void CleanUp() override;
    void StopListenEvents() override;

    PlayerConfig* GetPlayerConfig() const { return playerConfig.Get(); }
    CharacterClassConfig* GetCharacterClassConfig() const;
    IPlayerItemBridge* PlayerItemBridge() const { return playerItemBridge.Get(); }
    void SetPlayerItemBridge(Ref<IPlayerItemBridge> bridge) { playerItemBridge = std::move(bridge); }
    const Ref<ArmorData>& GetArmor() const { return armor; }
    void SetArmor(Ref<ArmorData> value) { armor = std::move(value); }

    virtual void OnEnterRoom() { AttachSkills(); }
    virtual void OnRoomStart() { roomCleared = false; }

    /// Nothing harms the hero from here until the next `OnRoomStart`.
    void OnRoomClear();
    bool RoomCleared() const { return roomCleared; }

    /// Takes everything off, and ends ticking and input for good.
    virtual void OnExitRoom(bool backupPlayerData);

    virtual void UnEquipEquipment(EquipmentData& equipmentData, bool storeData) = 0;
    virtual void EquipEquipment(SlotIndex slotIndex, EquipmentData& equipmentData, bool storeData) = 0;
    void EquipSkin();
    void UnEquipSkin();

    /// Gives a hero that holds no melee weapon its class's default one.
    void SetupWeapon();
    void SetupEquipments() { SetupWeapon(); }

    /// The model is being taken off.
    void UnApplyModel();

    Skill* SkillRoll() const { return skillRoll.Get(); }
    QuickActionSkill* SkillHeal() const { return skillHeal.Get(); }
    bool SkillRollAvailable() const { return skillRoll && skillRoll->Available() && !IsPulling() && !IsStaggering(); }
    bool SkillHealAvailable() const { return skillHeal && skillHeal->Available() && !IsStaggering(); }

    /// Uses a skill beside the current one.
    void UseQuickSkill(Skill& skill, int attackIndex = -1, int inputIndex = -1,
                       InputSkillIndex inputSkillIndex = InputSkillIndex::None);
    void OnSkillStopped(Skill& skill) override;
    void OnUseArtifactSkill();
    void OnUseRangeAttack() {}
    void ChangeRangeWeapon(bool /*isChange*/) {}

    /// Walks there under the game's control. The signal is raised on every arrival until `StopAutoMove`.
    void AutoMove(const Vec3& position);
    void StopAutoMove() { isAutoMoving = false; }
    bool IsAutoMoving() const { return isAutoMoving; }
    const Vec3& AutoMoveTarget() const { return autoMoveTarget; }
    void TriggerAutoMoveComplete() const { OnAutoMoveComplete.Invoke(); }
    Signal<> OnAutoMoveComplete;

    /// While set, a standing hero does not start to walk.
    bool IsPauseMovement() const { return isPauseMovement; }
    void SetIsPauseMovement(bool value) { isPauseMovement = value; }

    /// Counts the distance walked, which may turn up souls.
    void UpdateMoveDistance(float value);

    // ---- Dealing and taking damage: BasePlayerCombat.cpp

    void OnDealDamageToEnemy(const DealtDamage& dealt) override;
    bool IgnoreDamageForce() const override;
    bool CanGetHitAnim() const override { return Actor::CanGetHitAnim() && !Attacking(); }
    void OnKnockDownRaising() override;
    void OnDead() override;
    void OnRevive() override;

    /// In god mode hit points never fall below 1; an invincible hero ignores hits altogether.
    void SetGodMode(bool active) { _godMode = active; }
    void SetInvincible(bool active) { _invincible = active; }

    // ---- Buffs: BasePlayerBuffs.cpp

    void BuffMushroom(MushroomBuff buff) { _mushroomBuff = buff; }
    virtual void BuffDefense(DefenseBuff buff) { _defenseBuff = buff; }
    void BuffApple(AppleBuff buff) { _appleBuff = buff; }
    void BuffStrengthPotion(StrengthPotionBuff buff) { _strengthPotionBuff = buff; }
    void BuffGuarding(GuardingBuff buff) { _guardingBuff = buff; }
    void BuffBloodEcho(BloodEchoBuff buff) { _bloodEchoBuff = buff; }
    void BuffFlameGod(FlameGodBuff buff) { _flameGodBuff = buff; }
    void ClearStatusEffects() override;

    // ---- Stats, read from the sheet at every call. Those that take working out: BasePlayerStats.cpp

    bool IsPlayer() const final { return true; }
    float MaxHp() const override { return Stat(&Parameters::FinalMaxHp); }
    float RunSpeed() const override;
    float MoveSpeedBonus() const override;

    int WeaponDamage() const override;
    float WeaponCriticalChance() const override { return Stat(&Parameters::MeleeWeaponCriticalChanceBonus); }
    float WeaponCommittedBonus() const override { return Stat(&Parameters::MeleeCommitedBonus); }
    float MeleeAttackSpeedBonus() const override;
    int OffHandWeaponDamage() const override;
    float OffHandWeaponCriticalChance() const override { return Stat(&Parameters::RangedWeaponCriticalChanceBonus); }
    float OffHandWeaponCommittedBonus() const override { return Stat(&Parameters::RangedCommitedBonus); }
    bool IsPenetrateRanged() const override;

    /// 0 without a ranged weapon.
    int ArrowPerBundle() const;

    float CriticalChanceBonus() const override;
    float CriticalDamageBonus() const override { return Stat(&Parameters::CriticalDamageBonus); }
    float MissChance() const override { return Stat(&Parameters::MissChance); }
    float DamageBonus() const override { return Stat(&Parameters::DamageBonus); }
    float FinalDamageBonus() const override { return Stat(&Parameters::FinalDamageBonus); }
    float WeaponDamageBonus() const override;
    float PetDamageBonus() const override { return Stat(&Parameters::PetDamageBonus); }
    float SnowBallCoolDown() const override { return Stat(&Parameters::ThrowSnowBall); }

    float SlowDurationBonus() const override { return Stat(&Parameters::SlowDurationBonus); }
    float StaggerDurationBonus() const override { return Stat(&Parameters::StaggerDurationBonus); }
    float BonusDamageDot() const override { return Stat(&Parameters::BonusDamageDot); }
    float BurnDamageBonus() const override { return Stat(&Parameters::BurnDamageBonus); }
    float BurnDurationBonusFlat() const override { return Stat(&Parameters::BurnBonusDurationFlat); }
    float PoisonDurationBonusFlat() const override { return Stat(&Parameters::PoisonBonusDurationFlat); }
    float BleedDurationBonusFlat() const override { return Stat(&Parameters::BleedBonusDurationFlat); }
    int BleedStackBonus() const override { return RoundToInt(Stat(&Parameters::BleedStackBonus)); }
    bool DealBurnSpread() const override { return Stat(&Parameters::BurnSpreadBonus) > 0; }

    bool IgnoreDamage() const override { return _invincible || roomCleared; }
    float Evade() const override;
    float DamageReduction() const override;
    float DamageTaken() const override { return Stat(&Parameters::DamageTaken); }
    float DamageDotReduction() const override;
    bool StaggerResist() const override { return parameters && parameters->StaggerResist->BoolValue(); }
    bool KnockdownResist() const override { return parameters && parameters->KnockdownResist->BoolValue(); }
    float DamageReflection() const override { return Stat(&Parameters::DamageReflection); }
    float DamageReflectionByMaxHp() const override { return Stat(&Parameters::DamageReflectionByMaxHp); }
    float DamageReflectionAoe() const override { return _bloodEchoBuff.ReflectAoe(); }

    float HealExtra() const override { return Stat(&Parameters::ExtraHeal); }
    float LifeSteal() const override { return Stat(&Parameters::LifeSteal); }
    float LifeStealByEnemyHpDie() const override { return Stat(&Parameters::LifeStealByEnemyHpDie); }
    float HealRefreshmentBonus() const override { return Stat(&Parameters::HealRefreshmentBonus); }

    float LootingBonus() const override { return Stat(&Parameters::LootingBonus); }
    float LuckOfTheSea() const override { return Stat(&Parameters::LuckOfTheSea); }
    float FragmentSoulsBonusChance() const override { return Stat(&Parameters::FragmentSoulsBonusChance); }
    float MoveToClaimSoulFragment() const { return Stat(&Parameters::MoveToClaimSoulFragment); }

protected:
    /// 0 until the hero has been given its sheet.
    float Stat(Ref<Parameter> Parameters::* stat) const { return parameters ? (*parameters.*stat)->Value() : 0; }

    void InitProperties() override;
    int GetAttackIndex() override;
    void OnUseWeaponSkill() override;

    virtual void OnWeaponDealDamage(const DealtDamage& dealt);
    virtual void TryLifeSteal(float damage, int attackId);

    /// Heals `share` of `damage`, and at least 1, if the share is above 0.
    void StealLife(float share, float damage);

    void ReduceHp(float value, ActorType attackerType) override;

    /// A class's last resort against a fatal hit: gives the hit points that the hero is left with.
    virtual float SurviveFatalHit(float hpLeft) { return hpLeft; }
    void DealDamageReflection(IDamageTaker& attacker, int damage) override;
    void DealDamageReflectionAoe(int damage) override;
    void HandleDamageForce(DamageType damageType, CombinedDamageForceData force) override;
    CombinedDamageForceData EvaluateDamageForceSecond(CombinedDamageForceData force) override;
    virtual void OnBeKnockdownOrPull() {}

    void UpdateStatusEffect() override;
    virtual void UpdateBuff();

    /// For every frame of a heal over time, which shows nothing.
    void Regenerate(float shareOfMaxHpPerSecond);

    /// While it is set, the hero gives way to no one.
    void SetUnyielding(bool unyielding);

    bool despawning = false;

private:
    DESCRIBED(BasePlayer);

    void EquipClass();
    void UnEquipClass();
    void ApplyClassParam();
    void UnApplyClassParam();
    void AttachEquipments();
    void DetachEquipments();
    void AttachSkills();
    void DetachSkills();
    Routine SetupModelDelay();

    void OnMaxHpChanged(float oldValue, float newValue);
    void StopFollowingMaxHp();
    void HealShareOfMaxHp(float share);
    void OnWeaponKill(DamageType damageType);
    void TryLifeStealByDeadEnemy(float enemyHpDie);
    void TryWeaponRefreshmentHealSkill(bool isRangeWeapon);
    void Flinch(const Vec3& hitDirection);
    void UpdateEnchantmentFx();

    Ref<Skill> rollSkill;
    Ref<QuickActionSkill> healSkill;
    Ref<UsingSkillEvent> usingSkillEvent;
    Ref<IDropExecutor> dropConfigCommon;
    Ref<CharacterClassConfig> characterClassConfig;

    // All optional, and on the hero but for the template `bloodEchoAoeFx`.
    Ref<ParticleSystem> luckOfSeaParticle, prospectorParticle, luckExploreParticle;
    Ref<ParticleSystem> thornsParticle, protectionParticle, recklessParticle, leechingFx, reviveFx;
    Ref<ParticleSystem> mushroomBuffFx, mushroomSpeedBuffFx, defenseBuffFx, appleBuffFx, strengthPotionBuffFx;
    Ref<ParticleSystem> bloodEchoBuffFx, bloodEchoAoeFx, flameGodBuffFx;

    Ref<PlayerConfig> playerConfig;
    Ref<IPlayerItemBridge> playerItemBridge;
    Ref<ArmorData> armor;
    std::vector<Ref<ParameterModify>> runtimeParameterModifies;
    Ref<Skill> skillRoll;
    Ref<QuickActionSkill> skillHeal;

    MushroomBuff _mushroomBuff;
    DefenseBuff _defenseBuff;
    AppleBuff _appleBuff;
    StrengthPotionBuff _strengthPotionBuff;
    GuardingBuff _guardingBuff;
    BloodEchoBuff _bloodEchoBuff;
    FlameGodBuff _flameGodBuff;

    bool isAutoMoving = false;
    bool isPauseMovement = false;
    Vec3 autoMoveTarget;
    bool roomCleared = false;
    bool _godMode = false;
    bool _invincible = false;
    int _lastAttackIndex = 0;
    float _lastTimeKnockdown = 0; ///< When it last began to rise.
    float _moveDistance = 0;      ///< Walked since the last roll for souls.
};

} // namespace Quorvane2::inline Actors
