/*
 * Chases the aimed enemy frame by frame with a trail effect on the owner, until the target is gone
 * or KeepsRunning, which the timed variant overrides, says no.
 */
#include "game/Skills/Enemy/ChaseSkills.h"

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "game/Helper/OptionalFx.h"

namespace Quorvane2::inline Skills {

ENGINE_TYPE(AIChaseSkill, Skill) {
    FIELD(chaseAnim).AnimatorState();
    FIELD(stoppingDistance);
    FIELD(trailFxTemplate);
    FIELD(beginFeedback);
}

ENGINE_TYPE(AIChaseDurationSkill, AIChaseSkill) {
    FIELD(chaseDuration).AtLeast(0);
}

Routine AIChaseSkill::IEPerform() {
    actor->PlayAnimation(chaseAnim, {.fade = true});
    StartTrail();
    PlayIfSet(beginFeedback);
    // The stop test must come first: it rules out a missing enemy before the step dereferences it.
    while (!IsStopConditionMet() && KeepsRunning()) {
        actor->MovePosition(actor->AimedEnemy()->Position(), actor->RunSpeed(), actor->RotateSpeed(), stoppingDistance);
        co_await NextFrame();
    }
    actor->OnSkillCanMoveNextSkill();
    StopTrail();
}

void AIChaseSkill::DoStop() {
    actor->OnSkillEndAttack();
    StopTrail();
}

void AIChaseSkill::StartTrail() {
    if (!trailFxTemplate) return;
    ParticleSystem& trail = pools->Spawn(trailFxTemplate, &actor->GetTransform());
    trail.GetTransform().SetLocalPosition(trailFxTemplate->GetTransform().LocalPosition());
    trail.GetTransform().SetLocalRotation(trailFxTemplate->GetTransform().LocalRotation());
    trail.Play();
    trailFx = trail;
}

void AIChaseSkill::StopTrail() {
    if (ParticleSystem* trail = std::exchange(trailFx, {}).Get()) trail->Stop();
}

void AIChaseDurationSkill::PrepareSkill() {
    AIChaseSkill::PrepareSkill();
    remaining = chaseDuration;
}

bool AIChaseDurationSkill::KeepsRunning() {
    // Tests the time left before this frame's is taken off, so it must be asked once a frame. With
    // 0.05 left and frames of 0.02 it allows three steps; a duration of zero allows none.
    return std::exchange(remaining, remaining - Time::DeltaTime()) > 0;
}

} // namespace Quorvane2::inline Skills
