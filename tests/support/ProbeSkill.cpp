/*
 * The routine notes the call, halts the actor and starts the clip without awaiting anything;
 * IsStopConditionMet then watches the animation.
 */
#include "tests/support/ProbeSkill.h"

#include "engine/Reflection/Describe.h"

namespace Testing {

ENGINE_TYPE(ProbeSkill, Quorvane2::Skill) {
    FIELD(clip);
    FIELD(damageConfig);
}

Engine::Routine ProbeSkill::IEPerform() {
    log.push_back("perform");
    actor->StopMovement();
    if (!clip.empty()) actor->PlayAnimation(clip);
    co_return;
}

} // namespace Testing
