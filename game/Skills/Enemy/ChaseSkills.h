#pragma once

#include <string>

#include "engine/Effects/ParticleSystem.h"
#include "framework/Feedbacks/Feedback.h"
#include "framework/ObjectPooling/Lease.h"
#include "game/Skills/Enemy/ILeadInSkill.h"
#include "game/Skills/Skill.h"

namespace Quorvane2::inline Skills {

/// Runs up to the target, and then lets the combo go on.
class AIChaseSkill : public Skill, public ILeadInSkill {
public:
    bool IsStopConditionMet() const override { return !actor->AimedEnemy(); }

protected:
    void PrepareSkill() override { actor->OnSkillBeginAttack(); }
    Routine IEPerform() override;
    void DoStop() override;

    /// Asked before each frame's step.
    virtual bool KeepsRunning() { return actor->GetEnemyDistance() > stoppingDistance; }

private:
    DESCRIBED(AIChaseSkill);

    void StartTrail();
    void StopTrail();

    std::string chaseAnim;
    float stoppingDistance = 0;
    Ref<ParticleSystem> trailFxTemplate; ///< Played on the owner, at the template's own local pose.
    Ref<Feedback> beginFeedback;

    Lease<ParticleSystem> trailFx;
};

/// Runs after the target for a fixed time, however near it gets.
class AIChaseDurationSkill : public AIChaseSkill {
protected:
    void PrepareSkill() override;
    bool KeepsRunning() override;

private:
    DESCRIBED(AIChaseDurationSkill);

    float chaseDuration = 0;
    float remaining = 0;
};

} // namespace Quorvane2::inline Skills
