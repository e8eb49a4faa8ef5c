/*
 * Implements two skills that end in an explosion. The dive is steered by its clip's events: they
 * switch the tracking, OnBeginMove fixes the landing point and the speed, IEPerform takes the
 * steps in between, and a custom event sets off the blast. Its loop has no exit of its own, as the
 * skill is over once the animation stops playing. The self-destruction waits one frame, explodes
 * unless told not to, and then removes its owner.
 */
#include "game/Skills/Enemy/BlastSkills.h"

#include "engine/Animation/AnimationClip.h"
#include "engine/Core/Time.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Reflection/Describe.h"
#include "game/Combat/TeamLayers.h"
#include "game/Helper/ExplodeHelper.h"
#include "game/Helper/FxHelper.h"
#include "game/Helper/OptionalFx.h"
#include "game/Helper/SkillWeapons.h"

namespace Quorvane2::inline Skills {

namespace {
constexpr float DiveLandingReach = 30;
}

ENGINE_TYPE(JumpDiveSkill, Skill) {
    FIELD(animation).AnimatorState();
    FIELD(clip).Required();
    FIELD(animSpeed).AtLeast(0);
    FIELD(canTracking);
    FIELD(useCurrentWeapon);
    FIELD(attachConfigs);
    FIELD(damageLayer);
    FIELD(damageConfig);
    FIELD(beginFeedback);
    FIELD(explosionFeedback);
    FIELD(scaleFx);
    FIELD(indicatorData);
    FIELD(explosionFxTemplate).Required();
}

ENGINE_TYPE(SelfDestroySkill, Skill) {
    FIELD(damageLayer);
    FIELD(damageConfig);
    FIELD(scaleFx);
    FIELD(fxTemplate);
    FIELD(feedback);
    FIELD(hitFeedback);
    FIELD(isNotExplode);
}

void JumpDiveSkill::PrepareSkill() {
    weapons = SkillHelper::TakeWeapons(*pools, *actor, attachConfigs, useCurrentWeapon);
    const AnimationEvent* takeOff = clip->FindEvent("OnBeginMove");
    const AnimationEvent* touchDown = clip->FindEvent("OnStopMove");
    // Clip time becomes real time: events at 0.4 and 1.2 with an animSpeed of 2 leave 0.4 seconds
    // for the flight.
    if (takeOff && touchDown) moveTime = (touchDown->time - takeOff->time) / animSpeed;
    UpdateTargetPosition();
    tracking = moving = false;
    actor->DisableMovement();
    indicator = indicatorData.Spawn(*pools);
}

Routine JumpDiveSkill::IEPerform() {
    actor->PlayAnimation(animation, {.speed = animSpeed, .fade = true});
    actor->SetRootMotionMult(rootMotionMult);
    PlayIfSet(beginFeedback);
    while (true) {
        if (tracking) UpdateTargetPosition();
        actor->RotateDirection(targetDirection, actor->RotateSpeed(), false);
        if (moving && moveSpeed > 0) {
            actor->GetTransform().SetPosition(MoveTowards(actor->Position(), targetPos, moveSpeed * Time::DeltaTime()));
        }
        UpdateIndicator();
        co_await NextFrame();
    }
}

void JumpDiveSkill::UpdateTargetPosition() {
    // The effect's offset is taken off the aim so that the blast, not the actor, ends up on the
    // target. With an effect 2 ahead of an actor facing along z, an aim at z = 10 gives a
    // targetPos at z = 8.
    const Vec3 blastOffset = actor->GetTransform().Rotation() * explosionFxTemplate->GetTransform().Position();
    targetPos = GetAimedPosition() - blastOffset;
    targetDirection = GetAimedDirection();
}

void JumpDiveSkill::UpdateIndicator() {
    // Until the take-off the target is at the height of the aim, and the warning belongs on the floor.
    if (indicator) indicator->DoUpdate(&actor->GetTransform(), Flat(targetPos), targetDirection, Range(), Radius());
}

void JumpDiveSkill::OnStopTracking(int) {
    tracking = false;
    // Takes one last aim before the leap. Without canTracking the target stays the one
    // PrepareSkill chose.
    if (canTracking) UpdateTargetPosition();
}

void JumpDiveSkill::OnBeginMove(int) {
    // With no walkable ground in reach the actor's own position is the target, so the distance and
    // the speed are zero and it leaps on the spot. Otherwise the speed is set to arrive just as
    // the flight ends: a distance of 6 in 0.4 seconds gives 15.
    targetPos = NavMesh::SamplePosition(targetPos, DiveLandingReach, NavMesh::Walkable).value_or(actor->Position());
    moveSpeed = Distance(actor->Position(), targetPos) / moveTime;
    moving = true;
    actor->DisableMovement();
}

void JumpDiveSkill::OnStopMove(int) {
    moving = false;
    actor->EnableMovement();
}

void JumpDiveSkill::OnCustomEvent(int index) {
    Skill::OnCustomEvent(index);
    // Uses the same template pose that UpdateTargetPosition allowed for, so changing one without
    // the other would move the blast off the aim.
    const Transform& blast = explosionFxTemplate->GetTransform();
    const Vec3 point = actor->GetTransform().TransformPoint(blast.Position());
    const Vec3 direction = actor->GetTransform().TransformDirection(blast.Forward());
    FxHelper::SpawnExplodeFx(*pools, point, direction, Radius(), scaleFx, explosionFxTemplate, explosionFeedback,
                             actor.Get());
    ExplodeHelper::Scan(point, Radius(), CombinedDamageData::Combine(GetDamageSourceData(), damageConfig),
                        TeamLayerMask(actor.Get(), damageLayer));
    DespawnIndicator();
}

void JumpDiveSkill::DoStop() {
    // The use can end before OnStopMove has come, and PrepareSkill's DisableMovement would then
    // stay in force.
    actor->EnableMovement();
    SkillHelper::ReleaseWeapons(*pools, weapons, useCurrentWeapon);
    DespawnIndicator();
}

Routine SelfDestroySkill::IEPerform() {
    co_await NextFrame();
    Explode();
}

void SelfDestroySkill::Explode() {
    if (!isNotExplode) {
        const Vec3 center = actor->Position();
        FxHelper::SpawnExplodeFx(*pools, center, {}, Radius(), scaleFx, fxTemplate, feedback, actor.Get());
        ExplodeHelper::Scan(center, Radius(), CombinedDamageData::Combine(GetDamageSourceData(), damageConfig),
                            TeamLayerMask(actor.Get(), damageLayer),
                            [this](const Vec3&, const Vec3&, HitType hitType) { hitFeedback.Play(hitType); });
    }
    // The skill can also run on an owner that is already dead, which is despawned where it is
    // rather than killed.
    actor->Alive() ? actor->InstantDead({}) : actor->Despawn(actor->Position());
}

} // namespace Quorvane2::inline Skills
