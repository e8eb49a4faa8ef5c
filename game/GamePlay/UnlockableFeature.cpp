/*
 * Describes the concrete feature asset and its Initialize to the engine's reflection.
 */
#include "game/GamePlay/UnlockableFeature.h"

#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(GenericUnlockable, UnlockableFeature<>) {
    METHOD(Initialize);
}

} // namespace Quorvane2::inline GamePlay
