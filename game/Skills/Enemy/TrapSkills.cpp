/*
 * Lays traps that then act on their own. A cast combines its damage once in `PrepareSkill`, and
 * its clip's shoot events call `LayTrap`, which creates a trap and hands it the layer, owner and
 * damage. From there the trap's own animator events drive it: one makes it strike, the other
 * destroys it. The derived casts differ only in where they lay their traps.
 */
#include "game/Skills/Enemy/TrapSkills.h"

#include <cmath>

#include "engine/Reflection/Describe.h"
#include "engine/Scene/Instantiate.h"
#include "game/Animator/AnimatorEventListener.h"
#include "game/Combat/TeamLayers.h"
#include "game/Helper/HurtBoxHelper.h"
#include "game/Helper/OptionalFx.h"

namespace Quorvane2::inline Skills {

ENGINE_TYPE(EvokerTrap, BaseMono) {
    FIELD(hurtBoxes);
    FIELD(hitFX).Required();
    FIELD(trapTriggerFeedback);
}

ENGINE_TYPE(BaseTrapSkill, Skill) {
    FIELD(animation).AnimatorState();
    FIELD(animFade);
    FIELD(trapTemplate).Required();
    FIELD(damageLayer);
    FIELD(hitsData);
    FIELD(trackingSpeed).AtLeast(0);
    FIELD(startFeedback);
    FIELD(offsetPosition);
}

ENGINE_TYPE(EvokerTrapSkill, BaseTrapSkill) {
    FIELD(trapGap);
}

ENGINE_TYPE(EvokerTrapAroundSkill, BaseTrapSkill) {
    FIELD(numberOfTraps).AtLeast(0);
    FIELD(roundOffset);
}

// ---- The trap

void EvokerTrap::SetOwner(IActor& newOwner) {
    // Subscribing happens here and not on creation, so a trap without an owner does not react to
    // its clip.
    owner = newOwner;
    if (!_eventListener) _eventListener = GetComponentInChildren<AnimatorEventListener>();
    _eventListener->OnBeginAttackEvent.Add(this, &EvokerTrap::OnDealDamage);
    _eventListener->OnEndAttackEvent.Add(this, &EvokerTrap::OnEnd);
}

void EvokerTrap::CleanUp() {
    BaseMono::CleanUp();
    // A trap that was never armed may have no listener to leave.
    if (_eventListener) _eventListener->RemoveSubscriber(*this);
}

void EvokerTrap::OnDealDamage() {
    hitFX->SetActive(true);
    // The damage is the trap's own copy, combined at the cast, so it does not have to ask the
    // caster for it now.
    HurtBoxHelper::ExecuteManualHurtBox(GetTransform().Position(), Axis::Up, TeamLayerMask(owner.Get(), _damageLayer),
                                        _combinedDamageData, false, hurtBoxes);
    PlayIfSet(trapTriggerFeedback);
}

void EvokerTrap::OnEnd() {
    GetSceneObject().Destroy();
}

// ---- The casts

void BaseTrapSkill::PrepareSkill() {
    tracking = false;
    SetupCombineDamage(0);
}

void BaseTrapSkill::SetupCombineDamage(int index) {
    // With no hit data the cast still lays traps, but `_combinedDamageData` is not set here.
    if (hitsData.empty()) return;
    _hitData = hitsData.at(index);
    _combinedDamageData = CombinedDamageData::Combine(GetDamageSourceData(), _hitData.damageConfig);
}

Routine BaseTrapSkill::IEPerform() {
    actor->PlayAnimation(animation, {.fade = animFade});
    actor->SetRootMotionMult(rootMotionMult);
    PlayIfSet(startFeedback);
    // The loop has no end of its own: the skill is over when its clip is, through
    // `IsStopConditionMet`. It keeps running while tracking is off, so a later begin-tracking
    // event can resume the turning.
    while (true) {
        if (tracking) {
            ReadAim();
            actor->RotateDirection(aimDir, trackingSpeed, true);
        }
        co_await NextFrame();
    }
}

void BaseTrapSkill::ReadAim() {
    aimDir = GetAimedDirection();
    aimPos = GetAimedPosition();
}

void BaseTrapSkill::OnBeginTracking(int) {
    tracking = true;
    ReadAim();
}

void BaseTrapSkill::OnStopTracking(int) {
    tracking = false;
    ReadAim();
}

void BaseTrapSkill::LayTrap(const Vec3& position) const {
    // The trap keeps its template's rotation, whichever way the caster faces.
    EvokerTrap& trap = Instantiate(*trapTemplate, position, trapTemplate->GetTransform().Rotation());
    trap.SetLayer(damageLayer);
    trap.SetOwner(*actor);
    trap.SetCombinedDamageData(_combinedDamageData);
}

void EvokerTrapSkill::OnShoot(int index) {
    // With a gap of 2, index 0 lands at the caster and index 3 lands 6 metres ahead. The offset is
    // added in world axes and does not turn with the caster.
    LayTrap(actor->Position() + actor->ForwardDirection() * (trapGap * static_cast<float>(index)) + offsetPosition);
}

void EvokerTrapAroundSkill::OnShoot(int index) {
    for (int i = 0; i < numberOfTraps; ++i) {
        // Four traps stand at 0, 90, 180 and 270 degrees. With none the loop body is not entered,
        // so nothing is divided by zero.
        const float angle = glm::radians(360.0f / static_cast<float>(numberOfTraps) * static_cast<float>(i));
        const Vec3 outward = actor->GetTransform().InverseTransformDirection({std::cos(angle), 0, std::sin(angle)});
        // The added 1 keeps the first ring off the caster: with an offset of 1.5, indices 0 and 1
        // give radii of 1.5 and 3.
        LayTrap(actor->Position() + outward * (roundOffset * static_cast<float>(index + 1)));
    }
}

} // namespace Quorvane2::inline Skills
