/*
 * Applies VELMORA_CLOSING to the talent choice's event and its listener.
 */
#include "game/UI/TalentSkill/ChooseTalentEvent.h"

#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline UI {

VELMORA_CLOSING(ChooseTalentEvent);
VELMORA_CLOSING(ChooseTalentEventListener);

} // namespace Quorvane2::inline UI
