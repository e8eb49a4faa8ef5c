#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Any.h"
#include "framework/Core/BaseMono.h"
#include "framework/FiniteStateMachine/StateMachine.h"
#include "game/Actor/ActorConfig.h"
#include "game/Actor/ActorStats.h"
#include "game/Actor/IActor.h"
#include "game/Actor/Movement/IActorMovement.h"
#include "game/Combat/IDamageTaker.h"
#include "game/SubCombat/BuffFx.h"

namespace Engine {
class ParticleSystem;
class Renderer;
class SkinnedMeshRenderer;
} // namespace Engine

namespace Quorvane2 {
inline namespace Animators {
class AnimatorEventListener;
}
inline namespace Events {
class ActorEvent;
class EvaluateDamageEvent;
class PostApplyDamageEvent;
class TakeStatusEffectDamageEvent;
} // namespace Events
inline namespace Helpers {
class ApplyMeshRendererParticle;
}
inline namespace SubCombat {
class TextSpawner;
}
} // namespace Quorvane2

namespace Quorvane2::inline Actors {

class AllyHitBox;
class BodyPart;
class HeadPivot;
class LockPivot;

/// The amounts of one floating damage text, by kind. Those above 0 are shown.
struct DamageAmounts {
    float physic = 0;
    float fire = 0;
    float ice = 0;
    float poison = 0;
    float electric = 0;
    float bleed = 0;
    bool isCritical = false;
};

/// The base of every fighter: heroes, enemies, pets and bees. It owns the hit points, the team, the state machine, the
/// current skill, the weapons and the status effects. A subclass supplies stats and states, and extends the hooks.
///
/// A spawner takes one from the pools, calls `SetConfig`, initialises it and calls `OnAppear`. At death it is left to
/// its dead state, which despawns it. That can happen inside a hit, so any call that deals damage may come back to an
/// actor that is parked already, with its skill stopped and its effects cleared.
///
/// Each section below has a source file of its own. What overrides an interface is explained there.
class Actor : public BaseMono, public IActor, public IDamageTaker, public ActorStats {
public:
    static constexpr float MaxPullHp = 1;

    // ---- Lifecycle, teams and movement: Actor.cpp

    /// Also joins the team.
    virtual void SetConfig(ActorConfig& newConfig, TeamConfig& newTeamConfig);
    void SetParameters(Parameters* value) override;

    void ListenEvents() override;
    void DoEnable() override;
    void Initialize() override;
    void Tick() override;
    void CleanUp() override;
    void StopListenEvents() override;
    void UnbindVariable() override;
    void Validate(Validation& check) const override;

    /// Makes its entrance.
    void OnAppear();
    void Despawn(const Vec3& position) override;

    /// Tells the listeners without returning to the pools.
    void TriggerDespawnEvent() { onDespawnEvent.Invoke(*this); }
    Signal<IActor&>& OnDespawnEvent() final { return onDespawnEvent; }

    const ActorConfig& Config() const { return *config; }
    ActorType Type() const override { return config ? config->type : ActorType::None; }
    TeamConfig* GetTeamConfig() const final;
    Parameters* GetParameters() const final;
    virtual bool IsPlayer() const { return false; }
    bool IsPreview() const final { return isPreview; }
    void SetIsPreview(bool value) { isPreview = value; }
    bool Destroyed() const final { return IsDestroyed(); }
    bool Initialized() const final { return initialized; }
    void SetInitialized(bool value) final { initialized = value; }

    StateMachine& GetStateMachine() const { return *stateMachine; }
    bool IsIdle() const;
    void ToIdleState() final;

    /// False while it is staggered, knocked down, pulled or reeling from a hit.
    virtual bool CanPerformAction() const;

    RoutineHandle StartRoutine(Routine routine) final { return BaseMono::StartRoutine(std::move(routine)); }
    void StopRoutine(const RoutineHandle& routine) final { BaseMono::StopRoutine(routine); }

    /// Logs what an enemy is doing.
    void Test() const;

    Transform& GetTransform() const final { return BaseMono::GetTransform(); }
    Vec3 Position() const final { return GetTransform().Position(); }
    IActorMovement& ActorMovement() const;
    virtual bool IsMoving() const { return false; }
    float RunSpeed() const override { return 0; }
    float RotateSpeed() const override { return config->rotateSpeed * slowFactor; }
    float Radius() const final { return ActorMovement().Radius(); }
    bool DashConstant() const final { return dashConstant; }
    void SetDashConstant(bool value) final { dashConstant = value; }

