/*
 * Registers the three feedbacks for reflection and hands the one that matches the struck material
 * to `PlayIfSet`, with wood as the fallback.
 */
#include "game/Combat/HitFeedback.h"

#include "engine/Reflection/Describe.h"
#include "game/Helper/OptionalFx.h"

namespace Quorvane2::inline Combat {

ENGINE_TYPE(HitFeedback) {
    FIELD(hitWood);
    FIELD(hitMetal);
    FIELD(hitMeat);
}

void HitFeedback::Play(HitType hitType) const {
    PlayIfSet(hitType == HitType::Metal ? hitMetal : hitType == HitType::Meat ? hitMeat : hitWood);
}

} // namespace Quorvane2::inline Combat
