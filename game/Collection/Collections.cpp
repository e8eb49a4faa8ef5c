/*
 * Expands the closing macro for two collections, with GemData's header included.
 */
#include "game/Collection/Collections.h"

#include "game/Items/GemData.h"

namespace Quorvane2::inline Collections {

VELMORA_CLOSING(CircleObstacleCollection);
VELMORA_CLOSING(GemCollection);

} // namespace Quorvane2::inline Collections