    void Warp(const Vec3& position) final { ActorMovement().Warp(position); }
    void MovePosition(const Vec3& position, float speed, float rotateSpeed, float stoppingDistance) final;
    void MoveDirection(const Vec3& direction, float speed) final;
    void RotateDirection(const Vec3& direction, float rotateSpeed, bool immediately) final;
    void StopMovement() final { ActorMovement().Stop(); }
    void DisableMovement() final { ActorMovement().DisableMovement(); }
    void EnableMovement() final { ActorMovement().EnableMovement(); }
    void EnableMovementCollision() final { ActorMovement().EnableMovementCollision(); }
    void DisableMovementCollision() final { ActorMovement().DisableMovementCollision(); }
    float MovementCollisionRadius() const final { return Radius(); }
    void ChangeMovementCollisionRadius(float radius) final { ActorMovement().ChangeRadius(radius); }

    // ---- Targets: ActorTargeting.cpp

    DamageTakerCollection& AllyCollection() const final;
    DamageTakerCollection& EnemyCollection() const final;
    void AddToAllyCollection();
    void RemoveFromAllyCollection();

    bool CanBeTarget() const override { return Alive() && !isInvisible; }
    bool IsInvisible() const final { return isInvisible; }
    void SetIsInvisible(bool value) final { isInvisible = value; }

    Vec3 AimedDirection() const override { return GetTransform().Forward(); }
    Vec3 ForwardDirection() const override { return GetTransform().Forward(); }
    Vec3 GetMoveDirection() const override { return GetTransform().Forward(); }
    Vec3 GetAimPosition() final;
    IDamageTaker* AimedEnemy() const final { return aimedEnemy.Get(); }
    void SetAimedEnemy(IDamageTaker* enemy) { aimedEnemy = enemy; }

    /// The last results of `GetAimedEnemy` and `GetNearestEnemy`.
    IDamageTaker* AimedTarget() const { return aimedTarget.Get(); }
    IDamageTaker* NearestTarget() const { return nearestTarget.Get(); }

    /// The enemy that the current or next skill's aim assist picks: the nearest in its cone or, with `followAngle`,
    /// the one most nearly ahead.
    virtual IDamageTaker* GetAimedEnemy(const Vec3& forward, float range, bool followAngle);
    IDamageTaker* GetNearestEnemy(float range, const DamageTakerSet* except = nullptr) override;
    IDamageTaker* GetRandomEnemy(float range, const DamageTakerSet* except = nullptr) const final;
    std::vector<IDamageTaker*> GetEnemyInRadius(const Vec3& position, float range) const final;
    float GetEnemyDistance() const final;
    bool IsEnemyInAttackRange(float offset) final;
    bool IsEnemyStunned() const { return aimedEnemy && aimedEnemy->IsStaggering(); }

    // ---- Hits, healing and death: ActorDamage.cpp

    float Hp() const final { return _hp; }
    void SetHp(float value);
    float MaxHp() const override { return 0; }
    float HpRatio() const final { return _hp / MaxHp(); }
    bool Alive() const override { return HpRatio() > 0; }
    Signal<float, float>& OnHpChanged() final { return onHpChanged; }
    void TriggerHpChanged(float oldValue, float newValue) const { onHpChanged.Invoke(oldValue, newValue); }

    HitType GetHitType() const { return config->hitType; }
    HitType TakeDamage(const CombinedDamageData& combinedDamage) override;
    void ApplyTrueDamage(float damage, ActorType attackerType) final;

    /// Capped by the configuration, and negative when the actor takes extra damage.
    float GetDamageReduction() const;
    int GetHitCount() const { return getHitCount; }
    void ResetGetHitCount() { getHitCount = 0; }
    float LastTimeGetHit() const { return lastTimeGetHit; }
    float LastTimeTakeDamage() const { return lastTimeTakeDamage; }

    DamageSourceData GetDamageSourceData() final;
    void OnDealDamageToEnemy(const DealtDamage&) override {}
    void OnCriticalDamage() override {}
    float MeleeAttackSpeedBonus() const override { return 0; }
    bool IsPenetrateRanged() const override { return false; }

