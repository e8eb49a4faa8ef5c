/*
 * Triggers the heal action once on the caster, with the skill itself passed along to supply the
 * action's data.
 */
#include "game/Skills/HealSkill.h"

#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline Skills {

ENGINE_TYPE(HealSkill, Skill) {
    FIELD(healAction).Required();
}

Routine HealSkill::IEPerform() {
    actor->OnSkillBeginAttack();
    healAction->Trigger(*this, actor.Get());
    _isStop = true;
    co_await NextFrame();
    actor->OnSkillEndAttack();
}

} // namespace Quorvane2::inline Skills
