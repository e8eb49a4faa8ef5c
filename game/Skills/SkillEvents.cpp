/*
 * Applies VELMORA_CLOSING to the roll event and the skill-stop event.
 */
#include "game/Skills/SkillEvents.h"

namespace Quorvane2::inline Events {

VELMORA_CLOSING(DashEvent);
VELMORA_CLOSING(UsingSkillEvent);

} // namespace Quorvane2::inline Events
