/*
 * Ties an actor to the model below it in the scene: finds the model's parts, drives its animator
 * and carries animation events back into game code. Lookups are cached, so SetupModel() has to
 * follow the arrival of a new model, and ForgetModel() goes with the old one leaving. Events from
 * the clips come in through one AnimatorEventListener and go on to the current skill, the current
 * state or the feedbacks.
 */
#include "engine/Render/MeshRenderer.h"
#include "framework/Utils/Extensions/BehaviourExtension.h"
#include "game/Actor/Actor.h"
#include "game/Actor/BodyPart.h"
#include "game/Animator/ActorAnims.h"
#include "game/Animator/AnimatorEventListener.h"
#include "game/Combat/TeamConfig.h"
#include "game/Helper/ApplyMeshRendererParticle.h"
#include "game/Helper/OptionalFx.h"
#include "game/Skills/Skill.h"
#include "game/Skills/Weapons/AttachSlots.h"

namespace Quorvane2::inline Actors {

using BehaviourExtension::GetAndCacheComponentInChildren;
using BehaviourExtension::GetAndCacheComponentsInChildren;

namespace {

constexpr float CrossFadeTime = 0.1f;
constexpr float LocomotionDampTime = 0.1f;

} // namespace

// The new model must already be below the actor. The lists are emptied first so that BodyParts()
// and AllyHitBoxes() search it instead of returning parts of the last one.
void Actor::SetupModel() {
    _bodyParts.reset();
    _allyHitBoxes.reset();
    for (const auto& part : BodyParts()) part->SetLayer(teamConfig->hitBoxLayer.FirstLayer());
    // Ally hit boxes sit on the team's enemy hit box layer and start switched off; TurnOnHitBox()
    // does not reach them.
    for (const auto& part : AllyHitBoxes()) {
        part->SetLayer(teamConfig->enemyHitBoxLayer.FirstLayer());
        part->TurnOffHitBox();
    }
    for (const auto& slot : _attachSlots) slot->BindToPivotBelow(GetTransform());
    AnimatorListenEvent();
    for (const BuffFx& fx : passiveBuffFx) fx.ResetFx();
}

// The getters search again on their next call, so calling one while the old model is still below
// the actor would cache its parts once more.
void Actor::ForgetModel() {
    StopAnimatorListenEvent();
    _animator = nullptr;
    _lockPivot = nullptr;
    _headPivot = nullptr;
    _bodyParts.reset();
    _allyHitBoxes.reset();
}

void Actor::SetupParticleSkinnedMesh(SkinnedMeshRenderer& mesh) {
    for (const auto& fx : GetAndCacheComponentsInChildren(GetSceneObject(), _particlesMesh)) {
        if (fx) fx->ApplyMesh(mesh);
    }
}

Vec3 Actor::LockPosition() const {
    const LockPivot* pivot = GetAndCacheComponentInChildren(GetSceneObject(), _lockPivot);
    return pivot ? pivot->GetTransform().Position() : Vec3();
}

Vec3 Actor::HeadPosition() const {
    const HeadPivot* pivot = GetAndCacheComponentInChildren(GetSceneObject(), _headPivot);
    return pivot ? pivot->GetTransform().Position() : Position();
}

WeaponAttachSlot* Actor::FindAttachSlot(WeaponAttachSlotType configSlot) const {
    for (const auto& slot : _attachSlots) {
        if (slot && slot->SlotType() == configSlot) return slot.Get();
    }
    return nullptr;
}

// An unset _bodyParts means not searched yet; a list with nothing in it means none were found.
// SetupModel() and ForgetModel() reset it, so a returned reference must not be kept across them.
const std::vector<Ref<BodyPart>>& Actor::BodyParts() const {
    if (!_bodyParts) {
        GetAndCacheComponentsInChildren(GetSceneObject(), _bodyParts);
        // The search for BodyPart finds each AllyHitBox too. Left in, it would be given the wrong
        // layer by SetupModel() and be switched by TurnOnHitBox().
        std::erase_if(*_bodyParts, [](const Ref<BodyPart>& part) { return part.As<AllyHitBox>(); });
    }
    return *_bodyParts;
}

const std::vector<Ref<AllyHitBox>>& Actor::AllyHitBoxes() const {
    return GetAndCacheComponentsInChildren(GetSceneObject(), _allyHitBoxes);
}

void Actor::TurnOffHitBox() {
    for (const auto& part : BodyParts()) part->TurnOffHitBox();
}

void Actor::TurnOnHitBox() {
    for (const auto& part : BodyParts()) part->TurnOnHitBox();
}

Animator* Actor::GetAnimator() const {
    return GetAndCacheComponentInChildren(GetSceneObject(), _animator);
}

void Actor::OverrideAnimator(AnimatorController& controller) {
    if (Animator* animator = GetAnimator()) animator->SetController(controller);
}

// Locomotion does not count as a playing clip, so PlayLocomotion() also clears an isPlayingAnim
// left by the clip before. The speed is set on each call, so a clip does not inherit the last
// one's.
void Actor::PlayAnimation(const std::string& animName, const AnimationOptions& options) {
    Animator* animator = GetAnimator();

    // With no animator, nothing would ever report the clip's end.
    isPlayingAnim = animator && !options.isLocomotion;
    SetAnimatorSpeed(options.speed);
    if (animator) animator->CrossFade(animName, options.fade ? CrossFadeTime : 0, options.layer);
}

void Actor::PlayLocomotion() {
    PlayAnimation(ActorAnims::Locomotion, {.fade = true, .isLocomotion = true});
}

// True with no animator, so that code waiting for locomotion is not held up for ever.
bool Actor::IsInLocomotion() const {
    const Animator* animator = GetAnimator();
    return !animator || animator->CurrentState() == ActorAnims::Locomotion;
}

void Actor::SetAnimatorSpeed(float speed) {
    _animatorSpeed = speed;
    UpdateAnimatorSpeed();
}

void Actor::UpdateAnimatorSpeed() {
    if (Animator* animator = GetAnimator()) animator->SetSpeed(AnimatorSpeed());
}

void Actor::UpdateLocomotion(Vec2 vel) {
    Animator* animator = GetAnimator();
    if (!animator) return;
    animator->SetFloat(ActorAnims::Vertical, vel.y);
    animator->SetFloat(ActorAnims::Horizontal, vel.x);
}

// Eases toward the values instead of jumping to them, so it has to be called every frame to
// arrive.
void Actor::UpdateLocomotion(Vec2 vel, float deltaTime) {
    Animator* animator = GetAnimator();
    if (!animator) return;
    animator->SetFloat(ActorAnims::Vertical, vel.y, LocomotionDampTime, deltaTime);
    animator->SetFloat(ActorAnims::Horizontal, vel.x, LocomotionDampTime, deltaTime);
}

void Actor::UpdateHitAnimDirection(Vec2 vel) {
    Animator* animator = GetAnimator();
    if (!animator) return;
    animator->SetFloat(ActorAnims::HitVertical, vel.y);
    animator->SetFloat(ActorAnims::HitHorizontal, vel.x);
}

// Returns early while a listener is held, which keeps the handlers from being added twice. A new
// model is therefore heard only once StopAnimatorListenEvent() has let go of the old listener.
void Actor::AnimatorListenEvent() {
    if (_animatorEventListener) return;
    _animatorEventListener = GetComponentInChildren<AnimatorEventListener>();
    if (!_animatorEventListener) return;

    AnimatorEventListener& events = *_animatorEventListener;
    events.OnBeginHitEvent.Add(this, &Actor::OnSkillBeginHitEvent);
    events.OnStopIndicatorEvent.Add(this, &Actor::OnSkillStopIndicatorEvent);
    events.OnBeginTrailEvent.Add(this, &Actor::OnSkillBeginTrail);
    events.OnStopTrailEvent.Add(this, &Actor::OnSkillStopTrail);
    events.OnBeginMoveEvent.Add(this, &Actor::OnSkillBeginMove);
    events.OnStopMoveEvent.Add(this, &Actor::OnSkillStopMove);
    events.OnBeginTrackingEvent.Add(this, &Actor::OnSkillBeginTracking);
    events.OnStopTrackingEvent.Add(this, &Actor::OnSkillStopTracking);
    events.OnBeginAttackEvent.Add(this, &Actor::OnSkillBeginAttack);
    events.OnEndAttackEvent.Add(this, &Actor::OnSkillEndAttack);
    events.OnCanMoveNextSkillEvent.Add(this, &Actor::OnSkillCanMoveNextSkill);
    events.OnEnterLocomotionStateEvent.Add(this, &Actor::OnEnterLocomotionState);
    events.OnAnimatorMoveEvent.Add(this, &Actor::OnAnimMove);
    events.OnPrepareShootEvent.Add(this, &Actor::OnSkillPrepareShoot);
    events.OnChargeFullEvent.Add(this, &Actor::OnSkillChargeFull);
    events.OnShootEvent.Add(this, &Actor::OnSkillShoot);
    events.OnCustomEventEvent.Add(this, &Actor::OnSkillCustomEvent);
    // Custom events go to the current state as well as to the skill above.
    events.OnCustomEventEvent.Add(this, &Actor::OnStateCustomEvent);
    events.OnFeedbackEvent.Add(this, &Actor::OnSkillFeedbackEvent);
    events.OnFootEvent.Add(this, &Actor::OnFoot);
    events.OnJumpLandingEvent.Add(this, &Actor::OnJumpLanding);
}

void Actor::StopAnimatorListenEvent() {
    if (_animatorEventListener) _animatorEventListener->RemoveSubscriber(*this);
    _animatorEventListener = nullptr;
}

// Moves the actor by the clip's own motion, and puts the model back at its local origin so that it
// does not drift away from the actor. With a delta of 0.2 and a _rootMotionMult of 0.5 the actor
// goes 0.1, while the skill is told the full 0.2.
void Actor::OnAnimMove() {
    Animator& animator = *GetAnimator();
    const Vec3 delta = animator.DeltaPosition();
    if (delta != Vec3()) ActorMovement().Move(delta * _rootMotionMult);
    animator.GetTransform().SetLocalPosition({});
    if (currentSkill) currentSkill->OnAnimationMove(delta);
}

// A clip can still raise events after its skill is over, so this and the skill handlers below drop
// them when there is no current skill.
void Actor::OnSkillBeginHitEvent(int index) {
    if (currentSkill) currentSkill->OnBeginHit(index);
}

void Actor::OnSkillStopIndicatorEvent(int index) {
    if (currentSkill) currentSkill->OnStopIndicator(index);
}

void Actor::OnSkillBeginTrail(int index) {
    if (currentSkill) currentSkill->OnBeginTrail(index);
}

void Actor::OnSkillStopTrail(int index) {
    if (currentSkill) currentSkill->OnStopTrail(index);
}

void Actor::OnSkillBeginTracking(int index) {
    if (currentSkill) currentSkill->OnBeginTracking(index);
}

void Actor::OnSkillStopTracking(int index) {
    if (currentSkill) currentSkill->OnStopTracking(index);
}

void Actor::OnSkillPrepareShoot(int index) {
    if (currentSkill) currentSkill->OnPrepareShoot(index);
}

void Actor::OnSkillChargeFull(int index) {
    if (currentSkill) currentSkill->OnChargeFull(index);
}

void Actor::OnSkillShoot(int index) {
    if (currentSkill) currentSkill->OnShoot(index);
}

void Actor::OnSkillCustomEvent(int index) {
    if (currentSkill) currentSkill->OnCustomEvent(index);
}

void Actor::OnSkillFeedbackEvent(int index) {
    if (currentSkill) currentSkill->OnFeedbackEvent(index);
}

// With no state machine, or none of its states entered yet, the event is dropped.
void Actor::OnStateCustomEvent(int index) {
    if (stateMachine && stateMachine->CurrentState()) stateMachine->CurrentState()->OnCustomEvent(index);
}

void Actor::OnFoot(int) {
    PlayIfSet(feedback->footFeedback);
}

void Actor::OnJumpLanding() {
    PlayIfSet(feedback->jumpLandingFeedback);
}

} // namespace Quorvane2::inline Actors