    float Heal(const HealData& healData) final;

    /// The first heal comes at once.
    void StartPeriodicHealing(const HealData& healData, int healCount, float interval);

    /// From the fatal hit until the next spawn or a revive.
    virtual bool IsDying() const { return isDying; }
    void InstantDead(const CombinedDamageForceData& force) override;
    void ToDeadState(const CombinedDamageForceData& force) override;
    void OnRevive() override;

    /// For the dead states: the body has fallen; the body bursts and is gone.
    virtual void OnDead() { TurnOffHitBox(); }
    virtual void DeadExplode();

    // ---- Knock-back, knock-down and pull: ActorForces.cpp

    const CombinedDamageForceData& DamageForce() const { return damageForce; }
    bool IsKnockingBack() const { return damageForce.IsRunning(DamageForceType::KnockBack); }
    bool IsKnockingDown() const { return damageForce.IsRunning(DamageForceType::Knockdown); }
    bool IsPulling() const { return damageForce.IsRunning(DamageForceType::Pull); }

    virtual bool IgnoreDamageForce() const;
    bool IsIgnoreKnockBack() const { return isIgnoreKnockBack; }
    void SetIsIgnoreKnockBack(bool value) { isIgnoreKnockBack = value; }
    bool CanBePulled() const { return !IgnoreDamageForce() && _pullHp > 0; }
    bool CanBeKnockBack() const;
    virtual bool CanBeKnockDown() const;
    virtual bool CanGetHitAnim() const;

    /// Ends the running force, of whatever type.
    virtual void ResetKnockBack() {
        damageForce = {};
        isPushSpent = false;
    }

    /// For the reaction states.
    virtual void OnGetHitEnded() {}
    virtual void OnKnockDownRaising() {}
    void OnKnockDownEnded() { ExtendLastTimeAttack(); }
    void OnBreakEnded() { ExtendLastTimeAttack(); }

    // ---- Status effects: ActorStatusEffects.cpp

    bool CanBeSlow() const { return config->canBeSlow; }
    bool CanBeStagger() const { return config->canBeStagger; }
    bool CanBeCinch() const final { return config->canBeCinch; }

    bool IsStaggering() const final { return static_cast<bool>(_stagger); }
    bool IsCinch() const final { return static_cast<bool>(_cinch); }
    bool IsBlind() const { return static_cast<bool>(_blind); }
    bool IsSlowing() const { return !_slow.empty(); }
    bool IsBurning() const final { return !_burn.empty(); }
    bool IsPoisoning() const final { return !_poison.empty(); }
    bool IsBleeding() const final { return !_bleed.empty(); }
    const StatusEffects& Burn() const { return _burn; }
    const StatusEffects& Poison() const { return _poison; }
    const StatusEffects& Bleed() const { return _bleed; }
    bool IsUnderStatusEffect(StatusEffectType type) const final;
    int GetStatusEffectCount(StatusEffectType type) const final;
    float GetStatusEffectProgress(StatusEffectType type) const final;
    void ResetStatusEffectCooldown(StatusEffectType) final {}
    StatusEffect* LastStatusEffect() const { return lastStatusEffect.Get(); }
    float LastTimeFreezeOrStaggerOrFear() const { return lastTimeFreezeOrStaggerOrFear; }

    /// What the running effects add up to, as of this frame.
    float SlowFactor() const { return slowFactor; }
    float BleedIncreaseTakenDamage() const { return bleedIncreaseTakenDamage; }
    float BurnIncreaseTakenDamage() const { return burnIncreaseTakenDamage; }
    float PoisonDeBuffDamage() const { return poisonDeBuffDamage; }

    void TakeStatusEffect(const CombinedDamageData& combinedDamage) override;
    void TakeBurnSpreadDamage(const StatusEffects& burns) final;

    /// One tick of an effect. For a bleed, `damage` is a fraction of the hit points that are left.
    virtual void TakeStatusEffectDamage(StatusEffectType type, float damage);

    /// One frame of its force and its effects, if it is alive.
    void UpdateStatus();

    /// Goes back to a stagger that has outlasted a knock-down.
    void RestoreStaggerAfterKnockdown();

