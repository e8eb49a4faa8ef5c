#pragma once

#include "framework/Variables/BaseReference.h"
#include "framework/Variables/Variables.h"

namespace Velmora::inline Variables {

using BooleanReference = BaseReference<BooleanVariable>;
using IntegerReference = BaseReference<IntegerVariable>;
using FloatReference = BaseReference<FloatVariable>;
using DoubleReference = BaseReference<DoubleVariable>;
using StringReference = BaseReference<StringVariable>;
using ShortDoubleReference = BaseReference<ShortDoubleVariable>;
using Vector3Reference = BaseReference<Vector3Variable>;
using RectReference = BaseReference<RectVariable>;
using BoundsReference = BaseReference<BoundsVariable>;
using TransformReference = BaseReference<TransformVariable>;
using ObjectReference = BaseReference<ObjectVariable>;

} // namespace Velmora::inline Variables
