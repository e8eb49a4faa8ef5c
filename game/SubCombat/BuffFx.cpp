/*
 * Starts and stops a buff's particle effects as one group.
 */
#include "game/SubCombat/BuffFx.h"

#include "engine/Reflection/Describe.h"
#include "game/Helper/OptionalFx.h"

namespace Quorvane2::inline SubCombat {

ENGINE_TYPE(BuffType, BaseSO) {}

ENGINE_TYPE(BuffFx) {
    FIELD(type);
    FIELD(buffFxs);
}

void BuffFx::Play() const {
    for (const Ref<ParticleSystem>& fx : buffFxs) {
        // An effect that is already playing is left alone, so repeated calls do not restart it.
        if (fx && !fx->IsPlaying()) fx->Play();
    }
}

void BuffFx::Stop() const {
    for (const Ref<ParticleSystem>& fx : buffFxs) PlayWhile(false, fx);
}

} // namespace Quorvane2::inline SubCombat
