#include "framework/Variables/Variables.h"

namespace Velmora::inline Variables {

VELMORA_CLOSING(BooleanVariable);
VELMORA_CLOSING(IntegerVariable);
VELMORA_CLOSING(FloatVariable);
VELMORA_CLOSING(DoubleVariable);
VELMORA_CLOSING(StringVariable);
VELMORA_CLOSING(ShortDoubleVariable);
VELMORA_CLOSING(Vector3Variable);
VELMORA_CLOSING(RectVariable);
VELMORA_CLOSING(BoundsVariable);
VELMORA_CLOSING(TransformVariable);
VELMORA_CLOSING(ObjectVariable);

} // namespace Velmora::inline Variables