    /// Subclasses clear their buffs here too.
    virtual void ClearStatusEffects();
    void ClearNegativeStatusEffects() final;
    Signal<>& OnStatusEffectChanged() final { return onStatusEffectChanged; }
    void OnRemoveStatusEffect() const { onStatusEffectChanged.Invoke(); }

    // ---- Skills, weapons and buffs: ActorSkills.cpp

    Skill* CurrentSkill() const;

    /// Lets go of the current skill without stopping it.
    void ClearCurrentSkill() { currentSkill = nullptr; }
    virtual Skill* GetCurrentOrNextSkill();
    virtual Skill* GetNextWeaponSkill();

    /// Stops the current skill and starts this one in its place.
    void UseSkill(Skill& skill, int attackIndex = -1, int inputIndex = -1,
                  InputSkillIndex inputSkillIndex = InputSkillIndex::None);
    void UseWeaponSkill(Skill& skill, int inputIndex, bool allyAimed);
    virtual void UseRangeWeaponSkill(Skill& skill, int inputIndex);
    void StopCurrentSkill() final;
    void OnSkillStopped(Skill&) override {}
    virtual void RechargeSkillByPercent(float /*percent*/) {}
    bool GetChargingInputRelease(int, InputSkillIndex) const override { return false; }

    /// A skill's clip opens and closes three windows: the attack, the move, and the one for chaining the next skill.
    bool Attacking() const final { return attacking; }
    bool IsSkillMoving() const { return isSkillMoving; }
    bool IsCanMoveNextSkill() const { return isCanMoveNextSkill; }
    void SetIsCanMoveNextSkill(bool value) { isCanMoveNextSkill = value; }
    bool DealingDamage() const final { return dealingDamage; }
    void SetDealingDamage(bool value) final { dealingDamage = value; }
    void OnSkillBeginAttack() override;
    void OnSkillEndAttack() override;
    void OnSkillCanMoveNextSkill() override;

    /// For the skill states as they are left: closes the attack and move windows.
    virtual void OnExitSkillState();

    float LastTimeAttack() const { return lastTimeAttack; }
    void SetLastTimeAttack(float time) { lastTimeAttack = time; }
    void ResetLastTimeAttack();
    int RangedPerfectCount() const final { return rangedPerfectCount; }
    void SetRangedPerfectCount(int value) final { rangedPerfectCount = value; }
    float LastTimeRangedPerfect() const final { return lastTimeRangedPerfect; }
    void SetLastTimeRangedPerfect(float value) final { lastTimeRangedPerfect = value; }

    WeaponData* GetWeapon() const final;
    void SetWeapon(WeaponData* value) final;
    WeaponData* GetRangeWeapon() const final;
    void SetRangeWeapon(WeaponData* value) final;

    /// Puts this weapon, or none, in place of the melee weapon.
    void AttachDefaultWeapon(WeaponData* newWeapon);
    void UnEquipDefaultWeapon();
    void TurnOnWeapon();
    void TurnOffWeapon();
    void TurnOnRangeWeapon();
    void TurnOffRangeWeapon();

    void AddBuff(BuffData& buff) final;
    void RemoveBuff(BuffData& buff) final;
    bool IsBuffActivated(BuffData::BuffType buffType) const final;
    Signal<>& OnBuffChangedEvent() final { return onBuffChangedEvent; }
    DamageConfig BuffModifyDamageConfig(DamageConfig damageConfig) const final;
    std::vector<StatusEffectData> GetStatusEffectsBuffData(const DamageConfig&) override { return {}; }

    // ---- The model and its animation: ActorModel.cpp

    /// Takes up the model under the actor: its hit boxes, weapon pivots and animation events.
    virtual void SetupModel();
    void SetupParticleSkinnedMesh(SkinnedMeshRenderer& mesh);

    Vec3 LockPosition() const final;
    Vec3 HeadPosition() const final;
    WeaponAttachSlot* FindAttachSlot(WeaponAttachSlotType configSlot) const final;
    const std::vector<Ref<WeaponAttachSlot>>& GetAllAttachSlot() const final { return _attachSlots; }

    /// The hit boxes that enemies strike, and those that only friends' attacks meet.
    const std::vector<Ref<BodyPart>>& BodyParts() const;
    const std::vector<Ref<AllyHitBox>>& AllyHitBoxes() const;
    void TurnOffHitBox() final;
    void TurnOnHitBox() final;

