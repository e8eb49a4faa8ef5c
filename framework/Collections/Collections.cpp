/*
 * Applies the closing macro to each list type of the header.
 */
#include "framework/Collections/Collections.h"

namespace Velmora::inline Collections {

VELMORA_CLOSING(IdentityCollection);
VELMORA_CLOSING(ObjectCollection);
VELMORA_CLOSING(Vector3Collection);

} // namespace Velmora::inline Collections
