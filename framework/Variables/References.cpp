#include "framework/Variables/References.h"

namespace Velmora::inline Variables {

ENGINE_CLOSED(BooleanReference, BooleanReference);
ENGINE_CLOSED(IntegerReference, IntegerReference);
ENGINE_CLOSED(FloatReference, FloatReference);
ENGINE_CLOSED(DoubleReference, DoubleReference);
ENGINE_CLOSED(StringReference, StringReference);
ENGINE_CLOSED(ShortDoubleReference, ShortDoubleReference);
ENGINE_CLOSED(Vector3Reference, Vector3Reference);
ENGINE_CLOSED(RectReference, RectReference);
ENGINE_CLOSED(BoundsReference, BoundsReference);
ENGINE_CLOSED(TransformReference, TransformReference);
ENGINE_CLOSED(ObjectReference, ObjectReference);

} // namespace Velmora::inline Variables