    Animator* GetAnimator() const final;
    void OverrideAnimator(AnimatorController& controller) final;
    void PlayAnimation(const std::string& animName, const AnimationOptions& options = {}) final;

    /// Cross-fades to standing and walking.
    void PlayLocomotion();
    bool IsPlayingAnim() const final { return isPlayingAnim; }
    void SetIsPlayingAnim(bool value) final { isPlayingAnim = value; }

    /// Whether the animator's base layer is in locomotion; during a fade that is the state it is leaving.
    bool IsInLocomotion() const;

    /// A slow slows the walk, but not a skill or a reaction.
    float AnimatorSpeed() const { return _animatorSpeed * (isPlayingAnim ? 1 : slowFactor); }
    void SetAnimatorSpeed(float speed) final;
    void SetRootMotionMult(float mult) final { _rootMotionMult = mult; }
    void UpdateLocomotion(Vec2 vel) final;
    void UpdateLocomotion(Vec2 vel, float deltaTime) final;

    /// Which way the hit reaction leans, in the actor's own frame.
    void UpdateHitAnimDirection(Vec2 vel);

    // ---- Effects, feedbacks and texts: ActorVisuals.cpp

    Vec3 FXPosition() const { return fxPosAtLock ? LockPosition() : Position(); }
    void TurnOffVisual() final { ShowVisual(false); }
    void TurnOnVisual() final { ShowVisual(true); }
    void ApplyMaterial(bool /*isInvisible*/) override {}
    void Dissolve(float duration);
    void UnDissolve();
    void EnterStealth();
    void ExitStealth();

    void ToggleRunTraceFX(bool state);
    void PlayTrailFx() final;
    void StopTrailFx() final;
    void PlayPassiveBuffFx(const BuffType& buffType) final;
    void StopPassiveBuffFx(const BuffType& buffType) final;
    void StartDash() override;
    void StopDash() override;
    void OnBeginRoll() override;
    void OnStopRoll() override {}
    void HealFx(bool active);
    void PlayDeadFx();
    void PlayDeadFeedback();

    void SpawnStatusText(const std::string& text, const Vec3& position) final;
    void SpawnSkillText(const std::string& text, const Vec3& position) final;
    void SpawnExpText(double value);

protected:
    Actor();

    // ---- The steps of `Initialize`, in order, and of `Tick`

    /// Leaves nothing of an earlier life.
    virtual void InitProperties();
    virtual void InitSkills() {}

    /// Every kind of actor calls `SetStates` here, and enters the first of them.
    virtual void InitStateMachine() = 0;

    /// Where it faces and aims.
    virtual void UpdateDirection() {}

    /// Moves it under the running force and ticks its effects. Subclasses count their buffs down here.
    virtual void UpdateStatusEffect();

    /// Gives the actor a new machine, in no state yet: `SetStates({New<AppearState>(*this, false), ...})`.
    void SetStates(std::vector<Ref<State>> states);

    /// Does nothing for an actor that has no states yet.
    template <class Target>
    void ChangeState(const Any& data = {}) {
        if (stateMachine) stateMachine->ChangeState<Target>(data);
    }

    /// The aim assist's search, whose result is kept in `aimedTarget`. `minAngle` is the cone's half width in degrees.
    /// With `allyAimed` it looks at allies instead, and falls back on the actor itself.
    IDamageTaker* GetAimedEnemyInternal(const Vec3& forward, float range, float minAngle, bool followAngle,
                                        bool includeAlly, bool allyAimed);

    // ---- The stages of a hit, in order

    virtual HitType TakeDamageInternal(CombinedDamageData hit);

    /// Rolls the hit against the actor's defences. Nothing comes of one that is evaded.
    std::optional<FinalDamageData> EvaluateDamage(const CombinedDamageData& hit);

    /// The effects that the hit causes, all on one roll.
    StatusEffects EvaluateStatusEffect(const CombinedDamageData& hit) const;

    /// Weighs the force against the one that is running.
    CombinedDamageForceData EvaluateDamageForce(CombinedDamageForceData force) const;

    virtual HitType ApplyFinalDamage(const FinalDamageData& hit);
    virtual void ApplyTrueDamageInternal(float damage, ActorType attackerType);
    virtual void ReduceHp(float value, ActorType attackerType);
    virtual void OnHpReduce(float /*oldHpRatio*/, float /*newHpRatio*/) {}

