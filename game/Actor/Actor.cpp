/*
 * Carries an actor through one life, from configuration and setup through each frame to its return
 * to the pools. `SetConfig` has to come before `Initialize`, because the setup reads the
 * configuration. The `initialized` flag gates `Tick`: it drops when the actor is enabled and rises
 * only when setup is complete. Since the same object serves many lives, setup resets the state of
 * the last one and `CleanUp` ends its tweens. Movement requests pass through to a movement
 * component found among the children, unless a knock-back or a pull has hold of the actor.
 */
#include "game/Actor/Actor.h"

#include <set>

#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "engine/Tween/Tween.h"
#include "framework/DebugUtils/Nestrel.h"
#include "framework/ObjectPooling/Pools.h"
#include "framework/Utils/CryptoRandom.h"
#include "framework/Utils/Extensions/BehaviourExtension.h"
#include "game/Actor/States/CommonStates.h"
#include "game/Combat/DamageEvents.h"
#include "game/Combat/TeamConfig.h"
#include "game/Events/ActorEvent.h"
#include "game/Helper/OptionalFx.h"
#include "game/Parameters/Parameters.h"
#include "game/Skills/Skill.h"
#include "game/Skills/Weapons/AttachSlots.h"
#include "game/SubCombat/TextSpawner.h"

