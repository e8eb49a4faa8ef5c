#pragma once

#include "framework/Events/BaseConvertibleEventListener.h"
#include "framework/Events/BaseEventListener.h"
#include "framework/Events/Events.h"
#include "framework/Events/PopupEvents.h"
#include "framework/Events/RequestEvents.h"

namespace Velmora::inline Events {

using EventResponse = BaseEventResponse<>;
using BooleanEventResponse = BaseEventResponse<BooleanEvent::Payload>;
using IntegerEventResponse = BaseEventResponse<IntegerEvent::Payload>;
using FloatEventResponse = BaseEventResponse<FloatEvent::Payload>;
using DoubleEventResponse = BaseEventResponse<DoubleEvent::Payload>;
using StringEventResponse = BaseEventResponse<StringEvent::Payload>;
using ShortDoubleEventResponse = BaseEventResponse<ShortDoubleEvent::Payload>;
using Vector3EventResponse = BaseEventResponse<Vector3Event::Payload>;
using RectEventResponse = BaseEventResponse<RectEvent::Payload>;
using ObjectEventResponse = BaseEventResponse<ObjectEvent::Payload>;
using SystemObjectEventResponse = BaseEventResponse<SystemObjectEvent::Payload>;
using TypeEventResponse = BaseEventResponse<TypeEvent::Payload>;
using DictionaryEventResponse = BaseEventResponse<DictionaryEvent::Payload>;
using IdentityEventResponse = BaseEventResponse<IdentityEvent::Payload>;
using ShowPopupEventResponse = BaseEventResponse<ShowPopupEvent::Payload>;
using ConfirmationEventResponse = BaseEventResponse<ConfirmationEvent::Payload>;
using NotificationEventResponse = BaseEventResponse<NotificationEvent::Payload>;
using LoadingScreenEventResponse = BaseEventResponse<LoadingScreenEvent::Payload>;
using AdsShowRewardedEventResponse = BaseEventResponse<AdsShowRewardedEvent::Payload>;
using FlyCoinEventResponse = BaseEventResponse<FlyCoinEvent::Payload>;

class EventListener : public BaseEventListener<Event> {};
class CombinedEventListener : public BaseCombinedEventListener<Event> {};
class BooleanEventListener : public BaseEventListener<BooleanEvent> {};
class IntegerEventListener : public BaseEventListener<IntegerEvent> {};
class FloatEventListener : public BaseEventListener<FloatEvent> {};
class DoubleEventListener : public BaseEventListener<DoubleEvent> {};
class StringEventListener : public BaseEventListener<StringEvent> {};
class ShortDoubleEventListener : public BaseEventListener<ShortDoubleEvent> {};
class Vector3EventListener : public BaseEventListener<Vector3Event> {};
class RectEventListener : public BaseEventListener<RectEvent> {};
class ObjectEventListener : public BaseEventListener<ObjectEvent> {};
class SystemObjectEventListener : public BaseEventListener<SystemObjectEvent> {};
class TypeEventListener : public BaseEventListener<TypeEvent> {};
class DictionaryEventListener : public BaseEventListener<DictionaryEvent> {};
class IdentityEventListener : public BaseEventListener<IdentityEvent> {};
class ShowPopupEventListener : public BaseEventListener<ShowPopupEvent> {};
class ConfirmationEventListener : public BaseEventListener<ConfirmationEvent> {};
class NotificationEventListener : public BaseEventListener<NotificationEvent> {};
class LoadingScreenEventListener : public BaseEventListener<LoadingScreenEvent> {};
class AdsShowRewardedEventListener : public BaseEventListener<AdsShowRewardedEvent> {};
class FlyCoinEventListener : public BaseEventListener<FlyCoinEvent> {};

class IntegerConvertibleEventListener : public BaseConvertibleEventListener<IntegerEvent> {};
class FloatConvertibleEventListener : public BaseConvertibleEventListener<FloatEvent> {};
class ShortDoubleConvertibleEventListener : public BaseConvertibleEventListener<ShortDoubleEvent> {};

} // namespace Velmora::inline Events