    virtual void DealDamageReflection(IDamageTaker& attacker, int damage);
    virtual void DealDamageReflectionByMaxHp(IDamageTaker& attacker);
    virtual void DealDamageReflectionAoe(int /*damage*/) {}

    void HandleExtendStatusDotDuration(float duration);
    void HandleStatusEffect(const StatusEffects& effects);
    void HandleStatusEffect(StatusEffect& offered);

    /// May change or replace an effect before it is taken, or refuse it with null.
    virtual StatusEffect* EvaluateStatusEffect(StatusEffect& effect) { return &effect; }

    /// Takes a knock-back or a pull. An actor that can be knocked down has to see to that itself.
    virtual void HandleDamageForce(DamageType damageType, CombinedDamageForceData force);

    /// Weighs the force against what the actor resists.
    virtual CombinedDamageForceData EvaluateDamageForceSecond(CombinedDamageForceData force);

    /// The velocity that a pull gives the actor in this frame.
    virtual Vec3 EvaluatePullForce(const Vec3& force, float /*rawForce*/, bool /*canEscape*/) { return force; }

    // ---- The stages of death, in order

    virtual void InstantDeadInternal(const CombinedDamageForceData& force);
    virtual void HandleDie(const CombinedDamageForceData& force);
    void SpreadBurn();
    void RaiseDieEvent();
    virtual void PrepareDead(const CombinedDamageForceData& force) { ToDeadState(force); }

    // ---- Skill hooks

    /// Tells one weapon attack from the next.
    virtual int GetAttackIndex() { return -1; }
    virtual void OnUseCurrentSkill() {}
    virtual void OnStopCurrentSkill() {}
    virtual void OnUseWeaponSkill() {}

    /// Puts off the next attack after a stagger or a knock-down.
    virtual void ExtendLastTimeAttack() {}

    // ---- Animation events that a subclass may extend

    virtual void OnSkillBeginTrail(int index);
    virtual void OnSkillStopTrail(int index);
    virtual void OnSkillCustomEvent(int index);
    virtual void OnSkillFeedbackEvent(int index);
    virtual void OnFoot(int index);
    virtual void OnJumpLanding();

    /// Stops listening to the model and forgets its parts, so that the next `SetupModel` finds a new one's.
    void ForgetModel();

    // ---- Presentation

    void SpawnDamageText(const DamageAmounts& amounts, Vec3 hitPos, const Vec3& hitDir);
    virtual void SpawnHealText(float amount);
    void PlayGetHitFeedback();
    void PlayDamagedFx(const Vec3& pos, const Vec3& dir);

    /// Stops an effect, which may be unset, and leaves nothing of it to see.
    static void ResetFx(const Ref<ParticleSystem>& fx);

    std::vector<Ref<Renderer>> renderers;
    Ref<ActorFeedback> feedback;

    Ref<ActorConfig> config;
    Ref<TeamConfig> teamConfig;
    Ref<Parameters> parameters;
    Ref<StateMachine> stateMachine;
    Ref<Skill> currentSkill;
    Ref<IDamageTaker> aimedEnemy;
    Ref<IDamageTaker> aimedTarget;
    Ref<IDamageTaker> nearestTarget;
    CombinedDamageForceData damageForce;
    float _pullHp = MaxPullHp; ///< Spent by pulls that follow one another, which are refused once it is gone.
    bool isPushSpent = false;  ///< A push lost the last of its speed in the frame before, and still moves the agent.
    bool isDying = false;
    bool raisedDieEvent = false;

private:
    DESCRIBED(Actor);

    void UpdateIdleFeedback();
    bool IsMovedByForce() const { return IsKnockingBack() || IsPulling(); }

    void LoseHpToHit(const FinalDamageData& hit, int amount);
    void ReflectDamage(IDamageTaker& attacker, int damage);
    Routine IEPeriodicHealing(HealData healData, int healCount, float interval);

    void UpdateDamageForce();
    void UpdateStagger();
    void UpdateSlow();
    void UpdateCinch();
    void UpdateBleed();
    void UpdateBurn();
    void UpdatePoison();
    void UpdateBlind();

    /// Both drop what has expired. The first returns whether that happened.
    bool TickEffect(Ref<StatusEffect>& effect);
    void TickEffects(StatusEffects& effects);

