#include "framework/Events/BaseConvertibleEventListener.h"

#include <stdexcept>

#include "engine/Text/Format.h"

namespace Velmora::inline Events {
namespace {

/// A `ShortDouble` applies a slot's picture itself, so each "{0:picture}" becomes a slot with that text ready.
std::string FormatAmount(std::string pattern, ShortDouble amount) {
    constexpr std::string_view Opening = "{0:";
    std::vector<Any> texts{amount.ToString()};
    for (std::size_t start = 0; (start = pattern.find(Opening, start)) != std::string::npos; ++start) {
        const std::size_t end = pattern.find('}', start);
        if (end == std::string::npos) break;
        const std::size_t picture = start + Opening.size();
        texts.emplace_back(amount.ToString(pattern.substr(picture, end - picture)));
        pattern.replace(start + 1, end - start - 1, std::to_string(texts.size() - 1));
    }
    return FormatWith(pattern, texts);
}

} // namespace

ENGINE_ENUM(ConvertType, None, Integer, Float, Boolean, String, ShortDouble);

ENGINE_TYPE(NumberConverter, BaseMono) {
    FIELD(convertType);
    FIELD(format);
    FIELD(response);
    FIELD(integerResponse);
    FIELD(floatResponse);
    FIELD(booleanResponse);
    FIELD(stringResponse);
    FIELD(shortDoubleResponse);
}

void NumberConverter::Convert(const Any& payload, ShortDouble number) const {
    switch (convertType) {
    case ConvertType::None: return response.Invoke();
    case ConvertType::Integer: return integerResponse.Invoke(number.AsInt());
    case ConvertType::Float: return floatResponse.Invoke(number.AsFloat());
    case ConvertType::Boolean: return booleanResponse.Invoke(number.AsBool());
    case ConvertType::String:
        return stringResponse.Invoke(payload.Is<ShortDouble>() ? FormatAmount(format, number)
                                                               : Format(format, payload));
    case ConvertType::ShortDouble: return shortDoubleResponse.Invoke(number);
    }
    throw std::out_of_range("convertType");
}

} // namespace Velmora::inline Events
