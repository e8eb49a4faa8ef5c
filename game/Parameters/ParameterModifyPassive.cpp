/*
 * Applies its modifiers to the actor's stats on attaching and takes the same ones off on
 * detaching, so the list must stay the same in between.
 */
#include "game/Parameters/ParameterModifyPassive.h"

#include "engine/Reflection/Describe.h"
#include "engine/Text/Format.h"
#include "game/Actor/IActor.h"

namespace Quorvane2::inline ParameterSystem {

ENGINE_TYPE(ParameterModifyPassive, Passive) {
    FIELD(parameterModifies);
}

std::string ParameterModifyPassive::GetDesc() const {
    const std::string text = Passive::GetDesc();
    // `front` needs a list that is not empty, so without modifiers the text stays unformatted.
    return parameterModifies.empty() ? text : Format(text, parameterModifies.front()->GetValueDesc());
}

void ParameterModifyPassive::Validate(Validation& check) const {
    Passive::Validate(check);
    check.Require(!parameterModifies.empty(), "parameterModifies", "needs at least one modifier");
}

void ParameterModifyPassive::OnAttach() {
    for (const auto& modifier : parameterModifies) modifier->Apply(actor->GetParameters());
}

void ParameterModifyPassive::OnDetach() {
    // The actor may be gone by now, and its stats are then out of reach.
    if (!actor.IsInMemory()) return;
    for (const auto& modifier : parameterModifies) modifier->UnApply(actor->GetParameters());
}

} // namespace Quorvane2::inline ParameterSystem