    void AnimatorListenEvent();
    void StopAnimatorListenEvent();
    void UpdateAnimatorSpeed();
    void OnSkillBeginHitEvent(int index);
    void OnSkillStopIndicatorEvent(int index);
    void OnSkillBeginMove(int index);
    void OnSkillStopMove(int index);
    void OnSkillBeginTracking(int index);
    void OnSkillStopTracking(int index);
    void OnSkillPrepareShoot(int index);
    void OnSkillChargeFull(int index);
    void OnSkillShoot(int index);
    void OnStateCustomEvent(int index);
    void OnEnterLocomotionState() { isPlayingAnim = false; }
    void OnAnimMove();

    void ShowVisual(bool shown);
    void SwitchStealth(float ghostValue, const Ref<Feedback>& switchFeedback);
    BuffFx* FindPassiveBuffFx(const BuffType& buffType);

    /// A pooled instance of the template at `FXPosition`, not yet playing.
    ParticleSystem& SpawnFx(ParticleSystem& fxTemplate);

    // What a designer sets. The effects named `Main`, and the stealth effect, are templates; the rest are on the actor.
    Ref<TextSpawner> textSpawner;
    std::vector<Ref<SceneObject>> visualGo;
    std::vector<BuffFx> passiveBuffFx;
    Ref<ParticleSystem> damageFxMain, deadFxMain;
    Ref<ParticleSystem> slowFx, stunFx, healFoodFx, dissolveFx;
    Ref<ParticleSystem> stealthFx, runTraceFX, trailFx, criticalFx, dashFx;
    Ref<EvaluateDamageEvent> evaluateDamageEvent;
    Ref<PostApplyDamageEvent> postApplyDamageEvent;
    Ref<TakeStatusEffectDamageEvent> postTakeStatusEffectDamageEvent;
    Ref<ActorEvent> dieEvent;
    bool fxPosAtLock = false;

    Signal<float, float> onHpChanged;
    Signal<IActor&> onDespawnEvent;
    Signal<> onStatusEffectChanged;
    Signal<> onBuffChangedEvent;

    // Parts of the actor, looked up when they are first needed.
    mutable Ref<IActorMovement> _actorMovement;
    mutable Ref<Animator> _animator;
    mutable Ref<LockPivot> _lockPivot;
    mutable Ref<HeadPivot> _headPivot;
    mutable std::optional<std::vector<Ref<BodyPart>>> _bodyParts;
    mutable std::optional<std::vector<Ref<AllyHitBox>>> _allyHitBoxes;
    std::optional<std::vector<Ref<ApplyMeshRendererParticle>>> _particlesMesh;
    std::vector<Ref<WeaponAttachSlot>> _attachSlots;
    Ref<AnimatorEventListener> _animatorEventListener; ///< Set for as long as the actor listens to it.

    float _hp = 0;
    bool initialized = false;
    bool isPreview = false;
    bool isInvisible = false;
    bool isIgnoreKnockBack = false;
    bool dashConstant = false;
    int getHitCount = 0;

    Ref<WeaponData> weapon;
    Ref<WeaponData> rangeWeapon;
    std::vector<Ref<BuffData>> _buffs;
    bool attacking = false;
    bool dealingDamage = false;
    bool isSkillMoving = false;
    bool isCanMoveNextSkill = false;
    int rangedPerfectCount = 0;

    bool isPlayingAnim = false;
    float _animatorSpeed = 1;
    float _rootMotionMult = 1;

    Ref<StatusEffect> _stagger, _cinch, _blind;
    StatusEffects _slow, _burn, _bleed, _poison;
    Ref<StatusEffect> lastStatusEffect;
    float slowFactor = 1;
    float bleedIncreaseTakenDamage = 0;
    float burnIncreaseTakenDamage = 0;
    float poisonDeBuffDamage = 0;

    // Game times.
    float lastTimeAttack = 0;
    float lastTimeGetHit = 0;
    float lastTimeTakeDamage = 0;
    float lastTimeRangedPerfect = 0;
    float lastTimeFreezeOrStaggerOrFear = 0;
    float _nextTimePlayIdleFeedback = 0;
    float _lastTimeHitFx = 0;
    float _lastTimeSpawnDamageText = 0;
    float _lastTimePull = 0;
};

} // namespace Quorvane2::inline Actors
