/*
 * Registers the config's wall layer mask with the reflection system.
 */
#include "game/Actor/Player/PlayerConfig.h"

#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline Actors {

ENGINE_TYPE(PlayerConfig, ActorConfig) {
    FIELD(wallLayer);
}

} // namespace Quorvane2::inline Actors
