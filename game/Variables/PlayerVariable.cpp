/*
 * Holds the closing macro for the variable that carries the hero.
 */
#include "game/Variables/PlayerVariable.h"

#include "framework/Core/Closing.h"

namespace Quorvane2::inline Variables {

VELMORA_CLOSING(PlayerVariable);

} // namespace Quorvane2::inline Variables