namespace Quorvane2::inline Actors {

namespace {

/// Seconds between two idle feedbacks.
constexpr float MinIdleFeedbackPause = 5;
constexpr float MaxIdleFeedbackPause = 10;

} // namespace

ENGINE_TYPE(Actor, BaseMono) {
    FIELD(textSpawner);
    FIELD(renderers);
    FIELD(visualGo);
    FIELD(passiveBuffFx);
    FIELD(damageFxMain);
    FIELD(deadFxMain);
    FIELD(slowFx);
    FIELD(stunFx);
    FIELD(healFoodFx);
    FIELD(dissolveFx);
    FIELD(stealthFx);
    FIELD(runTraceFX);
    FIELD(trailFx);
    FIELD(criticalFx);
    FIELD(dashFx);
    FIELD(evaluateDamageEvent);
    FIELD(postApplyDamageEvent);
    FIELD(postTakeStatusEffectDamageEvent);
    FIELD(dieEvent);
    FIELD(fxPosAtLock);
    // `OnAppear` and `UpdateIdleFeedback` dereference this without a check, so it must be set; the
    // single feedbacks inside it go through `PlayIfSet`.
    FIELD(feedback).Required();
}

Actor::Actor() {
    tick = true;
}

void Actor::Validate(Validation& check) const {
    if (!GetComponentInChildren<IActorMovement>()) check.Fail("", "an actor needs a movement component");
    std::set<WeaponAttachSlotType> slotTypes;
    for (const auto* slot : GetComponentsInChildren<WeaponAttachSlot>(Inactive::Include)) {
        // `insert` reports false for a type that is already in the set, so three slots of one type
        // fail twice.
        if (!slotTypes.insert(slot->SlotType()).second) check.Fail("", "an actor has two attach slots of one type");
    }
}

void Actor::SetConfig(ActorConfig& newConfig, TeamConfig& newTeamConfig) {
    config = newConfig;
    teamConfig = newTeamConfig;
    AddToAllyCollection();
}

TeamConfig* Actor::GetTeamConfig() const {
    return teamConfig.Get();
}

void Actor::SetParameters(Parameters* value) {
    parameters = value;
}

Parameters* Actor::GetParameters() const {
    return parameters.Get();
}

void Actor::ListenEvents() {
    BaseMono::ListenEvents();
    AnimatorListenEvent();
}

// A pooled actor would still carry true from its last life, and `Tick` would run the old state
// machine before `Initialize` replaced it.
void Actor::DoEnable() {
    BaseMono::DoEnable();
    initialized = false;
}

// The state machine comes last because it enters its first state at once, and that state should
// find hit points, model and skills ready.
void Actor::Initialize() {
    BaseMono::Initialize();
    InitProperties();
    InitSkills();
    InitStateMachine();
    initialized = true;
}

void Actor::InitProperties() {
    // The attack clock starts at the spawn, while the other times start at 0, as if long past.
    lastTimeAttack = Time::Now();
    lastTimeGetHit = lastTimeTakeDamage = lastTimeRangedPerfect = lastTimeFreezeOrStaggerOrFear = 0;
    getHitCount = rangedPerfectCount = 0;
    isPreview = isInvisible = isDying = raisedDieEvent = dashConstant = false;
    _pullHp = MaxPullHp;

    currentSkill = nullptr;
    aimedEnemy = aimedTarget = nearestTarget = nullptr;
    attacking = dealingDamage = isSkillMoving = isCanMoveNextSkill = false;

    if (Animator* animator = GetAnimator()) animator->SetEnabled(true);
    isPlayingAnim = false;
    _animatorSpeed = _rootMotionMult = 1;

    // `MaxHp` is 0 in this class, so a subclass must have its stats ready by now.
    SetHp(MaxHp());
    _buffs.clear();
    lastStatusEffect = nullptr;
    ClearStatusEffects();

    ActorMovement().InitProperties(config->avoidancePriorityNormal, config->acceleration);
    const std::vector<WeaponAttachSlot*> slots = GetComponentsInChildren<WeaponAttachSlot>(Inactive::Include);
    _attachSlots.assign(slots.begin(), slots.end());
    SetupModel();
    UnDissolve();
}

void Actor::OnAppear() {
    if (config->appearFxTemplate) {
        ParticleSystem& fx = SpawnFx(*config->appearFxTemplate);
        fx.GetTransform().SetLocalScale(Vec3(config->appearFxScale));
        fx.Play();
    }
    PlayIfSet(feedback->appearFeedback);
    if (Alive()) ChangeState<AppearState>();
}

// The machine ticks even while the actor is dying, since the dead state has to run on to the
// despawn. The check for dying follows it, so a death during the state's own tick also skips the
// rest of the frame.
void Actor::Tick() {
    if (!initialized) return;
    stateMachine->Tick();
    if (IsDying()) return;

    UpdateDirection();
    BaseMono::Tick();
    UpdateStatus();
    UpdateIdleFeedback();
    if (textSpawner) textSpawner->Tick();
}

void Actor::UpdateIdleFeedback() {
    const bool busy = !Alive() || IsStaggering() || damageForce.IsRunning() || attacking;
    if (busy || Time::Now() <= _nextTimePlayIdleFeedback) return;
    // Played at 20 with a roll of 7, the next one waits for the first tick after 27 at which the
    // actor is not busy.
    _nextTimePlayIdleFeedback = Time::Now() + CryptoRandom::Range(MinIdleFeedbackPause, MaxIdleFeedbackPause);
    PlayIfSet(feedback->idleFeedback);
}

// The listeners are told first, while the actor is still out of the pool.
void Actor::Despawn(const Vec3&) {
    TriggerDespawnEvent();
    pools->Despawn(GetSceneObject());
}

void Actor::CleanUp() {
    BaseMono::CleanUp();
    UnEquipDefaultWeapon();

    // A jump or a dissolve that ran on would reach into the next life.
    Tweens::Kill(this);
    // Tweens are killed by the object they belong to, so those on the transform need a call of
    // their own.
    Tweens::Kill(&GetTransform());
}

void Actor::StopListenEvents() {
    BaseMono::StopListenEvents();
    StopAnimatorListenEvent();
}

// Undoes the joining of the team in `SetConfig`.
void Actor::UnbindVariable() {
    BaseMono::UnbindVariable();
    RemoveFromAllyCollection();
}

void Actor::SetStates(std::vector<Ref<State>> states) {
    stateMachine = New<StateMachine>();
    stateMachine->InitStates(std::move(states));
}

bool Actor::IsIdle() const {
    return stateMachine && stateMachine->IsIn<IIdleState>();
}

void Actor::ToIdleState() {
    ChangeState<IIdleState>();
}

// A hit reaction blocks actions only if the configuration allows hit animations; a knock-back
// alone does not block them.
bool Actor::CanPerformAction() const {
    if (IsStaggering() || IsKnockingDown() || IsPulling()) return false;
    return !(config->canGetHitAnim && stateMachine && stateMachine->IsIn<GetHitState>());
}

void Actor::Test() const {
    if ((Type() & ActorType::Enemy) == ActorType{}) return;
    Nestrel::Log(stateMachine->CurrentState(), currentSkill, aimedEnemy, IsInLocomotion());
}

// The result is dereferenced unchecked, which relies on the movement component that `Validate`
// demands.
IActorMovement& Actor::ActorMovement() const {
    BehaviourExtension::GetAndCacheComponentInChildren(GetSceneObject(), _actorMovement);
    return *_actorMovement;
}

// Dropped during a knock-back or a pull, so that steering does not fight the force.
// `RotateDirection` has no such check, and the actor can still turn.
void Actor::MovePosition(const Vec3& position, float speed, float rotateSpeed, float stoppingDistance) {
    if (!IsMovedByForce()) ActorMovement().MovePosition(position, speed, rotateSpeed, stoppingDistance);
}

void Actor::MoveDirection(const Vec3& direction, float speed) {
    if (!IsMovedByForce()) ActorMovement().MoveDirection(direction, speed);
}

void Actor::RotateDirection(const Vec3& direction, float rotateSpeed, bool immediately) {
    ActorMovement().Rotate(direction, rotateSpeed, immediately);
}

} // namespace Quorvane2::inline Actors
