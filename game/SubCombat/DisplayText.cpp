/*
 * Passes a label to its actor at the actor's lock position, and does nothing without an actor.
 */
#include "game/SubCombat/DisplayText.h"

#include "engine/Reflection/Describe.h"
#include "game/Actor/IActor.h"

namespace Quorvane2::inline SubCombat {

ENGINE_TYPE(DisplayText) {
    FIELD(text);
    type.Shorthand("text");
}

void DisplayText::Display(IActor* actor) const {
    if (actor) actor->SpawnSkillText(text, actor->LockPosition());
}

} // namespace Quorvane2::inline SubCombat
