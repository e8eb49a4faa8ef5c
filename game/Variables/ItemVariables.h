#pragma once

#include "framework/Variables/BaseVariable.h"
#include "framework/Variables/BaseVariableListener.h"
#include "game/Items/EquipmentData.h"
#include "game/Items/GemData.h"

namespace Quorvane2::inline Variables {

/// The item that is picked on an inventory or shop screen.
class EquipmentDataVariable : public BaseVariable<Ref<EquipmentData>> {};
class EquipmentDataVariableListener : public BaseVariableListener<EquipmentDataVariable> {};
using EquipmentDataEventResponse = BaseEventResponse<Ref<EquipmentData>>;

/// The gem that is picked on the gem screens.
class GemDataVariable : public BaseVariable<Ref<GemData>> {};
class GemDataVariableListener : public BaseVariableListener<GemDataVariable> {};
using GemDataEventResponse = BaseEventResponse<Ref<GemData>>;

class GemDataEvent : public BaseEvent<Ref<GemData>> {};
class GemDataEventListener : public BaseEventListener<GemDataEvent> {};

} // namespace Quorvane2::inline Variables
