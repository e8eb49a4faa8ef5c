#pragma once

#include <string>

#include "engine/Math/Shapes.h"
#include "engine/Scene/Transform.h"
#include "framework/DataType/ShortDouble.h"
#include "framework/Variables/BaseVariable.h"

// The variables of plain values. Those of cameras, textures and sounds are in MediaVariables.h.
namespace Velmora::inline Variables {

class BooleanVariable : public BaseVariable<bool> {};
class IntegerVariable : public BaseVariable<int> {};
class FloatVariable : public BaseVariable<float> {};
class DoubleVariable : public BaseVariable<double> {};
class StringVariable : public BaseVariable<std::string> {};
class ShortDoubleVariable : public BaseVariable<ShortDouble> {};
class Vector3Variable : public BaseVariable<Vec3> {};
class RectVariable : public BaseVariable<Rect> {};
class BoundsVariable : public BaseVariable<Bounds> {};
class TransformVariable : public BaseVariable<Ref<Transform>> {};
class ObjectVariable : public BaseVariable<Ref<Object>> {};

} // namespace Velmora::inline Variables
