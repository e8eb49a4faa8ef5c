#pragma once

#include <string>

#include "framework/DataType/ShortDouble.h"
#include "framework/Events/BaseEventListener.h"

namespace Velmora::inline Events {

enum class ConvertType { None, Integer, Float, Boolean, String, ShortDouble };

/// Passes a number on through the response that `convertType` picks, converted if it is of another type.
class NumberConverter : public BaseMono {
protected:
    NumberConverter() = default;

    /// `payload` is what `format` prints; `number` is its value.
    void Convert(const Any& payload, ShortDouble number) const;

private:
    DESCRIBED(NumberConverter);

    ConvertType convertType = ConvertType::None;
    std::string format = "{0}";
    BaseEventResponse<> response;
    BaseEventResponse<int> integerResponse;
    BaseEventResponse<float> floatResponse;
    BaseEventResponse<bool> booleanResponse;
    BaseEventResponse<std::string> stringResponse;
    BaseEventResponse<ShortDouble> shortDoubleResponse;
};

template <class T>
class ConvertingResponder : public NumberConverter, public IEventListener<T> {
public:
    void OnEventRaised(const T& data) override { Convert(data, data); }

    ENGINE_GENERIC(ConvertingResponder, NumberConverter) {}

protected:
    ConvertingResponder() = default;
};

template <class TEvent>
using BaseConvertibleEventListener = BaseEventListener<TEvent, ConvertingResponder<typename TEvent::Payload>>;

} // namespace Velmora::inline Events
