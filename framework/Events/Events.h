#pragma once

#include <string>

#include "engine/Math/Shapes.h"
#include "framework/Core/Identity.h"
#include "framework/DataType/Dictionary.h"
#include "framework/DataType/ShortDouble.h"
#include "framework/Events/BaseEvent.h"

// The channels of plain values. Those of the request records are in RequestEvents.h and PopupEvents.h.
namespace Velmora::inline Events {

class BooleanEvent : public BaseEvent<bool> {};
class IntegerEvent : public BaseEvent<int> {};
class FloatEvent : public BaseEvent<float> {};
class DoubleEvent : public BaseEvent<double> {};
class StringEvent : public BaseEvent<std::string> {};
class ShortDoubleEvent : public BaseEvent<ShortDouble> {};
class Vector3Event : public BaseEvent<Vec3> {};
class RectEvent : public BaseEvent<Rect> {};
class ObjectEvent : public BaseEvent<Ref<Object>> {};
class SystemObjectEvent : public BaseEvent<Any> {};
class TypeEvent : public BaseEvent<ClassName> {};
class DictionaryEvent : public BaseEvent<Ref<Dictionary>> {};
class IdentityEvent : public BaseEvent<Ref<Identity>> {};
class MissionStartEvent : public BaseEvent<Ref<Identity>> {};
class EquipmentButtonClickEvent : public BaseEvent<Vec2Int> {};
class EquipmentCellEvent : public BaseEvent<Vec2Int> {};

} // namespace Velmora::inline Events
