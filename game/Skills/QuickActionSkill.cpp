/*
 * Runs a list of sub-actions in order when the skill is used, then either stops itself after a
 * time or stays in use. The actions are attached and detached together with the skill, which
 * passes itself to them as their source of data.
 */
#include "game/Skills/QuickActionSkill.h"

#include "engine/Reflection/Describe.h"
#include "game/Helper/OptionalFx.h"

namespace Quorvane2::inline Skills {

ENGINE_TYPE(QuickActionSkill, Skill) {
    FIELD(stopAfterUse);
    FIELD(duration);
    FIELD(durationBonus);
    FIELD(durationBonusFlat);
    FIELD(actions);
    FIELD(feedback);
    FIELD(stopFeedback);
}

RangedAttackActionData QuickActionSkill::Get(Wanted<RangedAttackActionData>) {
    return {actor, GetDamageSourceData(), GetAimedDirection()};
}

void QuickActionSkill::OnCopiedFrom(const BaseSO& source) {
    Skill::OnCopiedFrom(source);
    CopyEach(actions);
}

void QuickActionSkill::OnAttach() {
    Skill::OnAttach();
    for (const Ref<SubAction>& action : actions) action->Attach(*this);
}

void QuickActionSkill::OnDetach() {
    Skill::OnDetach();
    for (const Ref<SubAction>& action : actions) action->Detach(*this);
}

Routine QuickActionSkill::IEPerform() {
    PlayIfSet(feedback);
    for (const Ref<SubAction>& action : actions) action->Trigger(*this, actor.Get());
    // Without this setting the routine ends here but the skill does not, and no stop feedback
    // plays.
    if (!stopAfterUse) co_return;
    // A duration of 0 or less skips the wait, so the stop follows the actions directly.
    if (duration > 0) co_await WaitSeconds(duration);
    StopQuickActionSkill();
}

void QuickActionSkill::StopQuickActionSkill() {
    PlayIfSet(stopFeedback);
    Skill::StopQuickActionSkill();
}

} // namespace Quorvane2::inline Skills
