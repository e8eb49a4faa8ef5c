/*
 * Turns a number into text in two nested steps: the value's own pattern first, then the translated
 * sentence around it.
 */
#include "game/Parameters/FormattedValue.h"

#include <cmath>

#include "engine/Reflection/Describe.h"
#include "engine/Text/Format.h"
#include "engine/Text/Localization.h"

namespace Quorvane2::inline ParameterSystem {

ENGINE_TYPE(FormattedValue) {
    FIELD(baseValue);
    FIELD(descFormat).Term();
    FIELD(title);
    FIELD(valueDescFormat);
    FIELD(offset);
    FIELD(isAbs);
    type.Shorthand("baseValue");
}

std::string FormattedValue::GetValueFormat(float value) const {
    // The sign is dropped before the offset is added: with `isAbs` and an offset of 1, -0.25 is
    // formatted as 1.25.
    return Format(valueDescFormat, offset + (isAbs ? std::abs(value) : value));
}

std::string FormattedValue::GetFullDescFormat(float value) const {
    return Format(Localization::Translate(descFormat), GetValueFormat(value));
}

} // namespace Quorvane2::inline ParameterSystem
