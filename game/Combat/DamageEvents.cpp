/*
 * Applies one macro to the three damage events and to the listener for applied hits.
 */
#include "game/Combat/DamageEvents.h"

namespace Quorvane2::inline Events {

VELMORA_CLOSING(EvaluateDamageEvent);
VELMORA_CLOSING(PostApplyDamageEvent);
VELMORA_CLOSING(TakeStatusEffectDamageEvent);
VELMORA_CLOSING(PostApplyDamageEventListener);

} // namespace Quorvane2::inline Events
